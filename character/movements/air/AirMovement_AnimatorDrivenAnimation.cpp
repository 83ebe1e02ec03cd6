/*
 * Runs a jump that lasts as long as the animator's "JUMP" state plays. DoJump raises the jumping
 * flag and sets the take-off speed; the flag makes GetAnimationState publish JUMP, and DoMove then
 * watches the animator every frame and lowers the flag once the state has played through or never
 * appeared. While the flag is up the movement insists on keeping control. LosingControl has to run
 * before another jump is possible, since it alone clears jumpCount.
 */
#include "character/movements/air/AirMovement_AnimatorDrivenAnimation.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_JumpHelpers.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"

namespace Stridekit {

const MovementInfo& AirMovement_AnimatorDrivenAnimation::Info() {
    static const MovementInfo info("Animator/Animation Driven/Basic", "A jump timed by the animator's jump animation.");
    return info;
}

void AirMovement_AnimatorDrivenAnimation::FindAnimator() {
    animator = character ? character->Owner().GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

Movement* AirMovement_AnimatorDrivenAnimation::Init(Character& c) {
    AssignReferences(c);
    FindAnimator();
    return this;
}

Movement* AirMovement_AnimatorDrivenAnimation::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    FindAnimator();
    return this;
}

// Grants one jump per stretch of control: jumpCount stays 1 after the animation ends, so a second
// press in the air is refused even within the leeway.
bool AirMovement_AnimatorDrivenAnimation::WantsJump() {
    if (!Enabled() || !character || jumping || jumpCount != 0) return false;
    return character->TimeSinceGroundedOrOnLadder() <= groundedLeeway &&
           JumpHelpers::JumpButton(*character) == ButtonState::DOWN;
}

bool AirMovement_AnimatorDrivenAnimation::AnimationMovesCharacter() const {
    const Engine::Animator* a = animator.Get();
    return a && a->applyRootMotion;
}

// The playing time is the clip length divided by both speeds: a 1 second clip with state speed 2
// and animator speed 1 takes 0.5 seconds. Any missing link on the way to the clip gives 0.
float AirMovement_AnimatorDrivenAnimation::JumpStateLength() const {
    const Engine::Animator* a = animator.Get();
    if (!a || !a->RuntimeController()) return 0;
    const Engine::RuntimeAnimatorController& controller = *a->RuntimeController();
    const Engine::AnimatorController* machine = controller.StateMachine();
    if (!machine) return 0;
    const int index = machine->FindState("JUMP");
    if (index < 0) return 0;
    const Engine::AnimatorState& state = machine->States()[static_cast<size_t>(index)];
    const Engine::AnimationClipRef clip = controller.ClipOf(state);
    const float rate = state.speed * a->speed;
    // Written as a negated comparison so that a NaN rate is rejected along with zero and negative
    // ones, before the division.
    if (!clip || !(rate > 0)) return 0;
    return clip->Length() / rate;
}

void AirMovement_AnimatorDrivenAnimation::DoJump() {
    if (!character) return;
    jumping = true;
    jumpCount = 1;
    jumpFrames = 0;
    if (AnimationMovesCharacter()) {
        // Root motion supplies the rise, so leftover vertical speed must not be added to it.
        character->SetVelocityY(0);
        return;
    }
    // Up and back down to the take-off height over the clip: half its length rising.
    const float length = JumpStateLength();
    const float g = character->DefaultGravity();
    // With gravity -10 and a 0.8 second clip this gives 4 units per second: the top is reached
    // after 0.4 seconds, 0.8 units up, and take-off height again at 0.8. A length of 0 gives no
    // rise at all.
    character->SetVelocityY(g < 0 ? -g * length / 2 : 0);
}

void AirMovement_AnimatorDrivenAnimation::DoOverridenJump(float, int) {
    Engine::Console::Warning("This movement does not support overriden jump");
}

void AirMovement_AnimatorDrivenAnimation::DoMove() {
    if (!character) return;
    Input* input = character->GetInput();
    if (input) MoveInX(input->HorizontalAxis(), input->HorizontalAxisDigital(), input->RunButton());
    else MoveInX(0, 0, ButtonState::NONE);
    if (!jumping) return;
    // DoJump resets this to 0, so it is 1 in the first move after take-off, the one frame in which
    // the animator may still show its previous state.
    ++jumpFrames;
    const Engine::Animator* a = animator.Get();
    if (!a) {
        jumping = false;
        return;
    }
    const Engine::AnimatorStateInfo info = a->GetCurrentStateInfo();
    // The animator shows the published state from the next frame on; one that still shows
    // something else then has no jump to play.
    if (info.IsName("JUMP")) {
        // A normalized time of 1 means one full pass, so a looping clip ends the jump after its
        // first round too.
        if (info.normalizedTime >= 1) jumping = false;
    } else if (jumpFrames > 1) {
        jumping = false;
    }
}

void AirMovement_AnimatorDrivenAnimation::MoveInX(float, int digital, ButtonState) {
    if (!character) return;
    const float vx = digital == 0 ? 0.0f : (digital > 0 ? airSpeed : -airSpeed);
    // Set even when it is 0, so that sideways speed from before does not linger once the input is
    // released.
    character->SetVelocityX(vx);
    if (vx != 0) character->Translate(vx * TimeManager::FrameTime(), 0, true);
}

void AirMovement_AnimatorDrivenAnimation::LosingControl() {
    jumping = false;
    jumpCount = 0;
}

AnimationState AirMovement_AnimatorDrivenAnimation::GetAnimationState() const {
    if (jumping) return AnimationState::JUMP;
    return character && character->Velocity().y < 0 ? AnimationState::FALL : AnimationState::AIRBORNE;
}

int AirMovement_AnimatorDrivenAnimation::FacingDirection() const {
    return character ? JumpHelpers::HorizontalDigital(*character) : 0;
}

}  // namespace Stridekit
