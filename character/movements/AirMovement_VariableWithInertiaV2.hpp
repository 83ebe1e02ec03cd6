#pragma once
#include "character/movements/AirMovement_VariableWithInertia.hpp"

namespace Stridekit {

/// The variable jump with inertia that slows down at its own rate.
class AirMovement_VariableWithInertiaV2 : public AirMovement_VariableWithInertia {
public:
    static constexpr int AirSpeedDecelerationIndex = 9;
    static constexpr int MovementVariableCount = 10;
    static constexpr float DefaultAirSpeedDeceleration = 25;
    static const MovementInfo& Info();

    float airSpeedDeceleration = 0;

    using AirMovement_VariableWithInertia::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

protected:
    float Deceleration() const override { return airSpeedDeceleration; }
};

}  // namespace Stridekit
