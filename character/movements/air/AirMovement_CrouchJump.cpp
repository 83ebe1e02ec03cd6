/*
 * Adds crouching in the air to the wrapped default jump. DoMove lets the wrapper move first, then
 * reads the crouch input and has the character's crouch ground movement shrink or grow it. The
 * crouched flag it stores selects the crouched animation states and tells LosingControl whether
 * the size must be restored.
 */
#include "character/movements/air/AirMovement_CrouchJump.hpp"

#include <vector>

#include "character/core/Character.hpp"
#include "character/movements/ground/GroundMovement_Crouch.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

const MovementInfo& AirMovement_CrouchJump::Info() {
    static const MovementInfo info("Wrapper/Crouch Jump", "The default jump, with crouching in the air.");
    return info;
}

GroundMovement_Crouch* AirMovement_CrouchJump::Crouch() {
    if (!searched && character) {
        // Looked up on first use: a crouch named by a family component exists only once the
        // character has initialised it.
        searched = true;
        // The first crouch in the character's movement list wins. The searched flag is already
        // set, so a failed search is not repeated and warns only once.
        for (const auto& handle : character->Movements())
            if (auto* found = dynamic_cast<GroundMovement_Crouch*>(handle.Get())) {
                crouch = found;
                break;
            }
        if (!crouch.Get()) {
            Engine::Console::Warning("Couldn't find a crouch movement, crouch jump will be disabled.");
            SetEnabled(false);
        }
    }
    // The cast is valid because the handle is only ever filled with a GroundMovement_Crouch, in
    // the loop above.
    return static_cast<GroundMovement_Crouch*>(crouch.Get());
}

bool AirMovement_CrouchJump::WantsAirControl() {
    if (!Enabled() || !character || !Crouch()) return false;
    // While active and off the ground it keeps control without asking the wrapper, whose answer
    // counts only in the other cases.
    if (character->ActiveMovement() == this && !character->Grounded()) return true;
    return AirMovement_Wrapper::WantsAirControl();
}

void AirMovement_CrouchJump::DoMove() {
    AirMovement_Wrapper::DoMove();
    GroundMovement_Crouch* c = Crouch();
    crouched = c && c->CrouchInput();
    if (!c) return;
    // Called every frame according to the input, not just when the input changes.
    if (crouched) c->Shrink();
    else c->Grow();
}

void AirMovement_CrouchJump::LosingControl() {
    // The crouch, if it takes over on landing, makes the character small again itself.
    if (GroundMovement_Crouch* c = crouched ? Crouch() : nullptr) c->Grow();
    // Cleared only after the test above, which needs the old value to decide whether to grow.
    crouched = false;
    AirMovement_Wrapper::LosingControl();
}

AnimationState AirMovement_CrouchJump::GetAnimationState() const {
    const AnimationState state = AirMovement_Wrapper::GetAnimationState();
    if (!crouched) return state;
    switch (state) {
        case AnimationState::JUMP: return AnimationState::JUMP_CROUCH;
        case AnimationState::AIRBORNE: return AnimationState::AIRBORNE_CROUCH;
        case AnimationState::FALL: return AnimationState::FALL_CROUCH;
        default: return state;
    }
}

}  // namespace Stridekit
