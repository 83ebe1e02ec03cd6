#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/air/AirMovement_VariableWithInertia.hpp"

namespace Stridekit {

/// The variable jump with inertia that slows down at its own rate.
class AirMovement_VariableWithInertiaV2 : public AirMovement_VariableWithInertia {
public:
    static const MovementInfo& Info();

    float airSpeedDeceleration = DefaultAirSpeedDeceleration;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_VariableWithInertiaV2, (AirSpeedDeceleration, 9, airSpeedDeceleration, 25))

    using AirMovement_VariableWithInertia::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

protected:
    float Deceleration() const override { return airSpeedDeceleration; }
};

}  // namespace Stridekit
