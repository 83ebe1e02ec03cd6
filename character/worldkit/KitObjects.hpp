#pragma once
#include <cstdint>

#include "character/core/Damage.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"

namespace Stridekit {

class IMob;

/// What the character engine needs of the world kit's objects: projectiles and their aimers,
/// things that are pushed or pulled, stairs, ropes and one-shot sounds. The kit's components
/// implement these interfaces.

/// A projectile on an object template, spawned by the attacks.
class IProjectile {
public:
    virtual ~IProjectile() = default;
    /// Marks it fired with its damage record, direction and causer; it then moves by itself.
    virtual void Fire(int32_t damageAmount, DamageType damageType, Engine::Vec2 direction, IMob* character) = 0;
    /// Called right after Fire by the attacks; the base projectile does nothing.
    virtual void Finish() {}
};

PIXELRUN_ENUM(ProjectileAimingTypes, int32_t, NONE, MOUSE, EIGHT_WAY, SIX_WAY, ANGLED, FOUR_WAY)

/// Aims a character's projectiles (on the character's scene object or its children).
class IProjectileAimer {
public:
    virtual ~IProjectileAimer() = default;
    /// The 2D direction to shoot in; callers use the sign of x (facing) or its y.
    virtual Engine::Vec2 GetAimDirection(IMob& character) = 0;
    /// Where a projectile leaves, relative to the mob's position.
    virtual Engine::Vec2 GetAimOffset(IMob& mob) = 0;
};

class IPushable {
public:
    virtual ~IPushable() = default;
    /// Moves the object by `amount`, or applies it as a force.
    virtual void Push(IMob& character, Engine::Vec2 amount, bool pushAsForce) = 0;
    virtual float Mass() const = 0;
};

class IPullable {
public:
    virtual ~IPullable() = default;
    /// Moves the object by `amount` (world units) on the character's behalf.
    virtual void Pull(IMob& character, Engine::Vec2 amount) = 0;
    virtual float Mass() const = 0;
};

/// A flight of stairs (a platform of the kit).
class IStairs {
public:
    virtual ~IStairs() = default;
    /// The step at a world position, -1 outside the stairs' horizontal extent.
    virtual int GetStepForPosition(Engine::Vec2 position) = 0;
    /// Where the character stands on that step.
    virtual Engine::Vec2 GetPositionForStep(int step) = 0;
    virtual Engine::Vec2 StepSize() const = 0;
    /// The sign of the stairs' direction.
    virtual float StepDirection() const = 0;
    virtual int LastStep() const = 0;
};

/// One segment of a climbable rope (its collider and rigid body are on its scene object).
class IRopeSection {
public:
    virtual ~IRopeSection() = default;
    /// The rope's fixed top; rope climbing never grabs it or climbs onto it.
    virtual bool IsAnchor() const { return false; }
    /// The segment holds the climber at a fixed point: no climbing along it.
    virtual bool UsedFixedPosition() const = 0;
    /// The segment's length in world units.
    virtual float Length() const = 0;
    virtual IRopeSection* SectionAbove() const = 0;
    virtual IRopeSection* SectionBelow() const = 0;
    /// The position along the segment nearest to a world point: 0 at its lower end, 1 at its upper.
    virtual float GetPositionForCharacterPosition(Engine::Vec2 position) = 0;
    /// The world point at that position moved along the rope by `handOffset`, continuing into
    /// the neighbouring segments past the ends.
    virtual Engine::Vec2 GetCharacterPositionForPosition(float position, float handOffset) = 0;
    /// The rope's angle there, in degrees.
    virtual float GetCharacterRotationForPosition(float position, float handOffset) = 0;
};

/// A one-shot sound component of the kit.
class ISoundEffect {
public:
    virtual ~ISoundEffect() = default;
    virtual void Play() = 0;
};

}  // namespace Stridekit
