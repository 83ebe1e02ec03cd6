#pragma once
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "character/movements/special/SpecialMovement_GrapplingHook.hpp"
#include "engine/SceneObject.hpp"
#include "kit/projectiles/Projectile.hpp"

namespace Engine {
class SceneObject;
}

namespace Stridekit {

class SpecialMovement_GrapplingHook;

/// The hook of a character's grappling movement: it flies like a projectile, shows its graphics
/// a moment after leaving, holds (the movement latches) where it hits scenery, is removed when
/// it hits an enemy, and makes the movement let go once it has flown farther than the
/// movement's reach.
class GrapplingHookProjectile : public Projectile {
public:
    Engine::Handle<Engine::SceneObject> visualComponent;
    float projectileDelay = 0.05f;
    /// Stick to what the hook hits.
    bool shouldParent = true;
    /// Taken from the shooter's children when left empty.
    Engine::Handle<SpecialMovement_GrapplingHook> movement;

    void Fire(int32_t damageAmount, DamageType damageType, Engine::Vec2 direction, IMob* character) override;
    void DestroyProjectile(bool isEnemyHit) override;
    virtual Engine::Routine DelayVisualComponent();
    /// Stops it at once: no flight, no hit box, no graphics.
    virtual void Hide();
    bool IsVisible() const;

    static void Describe(Engine::TypeBuilder<GrapplingHookProjectile>& t) {
        t.Field("visualComponent", &GrapplingHookProjectile::visualComponent)
            .Field("projectileDelay", &GrapplingHookProjectile::projectileDelay)
            .Field("shouldParent", &GrapplingHookProjectile::shouldParent)
            .Field("movement", &GrapplingHookProjectile::movement);
    }

protected:
    void LateUpdate() override;
};

}  // namespace Stridekit
