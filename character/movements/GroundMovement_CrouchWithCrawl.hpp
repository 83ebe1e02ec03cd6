#pragma once
#include "character/movements/GroundMovement_Crouch.hpp"

namespace Stridekit {

/// A crouch that crawls at its own speed with the digital horizontal input, and stays down
/// while there is no room to stand.
class GroundMovement_CrouchWithCrawl : public GroundMovement_Crouch {
public:
    static constexpr int SpeedIndex = 5;
    static constexpr int MovementVariableCount = 6;
    static const MovementInfo& Info();

    float speed = 0;

    using GroundMovement_Crouch::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    void DoMove() override;
    bool ForceMaintainControl() override;
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;

protected:
    int horizontal = 0;
};

}  // namespace Stridekit
