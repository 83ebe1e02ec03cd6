#pragma once
#include "engine/Object.hpp"
#include "proto/items/CharacterItem.hpp"

namespace Engine {
class SceneObject;
}

namespace Proto {

/// The boomerang: thrown 4 units ahead of the hero in the air, it spins there and flies back to
/// the hero, hitting everything close to it on the way out and back. It cannot be thrown again
/// until it is caught. Thrown, the projectile flies on its own (a root object of the scene) and
/// stays so between throws.
class CharacterItem_Boomerang : public CharacterItem {
public:
    static constexpr float kThrowStart = 0.5f;
    static constexpr float kThrowReach = 4.0f;
    static constexpr float kCatchDistance = 0.5f;
    static constexpr float kHitRadius = 0.25f;

    float rotationSpeed = 10;
    /// Units a frame on the way back.
    float returnSpeed = 0.1f;
    Engine::Handle<Engine::SceneObject> boomerangProjectile;
    Engine::Handle<Engine::SceneObject> target;
    bool fired = false;

    static void Describe(Engine::TypeBuilder<CharacterItem_Boomerang>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnUse(const std::any& data) override;
};

}  // namespace Proto
