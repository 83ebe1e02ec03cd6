/*
 * Combines the inherited double jump with horizontal speed that eases towards a target. Taking
 * over, by GainControl or by DoJump, stores whether a double-tap run was active, and that choice
 * of top speed then holds for MoveInX until the next takeover.
 */
#include "character/movements/air/AirMovement_VariableWithInertiaAndDouble.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/movements/air/AirMovement_JumpHelpers.hpp"
#include "character/movements/ground/GroundMovement_DigitalDoubleTapRun.hpp"

namespace Stridekit {

const MovementInfo& AirMovement_VariableWithInertiaAndDouble::Info() {
    static const MovementInfo info("Physics/Variable Height Jump with Double",
                                   "Variable-height jump with a fixed second jump and horizontal inertia.");
    return info;
}

Movement* AirMovement_VariableWithInertiaAndDouble::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    // Own entries come first, and the double-jump entries follow only if that read reports true.
    // Velocities are derived after both.
    if (ReadMovementData(*this, data)) ReadMovementData<AirMovement_VariableWithDoubleJump>(*this, data);
    DeriveVelocities();
    return this;
}

// No active movement counts as not running, since the cast of null yields null.
void AirMovement_VariableWithInertiaAndDouble::NoteTakeOver() {
    // Both are called before this movement becomes the active one.
    if (character && character->ActiveMovement() != this)
        runTarget = dynamic_cast<GroundMovement_DigitalDoubleTapRun*>(character->ActiveMovement()) != nullptr;
}

void AirMovement_VariableWithInertiaAndDouble::GainControl() {
    NoteTakeOver();
    AirMovement_VariableWithDoubleJump::GainControl();
}

void AirMovement_VariableWithInertiaAndDouble::DoJump() {
    // Must precede the base call, while the outgoing movement can still be seen as the active one.
    NoteTakeOver();
    AirMovement_VariableWithDoubleJump::DoJump();
}

void AirMovement_VariableWithInertiaAndDouble::MoveInX(float, int digital, ButtonState) {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    const float target = static_cast<float>(digital) * (runTarget ? airSpeedRun : airSpeed);
    // Speeding up and slowing down have separate rates, both scaled by the frame time.
    const float vx =
        JumpHelpers::Approach(character->Velocity().x, target, airSpeedAcceleration, airSpeedDeceleration, dt);
    character->SetVelocityX(vx);
    if (vx != 0) character->Translate(vx * dt, 0, true);
}

}  // namespace Stridekit
