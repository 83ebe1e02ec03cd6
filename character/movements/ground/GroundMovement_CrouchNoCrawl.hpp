#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/ground/GroundMovement_Crouch.hpp"

namespace Stridekit {

/// A crouch in place.
class GroundMovement_CrouchNoCrawl : public GroundMovement_Crouch {
public:
    static const MovementInfo& Info();

    /// The crouch begins only in the frame the crouch input is pressed, not while it is held.
    bool crouchStartMustBeDown = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_CrouchNoCrawl, (CrouchStartMustBeDown, 5, crouchStartMustBeDown))
    static constexpr MovementDataRule<GroundMovement_CrouchNoCrawl> DataRule{
        .message = "No crouch start must be down value has been set."};

    using GroundMovement_Crouch::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;
    bool WantsGroundControl() override;
};

}  // namespace Stridekit
