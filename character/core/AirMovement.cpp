/*
 * Gives the air family its defaults and shared helpers: jumps the base cannot do are reported as
 * errors, while steering and the end of a jump's start are worked out here for derived movements.
 * It also holds at most one subscription to gravity flips, which must be removed before this
 * object goes because the handler captures `this`.
 */
#include "character/core/AirMovement.hpp"

#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

const MovementInfo& AirMovement::Info() {
    static const MovementInfo info(
        "Air Movement",
        "The base air movement class, you shouldn't be seeing this did you forget to create a new MovementInfo?");
    return info;
}

void AirMovement::DoJump() { Engine::Console::Error("DoJump is not supported by this air movement"); }

void AirMovement::DoOverridenJump(float, int) {
    Engine::Console::Error("DoJumpOverride is not supported by this air movement");
}

void AirMovement::DoOverridenMove(bool moveInX, bool moveInY, float xInput, ButtonState runButton) {
    // The digital axis is the sign of the analog one: an xInput of -0.3 gives -1, and exactly 0
    // gives 0.
    if (moveInX) MoveInX(xInput, xInput > 0 ? 1 : (xInput < 0 ? -1 : 0), runButton);
    if (moveInY) MoveInY();
}

void AirMovement::UpdateJumpStart(float sinceStart, float leeway, bool& jumpStart, bool& showStart) const {
    // `jumpStart` is only cleared here, never set, so the caller sets it when the jump begins;
    // `showStart` is written both ways.
    if (sinceStart > leeway || character->Velocity().y <= 0) {
        jumpStart = false;
        showStart = false;
    } else {
        showStart = true;
    }
}

void AirMovement::SteerWithInput() {
    Input* input = character->GetInput();
    if (input) MoveInX(input->HorizontalAxis(), input->HorizontalAxisDigital(), input->RunButton());
    else MoveInX(0, 0, ButtonState::NONE);
    MoveInY();
}

void AirMovement::AddGravityFlipHandler() {
    FlippableGravity* found = nullptr;
    if (character) found = character->Owner().GetComponent<FlippableGravity>();
    // An id is valid only in the list that issued it, so it is removed from the old gravity before
    // the handle changes. Calling this again therefore does not subscribe twice. Ids start at 1,
    // which leaves 0 to mean none.
    if (FlippableGravity* old = flippableGravity.Get(); old && gravityFlipHandler_ != 0)
        old->GravityFlipped.Remove(gravityFlipHandler_);
    gravityFlipHandler_ = 0;
    flippableGravity = found;
    if (found)
        gravityFlipHandler_ = found->GravityFlipped.Add(
            [this](Engine::Component& sender, const EventArgs& e) { HandleGravityFlipped(sender, e); });
}

void AirMovement::OnDestroy() {
    if (FlippableGravity* g = flippableGravity.Get(); g && gravityFlipHandler_ != 0)
        g->GravityFlipped.Remove(gravityFlipHandler_);
    gravityFlipHandler_ = 0;
}

}  // namespace Stridekit
