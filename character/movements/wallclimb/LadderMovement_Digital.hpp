#pragma once
#include "character/core/ClimbMovement.hpp"
#include "character/core/MovementParameters.hpp"
#include "character/movements/wallclimb/LadderDismountType.hpp"
#include "engine/Object.hpp"

namespace Engine {
class BoxCollider2D;
}

namespace Stridekit {

class LadderFacingDirectionOverride;

/// The plain ladder: the climber is drawn onto the ladder's centre line and climbs up and down
/// with the digital vertical input, getting off at the top or bottom, sideways or by jumping
/// as availableDismounts allows. After getting off, no ladder is grabbed for DismountTime.
class LadderMovement_Digital : public ClimbMovement {
public:
    /// Seconds after getting off in which no ladder is grabbed.
    static constexpr float DismountTime = 0.33f;

    static const MovementInfo& Info();

    float climbSpeed = DefaultClimbSpeed;
    /// The largest horizontal distance to the ladder's centre line to grab it.
    float leeway = DefaultLeeway;
    /// Units per second towards the centre line.
    float centeringRate = DefaultCenteringRate;
    LadderDismountType availableDismounts = DefaultAvailableDismounts;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(LadderMovement_Digital, (ClimbSpeed, 0, climbSpeed, 3.0f), (Leeway, 1, leeway, 0.5f),
                            (CenteringRate, 2, centeringRate, 1.0f),
                            (AvailableDismounts, 3, availableDismounts,
                             LadderDismountType::TOP_BOTTOM_AND_JUMP_AND_LEFT_RIGHT),
                            (DetectLaddersByTag, 4, detectLaddersByTag),
                            (LadderLayerOrTagName, 5, ladderLayerOrTagName))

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

    Engine::BoxCollider2D* Ladder() const;
    bool Centered() const { return centered; }
    bool Dismounted() const { return dismount; }

protected:
    void Update() override;
    bool Allows(LadderDismountType way) const { return Stridekit::Allows(availableDismounts, way); }
    int VerticalInput() const;
    /// The ladder piece that continues this one beyond its top (direction 1) or bottom (-1);
    /// none for a ladder of one piece.
    virtual Engine::BoxCollider2D* NextLadderPiece(int /*direction*/) { return nullptr; }

    Engine::Handle<Engine::BoxCollider2D> ladderCollider;
    /// Whether the feet are inside a floor or landing (the ladder passes through it).
    bool FeetInsideFloor() const;
    static constexpr float FloorClearance = 0.01f;

    bool centered = false;
    bool dismount = false;
    int lastVertical = 0;         // the way the climb last went: 1 up, -1 down
    bool finishingClimb = false;  // let go inside a landing: climbing on out of it
    bool jumpDismount = false;
    float dismountTimer = 0;
    Engine::Handle<LadderFacingDirectionOverride> facingOverride;
};

}  // namespace Stridekit
