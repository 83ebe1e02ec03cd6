#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/core/MovementVariable.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Animator;
}

namespace Stridekit {

/// The digital walk whose speed follows a curve over one walk cycle: either the animator's walk
/// state (its progress through the current pass) or a timer looping every loopTime seconds.
class GroundMovement_CurveDriven : public GroundMovement_Digital {
public:
    /// Without useAnimationTime the loop time is needed too.
    static const MovementInfo& Info();

    /// Speed by the position in the cycle, 0 to 1.
    AnimationCurve speedCurve;
    bool useAnimationTime = false;
    float loopTime = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_CurveDriven, (SpeedCurve, 0, speedCurve),
                            (UseAnimationTime, 1, useAnimationTime), (LoopTime, 2, loopTime))

    using GroundMovement_Digital::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;
    void DoMove() override;

    /// Where in the walk cycle the character is, 0 to 1.
    float CycleTime() const;

protected:
    void FindAnimator();

    Engine::Handle<Engine::Animator> animator;
    float timer = 0;
};

}  // namespace Stridekit
