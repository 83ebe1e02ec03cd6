#pragma once
#include "character/movements/GroundMovement_Digital.hpp"

namespace Stridekit {

/// The digital walk that runs at its own speed while the run button is held.
class GroundMovement_DigitalWithRun : public GroundMovement_Digital {
public:
    static constexpr int RunSpeedIndex = 1;
    static constexpr int MovementVariableCount = 2;
    static const MovementInfo& Info();

    float runSpeed = 0;

    using GroundMovement_Digital::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;
    void DoMove() override;
    AnimationState GetAnimationState() const override;

protected:
    bool RunHeld() const;
};

}  // namespace Stridekit
