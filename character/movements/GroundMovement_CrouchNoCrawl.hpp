#pragma once
#include "character/movements/GroundMovement_Crouch.hpp"

namespace Stridekit {

/// A crouch in place.
class GroundMovement_CrouchNoCrawl : public GroundMovement_Crouch {
public:
    static constexpr int CrouchStartMustBeDownIndex = 5;
    static constexpr int MovementVariableCount = 6;
    static const MovementInfo& Info();

    /// The crouch begins only in the frame the crouch input is pressed, not while it is held.
    bool crouchStartMustBeDown = false;

    using GroundMovement_Crouch::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;
    bool WantsGroundControl() override;
};

}  // namespace Stridekit
