#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"

namespace Stridekit {

/// The digital walk that runs at its own speed while the run button is held.
class GroundMovement_DigitalWithRun : public GroundMovement_Digital {
public:
    static const MovementInfo& Info();

    float runSpeed = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_DigitalWithRun, (RunSpeed, 1, runSpeed))
    static constexpr MovementDataRule<GroundMovement_DigitalWithRun> DataRule{.message = "No run speed has been set"};

    using GroundMovement_Digital::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;
    void DoMove() override;
    AnimationState GetAnimationState() const override;

protected:
    bool RunHeld() const;
};

}  // namespace Stridekit
