#include "app/GameSystems.hpp"

#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/inputmap/InputMap.hpp"
#include "engine/inputmap/InputMapData.hpp"
#include "engine/physics/PhysicsSettings.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/RenderSystem.hpp"

namespace App {

void ApplyPhysicsSettings() {
    const auto path = Engine::Application::ContentPath() / PhysicsSettingsFile;
    Engine::PhysicsSettings::LoadFile(path.string()).Apply();
}

GameSystems AddGameSystems(Engine::World& world, Engine::Window* window, Engine::AudioOutput audio) {
    GameSystems s;
    s.input = world.AddSystem<Engine::InputSystem>(window);
    s.inputMap = world.AddSystem<Engine::InputMapSystem>();
    s.inputMap->Map().Configure(Engine::InputMapData::DefaultResourcePath);
    // Sources that read the engine's named buttons ("WASD.Jump") get the keyboard layouts'
    // bindings of the map, so each binding is written once.
    s.inputMap->Map().InstallKeyboardLayoutButtons(s.input->State().Settings(), 0);
    // Made now rather than by the first collider, so that the settings hold from the first frame.
    s.physics = &Engine::PhysicsSystem::Require(world);
    s.audio = world.AddSystem<Engine::AudioSystem>(audio);
    s.render = world.AddSystem<Engine::RenderSystem>();
    s.render->SetPresenter(window);
    // Without a window nothing is shown: the one frame a headless run saves is drawn when asked.
    s.render->drawWithoutPresenter = false;
    return s;
}

}  // namespace App
