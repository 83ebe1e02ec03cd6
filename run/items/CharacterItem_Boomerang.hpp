#pragma once
#include "run/items/CharacterItem.hpp"

namespace Brem {

/// The boomerang, thrown from the air: the projectile (the item's first child) leaves the item,
/// flies four units ahead in a second, then homes in on the hero wherever it is, spinning all the
/// while; back at the hero the item is withdrawn.
class CharacterItem_Boomerang : public CharacterItem {
public:
    /// The boomerang's flight runs after the hero (order 0) has moved this frame, so that the
    /// return aims at where the hero is now.
    static constexpr int ExecutionOrder = 10;

    /// Spin in degrees per second.
    float rotationSpeed = 10;
    /// Units the projectile moves toward the hero per frame.
    float returnSpeed = 0.1f;
    /// The projectile is out.
    bool fired = false;

    static void Describe(Engine::TypeBuilder<CharacterItem_Boomerang>& t);

    Engine::SceneObject* Projectile() const { return boomerangProjectile_.Get(); }
    /// What the projectile flies back to (the hero), or nullptr while it flies out.
    Engine::SceneObject* Target() const { return target_.Get(); }

protected:
    void OnStart() override;
    void OnUse(const std::any& data) override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::SceneObject> boomerangProjectile_;
    Engine::Handle<Engine::SceneObject> target_;
};

}  // namespace Brem
