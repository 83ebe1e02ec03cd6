#pragma once
#include <cstdint>
#include "character/core/MovementParameters.hpp"

#include "character/movements/ground/GroundMovement_Digital.hpp"

namespace Stridekit {

/// A run started by tapping a direction twice: a second press of the same direction within
/// secondTapTime of the first runs at speed in that direction while it stays held. A press of
/// the other direction during a run ends it and gives only switchTapTime for the second tap.
class GroundMovement_DigitalDoubleTapRun : public GroundMovement_Digital {
public:
    static constexpr float secondTapTime = 0.33f;
    static constexpr float switchTapTime = 0.1f;
    static const MovementInfo& Info();

    /// Running into a wall stops the run's motion and shows a push instead.
    bool cancelRunOnSideCollisions = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_DigitalDoubleTapRun, (Speed, 0, speed),
                            (CancelRunOnSideCollisions, 1, cancelRunOnSideCollisions))

    using GroundMovement_Digital::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsGroundControl() override;
    void DoMove() override;
    void PostCollisionDoMove() override;
    void LosingControl() override;
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;

    bool Running() const { return running; }
    int RunDirection() const { return runDirection; }
    bool HittingSides() const { return hittingSides; }

protected:
    void Update() override;
    /// Reads the taps of this frame once, whoever asks first.
    void Track();

    bool running = false;
    int runDirection = 0;
    int tapDirection = 0;
    float tapTimer = 0;
    bool hittingSides = false;

private:
    int64_t trackedFrame_ = -1;
};

}  // namespace Stridekit
