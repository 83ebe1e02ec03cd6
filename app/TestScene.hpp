#pragma once
#include <string>

#include "engine/World.hpp"

namespace App {

/// Name of the small scene built in code that the executable shows until the game's scenes
/// are loaded from data.
inline const std::string kTestSceneName = "TestScene";

/// Builds the test scene into the world: a camera, a tiled floor and a floating platform,
/// scenery, a bobbing coin and a walker that patrols (or follows the arrows/WASD and jumps).
void BuildTestScene(Engine::World& world);

}  // namespace App
