#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/air/AirMovement_VariableWithDoubleJump.hpp"

namespace Stridekit {

/// The variable jump with a fixed-height second jump and horizontal inertia (separate
/// acceleration and deceleration, the run speed after a double-tap run).
class AirMovement_VariableWithInertiaAndDouble : public AirMovement_VariableWithDoubleJump {
public:
    static const MovementInfo& Info();

    float airSpeedRun = DefaultAirSpeedRun;
    float airSpeedAcceleration = DefaultAirSpeedAcceleration;
    float airSpeedDeceleration = DefaultAirSpeedDeceleration;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_VariableWithInertiaAndDouble, (AirSpeedRun, 9, airSpeedRun, 8),
                            (AirSpeedAcceleration, 10, airSpeedAcceleration, 45),
                            (AirSpeedDeceleration, 11, airSpeedDeceleration, 25))

    using AirMovement_VariableWithDoubleJump::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    void GainControl() override;
    void DoJump() override;
    void MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) override;

    bool RunTarget() const { return runTarget; }

protected:
    void NoteTakeOver();

    bool runTarget = false;
};

}  // namespace Stridekit
