/*
 * Eases horizontal air speed towards a target rather than setting it at once, on top of the
 * inherited variable-height jump. GainControl and DoJump each record what kind of movement is
 * handing over, and MoveInX later reads that record to pick its target speed.
 */
#include "character/movements/air/AirMovement_VariableWithInertia.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/movements/air/AirMovement_JumpHelpers.hpp"
#include "character/movements/ground/GroundMovement_DigitalDoubleTapRun.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& AirMovement_VariableWithInertia::Info() {
    static const MovementInfo info("Physics/Variable Height Jump", "Variable-height jump with horizontal inertia.");
    return info;
}

Movement* AirMovement_VariableWithInertia::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    // The inherited entries are read only if reading this class's own entries reports true; the
    // velocity is derived last in either case.
    if (ReadMovementData(*this, data)) ReadMovementData<AirMovement_Variable>(*this, data);
    DeriveInitialVelocity();
    return this;
}

// While this movement is already active the flag keeps its value, so a repeated call cannot wipe
// out a run start.
void AirMovement_VariableWithInertia::NoteTakeOver() {
    // Both are called before this movement becomes the active one.
    if (character && character->ActiveMovement() != this)
        runTarget = dynamic_cast<GroundMovement_DigitalDoubleTapRun*>(character->ActiveMovement()) != nullptr;
}

void AirMovement_VariableWithInertia::GainControl() {
    NoteTakeOver();
    AirMovement_Variable::GainControl();
}

void AirMovement_VariableWithInertia::DoJump() {
    NoteTakeOver();
    AirMovement_Variable::DoJump();
}

void AirMovement_VariableWithInertia::MoveInX(float, int digital, ButtonState) {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    // With airSpeedRun at 8, digital -1 after a run gives -8; digital 0 gives 0.
    const float target = static_cast<float>(digital) * (runTarget ? airSpeedRun : airSpeed);
    const float vx = JumpHelpers::Approach(character->Velocity().x, target, airSpeedAcceleration, Deceleration(), dt);
    character->SetVelocityX(vx);
    if (vx != 0) character->Translate(vx * dt, 0, true);
}

}  // namespace Stridekit
