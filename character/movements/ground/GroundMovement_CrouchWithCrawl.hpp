#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/ground/GroundMovement_Crouch.hpp"

namespace Stridekit {

/// A crouch that crawls at its own speed with the digital horizontal input, and stays down
/// while there is no room to stand.
class GroundMovement_CrouchWithCrawl : public GroundMovement_Crouch {
public:
    static const MovementInfo& Info();

    float speed = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_CrouchWithCrawl, (Speed, 5, speed))
    static constexpr MovementDataRule<GroundMovement_CrouchWithCrawl> DataRule{.message = "No speed has been set"};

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
