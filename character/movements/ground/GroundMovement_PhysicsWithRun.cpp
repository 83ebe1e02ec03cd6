/*
 * Replaces the base acceleration step with one that depends on the run button, and keeps the base
 * drag, clamp, stop and translation around it. Input speeds the character up to walkSpeed, or to
 * maxSpeed while run is down or held.
 */
#include "character/movements/ground/GroundMovement_PhysicsWithRun.hpp"

#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_PhysicsWithRun::Info() {
    static const MovementInfo info("Physics/With Run",
                                   "Physics ground movement that walks up to a walking speed and runs up to the "
                                   "maximum speed while the run button is held.");
    return info;
}

Movement* GroundMovement_PhysicsWithRun::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    // The analogue flag is not part of this movement's data: running always uses the digital axis.
    ReadMovementData(*this, data);
    return this;
}

void GroundMovement_PhysicsWithRun::DoMove() {
    if (!character) return;
    Drag(DragFactor());
    const int input = DigitalInput();
    if (std::fabs(acceleration * static_cast<float>(input)) > ignoreForce) {
        Input* source = CharacterInput();
        const ButtonState run = source ? source->RunButton() : ButtonState::NONE;
        const float step = static_cast<float>(input) * acceleration * TimeManager::FrameTime();
        if (run == ButtonState::DOWN || run == ButtonState::HELD) {
            character->SetVelocityX(character->Velocity().x + step);
            hasAppliedForce = true;
        } else if (std::fabs(character->Velocity().x) < walkSpeed) {
            // Limited here because ClampToMaxSpeed knows only maxSpeed: with walkSpeed 3, a speed
            // of 2.9 and a step of 0.8 give 3, not 3.7. At walkSpeed or above without run, this
            // branch is skipped and input in either direction adds nothing.
            float vx = character->Velocity().x + step;
            if (vx > walkSpeed) vx = walkSpeed;
            else if (vx < -walkSpeed) vx = -walkSpeed;
            character->SetVelocityX(vx);
            hasAppliedForce = true;
        }
    }
    ClampToMaxSpeed();
    Quiesce();
    TranslateAlongGround();
}

AnimationState GroundMovement_PhysicsWithRun::GetAnimationState() const {
    // The comparison is strict, so a character held at exactly walkSpeed still walks.
    const bool running = character && std::fabs(character->Velocity().x) > walkSpeed;
    return StateFor(running ? AnimationState::RUN : AnimationState::WALK);
}

}  // namespace Stridekit
