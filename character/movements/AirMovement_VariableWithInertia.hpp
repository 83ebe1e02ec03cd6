#pragma once
#include "character/movements/AirMovement_Variable.hpp"

namespace Stridekit {

/// The variable jump whose horizontal speed changes gradually towards the target, and whose
/// target is the faster run speed when the character came from a double-tap run.
class AirMovement_VariableWithInertia : public AirMovement_Variable {
public:
    /// The same entry's flag is canDoubleJump.
    static constexpr int AirSpeedRunIndex = 7;
    static constexpr int AirSpeedAccelerationIndex = 8;
    static constexpr int MovementVariableCount = 9;
    static constexpr float DefaultAirSpeedRun = 8;
    static constexpr float DefaultAirSpeedAcceleration = 45;
    static const MovementInfo& Info();

    float airSpeedRun = 0;
    /// Units per second the horizontal speed changes by, per second.
    float airSpeedAcceleration = 0;

    using AirMovement_Variable::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    void GainControl() override;
    void DoJump() override;
    void MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) override;

    bool RunTarget() const { return runTarget; }

protected:
    /// Reads the variable jump and this class's entries; false when shorter than `count`.
    bool ReadInertiaData(const MovementData& movementData, int count);
    /// Remembers whether the movement giving up control was a double-tap run.
    void NoteTakeOver();
    virtual float Deceleration() const { return airSpeedAcceleration; }

    bool runTarget = false;
};

}  // namespace Stridekit
