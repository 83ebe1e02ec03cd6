#pragma once
#include "character/core/DamageMovement.hpp"
#include "character/core/MovementParameters.hpp"
#include "engine/Math.hpp"

namespace Stridekit {

/// The knock-back: the character is pushed away from the hit's source, then slides under drag
/// and gravity (or under its default air movement) for the explosion time.
class DamageMovement_ExplosiveForce : public DamageMovement {
public:
    static constexpr Engine::Vec2 DefaultExplosionForce{5, 10};

    static const MovementInfo& Info();

    Engine::Vec2 forceMultiplier;
    /// The default air movement moves the character instead of the drag and gravity here.
    bool useAirMovement = false;
    float explosionTime = DefaultExplosionTime;
    float drag = DefaultDrag;
    /// The push is the multiplier itself, away from the source's side, whatever the distance.
    bool fixedForce = false;
    /// Landing gives control back at once.
    bool cancelOnGrounded = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(DamageMovement_ExplosiveForce, (ForceMultiplier, 0, forceMultiplier),
                            (UseAirMovement, 1, useAirMovement), (ExplosionTime, 2, explosionTime, 1.0f),
                            (Drag, 3, drag, 5.0f), (FixedForce, 4, fixedForce), (CancelOnGrounded, 5, cancelOnGrounded))
    static constexpr MovementDataRule<DamageMovement_ExplosiveForce> DataRule{.exactLength = true};

    using DamageMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;
    void Damage(DamageInfo* info, bool isDeath) override;
    void DoMove() override;
    /// Under the air movement, its choice; otherwise gravity is applied by DoMove itself.
    bool ShouldApplyGravity() const override;
    float CurrentGravity() const override;
    AnimationState GetAnimationState() const override { return AnimationState::HURT_NORMAL; }
    bool ForceMaintainControl() override;

    Engine::Vec2 ExplosionForce() const { return explosionForce; }
    float ExplosionTimer() const { return explosionTimer; }

protected:
    void Update() override;

    float explosionTimer = 0;
    Engine::Vec2 explosionForce;
    bool leftGround = false;  // since the hit: cancelOnGrounded waits for a landing
};

}  // namespace Stridekit
