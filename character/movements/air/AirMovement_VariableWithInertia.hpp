#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/air/AirMovement_Variable.hpp"

namespace Stridekit {

/// The variable jump whose horizontal speed changes gradually towards the target, and whose
/// target is the faster run speed when the character came from a double-tap run.
class AirMovement_VariableWithInertia : public AirMovement_Variable {
public:
    /// The same entry's flag is canDoubleJump.
    static const MovementInfo& Info();

    float airSpeedRun = DefaultAirSpeedRun;
    /// Units per second the horizontal speed changes by, per second.
    float airSpeedAcceleration = DefaultAirSpeedAcceleration;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_VariableWithInertia, (AirSpeedRun, 7, airSpeedRun, 8),
                            (AirSpeedAcceleration, 8, airSpeedAcceleration, 45))

    using AirMovement_Variable::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    void GainControl() override;
    void DoJump() override;
    void MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) override;

    bool RunTarget() const { return runTarget; }

protected:
    /// Remembers whether the movement giving up control was a double-tap run.
    void NoteTakeOver();
    virtual float Deceleration() const { return airSpeedAcceleration; }

    bool runTarget = false;
};

}  // namespace Stridekit
