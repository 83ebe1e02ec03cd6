#pragma once
#include "character/core/ClimbMovement.hpp"
#include "character/core/MovementParameters.hpp"
#include "character/movements/wallclimb/LadderDismountType.hpp"
#include "engine/Object.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

/// Climbs over a climbable area (a fence, vines) in all four directions, kept inside the
/// area's bounds; it is grabbed when enough of the character's rays touch it. Getting off: past
/// the top or bottom edge (TOP_BOTTOM), pressing out over a side edge (LEFT_RIGHT), or jumping
/// (JUMP, the air movement's jump then takes over). After getting off nothing is grabbed for
/// DismountTime.
class ClimbMovement_FourWay : public ClimbMovement {
public:
    static constexpr float DismountTime = 0.33f;

    static const MovementInfo& Info();

    float climbSpeed = DefaultClimbSpeed;
    float horizontalSpeed = 0;
    /// Rays of the character that must touch the climbable area to grab it.
    int requiredColliders = DefaultRequiredColliders;
    LadderDismountType availableDismounts = DefaultAvailableDismounts;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(ClimbMovement_FourWay, (ClimbSpeed, 0, climbSpeed, 3.0f),
                            (HorizontalSpeed, 1, horizontalSpeed), (RequiredColliders, 2, requiredColliders, 3),
                            (AvailableDismounts, 3, availableDismounts, LadderDismountType::TOP_BOTTOM_AND_JUMP))

    using ClimbMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsClimb() override;
    void GainControl() override;
    void DoMove() override;
    bool ForceMaintainControl() override;
    bool IsGrounded() override;
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;
    bool ShouldApplyGravity() const override { return false; }
    RaycastType ShouldDoBaseCollisions() const override { return RaycastType::NONE; }

    Engine::Collider2D* Climbable() const { return climbable.Get(); }
    bool Dismounted() const { return dismount; }

protected:
    void Update() override;
    bool Allows(LadderDismountType way) const { return Stridekit::Allows(availableDismounts, way); }
    int HorizontalInput() const;
    /// The vertical input that moves the climber (the horizontal-only climb ignores it).
    virtual int VerticalInput() const;
    /// Whether the feet are kept within the area's height (not for a climber hanging below it).
    virtual bool KeepsFeetInside() const { return true; }
    /// Rays whose last cast touched the collider.
    int TouchingRays(const Engine::Collider2D& collider) const;

    Engine::Handle<Engine::Collider2D> climbable;
    bool dismount = false;
    bool jumpDismount = false;
    float dismountTimer = 0;
};

}  // namespace Stridekit
