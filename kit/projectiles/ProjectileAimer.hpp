#pragma once
#include "character/worldkit/KitObjects.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/projectiles/ProjectileTypes.hpp"

namespace Stridekit {

class Character;

/// Aims a shooter's projectiles (on the shooter's object or its children): the direction of a
/// shot from the shooter's input, its facing, a fixed angle or the mouse, and the muzzle offset
/// (mirrored when it faces left).
class ProjectileAimer : public Engine::Component, public IProjectileAimer {
public:
    ProjectileAimingTypes aimType = ProjectileAimingTypes::NONE;
    /// Muzzle offset when facing right.
    Engine::Vec2 offset;
    /// The direction for ANGLED, facing right.
    Engine::Vec2 angle;
    bool canAimWhenCrouched = false;
    /// Muzzle offset while crouching.
    Engine::Vec2 crouchOffset;

    Engine::Vec2 GetAimDirection(IMob& character) override;
    Engine::Vec2 GetAimOffset(IMob& mob) override;
    virtual Engine::Vec2 MouseAimDirection(IMob& character);
    virtual Engine::Vec2 EightWayAimDirection(IMob& character);
    virtual Engine::Vec2 SixWayAimDirection(IMob& character);
    virtual Engine::Vec2 FourWayAimDirection(IMob& character);

    static void Describe(Engine::TypeBuilder<ProjectileAimer>& t) {
        t.Field("aimType", &ProjectileAimer::aimType)
            .Field("offset", &ProjectileAimer::offset)
            .Field("angle", &ProjectileAimer::angle)
            .Field("canAimWhenCrouched", &ProjectileAimer::canAimWhenCrouched)
            .Field("crouchOffset", &ProjectileAimer::crouchOffset);
    }

protected:
    /// The facing as a direction: (last faced direction, 0).
    static Engine::Vec2 Ahead(const IMob& mob);
    /// Crouching, and not allowed to aim while crouching.
    bool CrouchBlocksAim(const IMob& mob) const;
    /// Straight up or down becomes a diagonal ahead.
    static Engine::Vec2 SixWay(Engine::Vec2 eightWay, const IMob& mob);
    /// The larger axis of a direction (vertical only when strictly larger), as a unit vector.
    static Engine::Vec2 FourWay(Engine::Vec2 eightWay);
};

}  // namespace Stridekit
