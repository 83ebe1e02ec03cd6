#pragma once
#include "character/movements/AirMovement_VariableWithDoubleJump.hpp"

namespace Stridekit {

/// The variable jump with a fixed-height second jump and horizontal inertia (separate
/// acceleration and deceleration, the run speed after a double-tap run).
class AirMovement_VariableWithInertiaAndDouble : public AirMovement_VariableWithDoubleJump {
public:
    static constexpr int AirSpeedRunIndex = 9;
    static constexpr int AirSpeedAccelerationIndex = 10;
    static constexpr int AirSpeedDecelerationIndex = 11;
    static constexpr int MovementVariableCount = 12;
    static constexpr float DefaultAirSpeedRun = 8;
    static constexpr float DefaultAirSpeedAcceleration = 45;
    static constexpr float DefaultAirSpeedDeceleration = 25;
    static const MovementInfo& Info();

    float airSpeedRun = 0;
    float airSpeedAcceleration = 0;
    float airSpeedDeceleration = 0;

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
