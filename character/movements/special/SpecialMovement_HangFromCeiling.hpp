#pragma once
#include <cstdint>
#include "character/core/MovementParameters.hpp"
#include "engine/physics/LayerMask.hpp"

#include "character/core/Platform.hpp"
#include "character/core/SpecialMovement.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Engine {
class Animator;
}

namespace Stridekit {

enum class CeilingHangState : int32_t {
    NONE = 0,
    HANG = 1,
    CLIMB_START = 2,
    CLIMBING = 3,
    LAUNCH_START = 4,
    LAUNCH = 5,
    DONE = 6,
    DROP = 7,
};

/// Hangs from a ceiling that at least two head rays touch, drops on down, and (with canClimb)
/// climbs up over it on up through the animator's climb and launch states.
class SpecialMovement_HangFromCeiling : public SpecialMovement {
public:
    /// A hang needs at least this many head rays on the ceiling.
    static constexpr int RequiredHeadHits = 2;

    static const MovementInfo& Info();

    /// Seconds after a drop in which no new hang is taken.
    float fallTime = DefaultFallTime;
    /// Lift applied when grabbing.
    float yOffset = DefaultYOffset;
    bool canClimb = false;
    Engine::Vec2 climbStartOffset;
    Engine::Vec2 climbEndOffset;
    /// Ceilings that can be climbed over; 0 means any.
    Engine::LayerMask climbableLayers = 0;
    /// The facing while hanging; 0 follows the x velocity.
    int32_t facingDirection = 0;
    /// Ceilings that can be hung from; 0 means any.
    Engine::LayerMask hangableLayers = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(SpecialMovement_HangFromCeiling, (FallTime, 0, fallTime, 0.1f), (YOffset, 1, yOffset, 0.2f),
                            (CanClimb, 2, canClimb), (ClimbStartOffset, 3, climbStartOffset),
                            (ClimbEndOffset, 4, climbEndOffset), (ClimbableLayers, 5, climbableLayers),
                            (FacingDirection, 6, facingDirection), (HangableLayers, 7, hangableLayers))

    using SpecialMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsSpecialMove() override;
    void DoSpecialMove() override;
    void PostCollisionDoMove() override;
    bool ShouldApplyGravity() const override { return false; }
    RaycastType ShouldDoBaseCollisions() const override { return RaycastType::SIDES | RaycastType::FOOT; }
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;
    void LosingControl() override { state = CeilingHangState::NONE; }

    CeilingHangState State() const { return state; }
    float FallTimer() const { return fallTimer; }
    Engine::Collider2D* CurrentHeadCollider() const;

protected:
    void Update() override;
    void FindAnimator();
    /// Whether enough head rays touch a ceiling this frame; remembers the last one touched.
    bool HeadRaysOnCeiling();
    /// Whether the animator shows the named state (always, without an animator to wait for).
    bool AnimatorIn(const char* stateName) const;
    /// Whether the animator's current state has played once through, or has moved on from
    /// `stateName` (always, without an animator).
    bool AnimatorDone(const char* stateName) const;
    static bool InLayers(int32_t mask, const Engine::Collider2D* collider);

    CeilingHangState state = CeilingHangState::NONE;
    float fallTimer = 0;
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::Collider2D> currentHeadCollider;
    PlatformCollisionArgs platformArgs;
};

}  // namespace Stridekit
