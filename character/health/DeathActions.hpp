#pragma once

namespace Engine {
class World;
}  // namespace Engine

namespace Stridekit {

class Character;
struct DeathAction;

/// Carries out a death or game-over action that acts on the level (scene loads, messages, the
/// respawn points, saved data, scores, the character's object), for every component that runs
/// such actions. A respawn restores the dying component's own state, so each of them handles
/// RESPAWN itself; here it does nothing and returns false. Returns true for every other action.
bool RunDeathAction(const DeathAction& action, Engine::World& world, Character* character);

}  // namespace Stridekit
