#pragma once
#include "engine/audio/AudioSystem.hpp"

namespace Engine {
class InputMapSystem;
class InputSystem;
class PhysicsSystem;
class RenderSystem;
class Window;
class World;
}  // namespace Engine

namespace App {

/// The project's physics settings (layer names and the pairs of layers that never meet), a file
/// of the content folder.
constexpr const char* PhysicsSettingsFile = "Settings/Physics.json";

/// Reads the physics settings from the content folder and makes them the project's. A missing or
/// malformed file throws std::runtime_error naming the file.
void ApplyPhysicsSettings();

/// The world systems the game runs with.
struct GameSystems {
    Engine::InputSystem* input = nullptr;
    Engine::InputMapSystem* inputMap = nullptr;
    Engine::PhysicsSystem* physics = nullptr;
    Engine::AudioSystem* audio = nullptr;
    Engine::RenderSystem* render = nullptr;
};

/// Adds the game's systems to a new world: raw input from the window (scripted input only when
/// there is none), the input map configured from the game's default map, physics with the
/// project's settings, audio (`audio` says whether it may open an output) and rendering presented
/// in the window (without a window frames are not drawn; RenderSystem::Render draws one). Apply the physics settings first. A broken input map throws
/// Engine::SerializationError naming the file.
GameSystems AddGameSystems(Engine::World& world, Engine::Window* window, Engine::AudioOutput audio);

}  // namespace App
