#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/wallclimb/WallMovement_WallCling.hpp"

namespace Stridekit {

/// A wall cling that runs up the wall at runSpeed until its run time is used up, then slides
/// down towards slideDownSpeed. Holding away from the wall pauses it and turns the character to
/// look the other way (for oppositeLookTime after the hold ends); a jump then moves it away from
/// the wall under the default air movement until it falls at speedWhereWallJumpEnds or faster.
class WallMovement_WallClingAndRun : public WallMovement_WallCling {
public:
    static const MovementInfo& Info();

    float runSpeed = DefaultRunSpeed;
    float slideDownSpeed = DefaultSlideDownSpeed;
    float clingDrag = DefaultClingDrag;
    /// Seconds of running up the wall per cling.
    float runTimeLimit = 0;
    float oppositeLookTime = 0;
    float speedWhereWallJumpEnds = DefaultSpeedWhereWallJumpEnds;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(WallMovement_WallClingAndRun, (RunSpeed, 8, runSpeed, 2.0f),
                            (SlideDownSpeed, 9, slideDownSpeed, -5.0f), (ClingDrag, 10, clingDrag, 15.0f),
                            (RunTimeLimit, 11, runTimeLimit), (OppositeLookTime, 12, oppositeLookTime),
                            (SpeedWhereWallJumpEnds, 13, speedWhereWallJumpEnds, -1.0f))

    using WallMovement_WallCling::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    void DoCling() override;
    bool ForceMaintainControl() override;
    void DoMove() override;
    void LosingControl() override;
    int FacingDirection() const override;
    AnimationState GetAnimationState() const override;

    bool MovingAwayFromWall() const { return movingAwayFromWall; }

protected:
    bool HoldingAwayFromWall() const;

    float runTimer = 0;
    float lookAwayTimer = 0;
    bool movingAwayFromWall = false;
};

}  // namespace Stridekit
