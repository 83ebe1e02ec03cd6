#pragma once
#include "character/core/ClimbMovement.hpp"
#include "character/core/MovementParameters.hpp"
#include "character/movements/wallclimb/LadderDismountType.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace Engine

namespace Stridekit {

class IRopeSection;

/// Climbs ropes made of sections (carried by the rope, pushing it down and swinging it) and,
/// unless onlyClimbRopes, plain ladders.
class ClimbMovement_Rope : public ClimbMovement {
public:
    /// Float: the swing force; bool: calculate angles.

    /// Seconds between swing pushes.
    static constexpr float SwingTime = 0.5f;
    /// Seconds after a dismount in which nothing is grabbed.
    static constexpr float DismountTime = 0.33f;

    static const MovementInfo& Info();

    float climbSpeed = DefaultClimbSpeed;
    /// The largest horizontal distance to the ladder or rope to grab it.
    float leeway = DefaultLeeway;
    LadderDismountType availableDismounts = DefaultAvailableDismounts;
    bool onlyClimbRopes = false;
    float downforce = DefaultDownforce;
    float impartForceOnLatch = DefaultImpartForceOnLatch;
    /// Multipliers of the rope's velocity passed on at a jump.
    Engine::Vec2 impartForceOnJump = DefaultImpartForceOnJump;
    bool autograb = DefaultAutograb;
    float swingForce = DefaultSwingForce;
    bool calculateAngles = DefaultCalculateAngles;
    /// From the character's position to its hands, along its up axis.
    float handOffset = DefaultHandOffset;
    float baseJumpHeight = DefaultBaseJumpHeight;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(ClimbMovement_Rope, (ClimbSpeed, 0, climbSpeed, 3.0f), (Leeway, 1, leeway, 0.5f),
                            (AvailableDismounts, 2, availableDismounts, LadderDismountType::TOP_BOTTOM_AND_JUMP),
                            (OnlyClimbRopes, 3, onlyClimbRopes), (Downforce, 4, downforce, 5.0f),
                            (ImpartForceOnLatch, 5, impartForceOnLatch, 2.0f),
                            (ImpartForceOnJump, 6, impartForceOnJump, Engine::Vec2{1.5f, 1.5f}),
                            (Autograb, 7, autograb, true), (SwingForce, 9, swingForce, 2.0f),
                            (CalculateAngles, 9, calculateAngles, false), (HandOffset, 10, handOffset, 0.0f),
                            (BaseJumpHeight, 11, baseJumpHeight, 1.5f))
    static constexpr MovementDataRule<ClimbMovement_Rope> DataRule{.message =
                                                                       "Invalid movement data, not enough values."};

    using ClimbMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsClimb() override;
    void DoMove() override;
    bool ForceMaintainControl() override;
    void LosingControl() override;
    bool IsGrounded() override;
    AnimationState GetAnimationState() const override;
    bool ShouldApplyGravity() const override { return false; }
    RaycastType ShouldDoBaseCollisions() const override { return RaycastType::NONE; }
    VelocityType GetVelocityType() const override { return VelocityType::WORLD; }

    /// The rope section held, or none (on a plain ladder or not climbing).
    IRopeSection* CurrentRopeSection() const;
    float PositionOnSection() const { return positionOnSection; }
    float DismountTimer() const { return dismountTimer; }
    bool Dismounted() const { return dismount; }

protected:
    void Update() override;
    bool Allows(LadderDismountType way) const { return Stridekit::Allows(availableDismounts, way); }
    void SetSection(IRopeSection* section);
    Engine::Rigidbody2D* SectionBody() const;
    int VerticalInput() const;
    int HorizontalInput() const;
    void DismountWithFeet();
    void ClimbLadder(float dt);
    void ClimbSection(float dt);
    void FollowSection(float dt);
    /// True at the upper end of the highest section that may be climbed.
    bool AtTopOfRope() const;

    bool dismount = false;
    bool jumpDismount = false;
    Engine::Handle<Engine::Component> currentRopeSection;
    Engine::Handle<Engine::BoxCollider2D> ladder;
    float positionOnSection = 0;
    float currentRopeSectionLength = 0;
    float dismountTimer = 0;
    float swingTimer = 0;
    bool showSwingAnimation = false;
};

}  // namespace Stridekit
