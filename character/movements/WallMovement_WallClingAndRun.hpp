#pragma once
#include "character/movements/WallMovement_WallCling.hpp"

namespace Stridekit {

/// A wall cling that runs up the wall at runSpeed until its run time is used up, then slides
/// down towards slideDownSpeed. Holding away from the wall pauses it and turns the character to
/// look the other way (for oppositeLookTime after the hold ends); a jump then moves it away from
/// the wall under the default air movement until it falls at speedWhereWallJumpEnds or faster.
class WallMovement_WallClingAndRun : public WallMovement_WallCling {
public:
    static constexpr int RunSpeedIndex = 8;
    static constexpr int SlideDownSpeedIndex = 9;
    static constexpr int ClingDragIndex = 10;
    static constexpr int RunTimeLimitIndex = 11;
    static constexpr int OppositeLookTimeIndex = 12;
    static constexpr int SpeedWhereWallJumpEndsIndex = 13;
    static constexpr int MovementVariableCount = 14;

    static constexpr float DefaultRunSpeed = 2.0f;
    static constexpr float DefaultSlideDownSpeed = -5.0f;
    static constexpr float DefaultClingDrag = 15.0f;
    static constexpr float DefaultSpeedWhereWallJumpEnds = -1.0f;

    static const MovementInfo& Info();

    float runSpeed = 0;
    float slideDownSpeed = 0;
    float clingDrag = 0;
    /// Seconds of running up the wall per cling.
    float runTimeLimit = 0;
    float oppositeLookTime = 0;
    float speedWhereWallJumpEnds = 0;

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
