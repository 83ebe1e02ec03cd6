/*
 * Plays one animator state as a movement that holds the character. Play sets moveStarted, the flag
 * through which the movement both asks for control and keeps it, and DoMove clears it once the
 * animator has finished the state. StopAnimation and LosingControl clear the same flag.
 */
#include "character/movements/special/SpecialMovement_PlayAnimation.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/animation/Animator.hpp"

namespace Stridekit {

const MovementInfo& SpecialMovement_PlayAnimation::Info() {
    static const MovementInfo info("Play Animation", "Plays an animation state as a short cutscene.");
    return info;
}

void SpecialMovement_PlayAnimation::FindAnimator() {
    animator = character ? character->Owner().GetComponentInChildren<Engine::Animator>() : nullptr;
    if (!animator.Get()) Engine::Console::Warning("Play Animation special movement could not find an animator.");
}

Movement* SpecialMovement_PlayAnimation::Init(Character& c) {
    AssignReferences(c);
    FindAnimator();
    return this;
}

Movement* SpecialMovement_PlayAnimation::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    FindAnimator();
    return this;
}

void SpecialMovement_PlayAnimation::Play(AnimationState state) {
    moveStarted = true;
    animationState = state;
}

void SpecialMovement_PlayAnimation::StopAnimation() { moveStarted = false; }

void SpecialMovement_PlayAnimation::DoMove() {
    if (loopUntilInterrupted || !moveStarted) return;
    const Engine::Animator* a = animator.Get();
    // With no animator the end cannot be detected, so the flag stays set until StopAnimation or
    // LosingControl clears it.
    if (!a) return;
    const Engine::AnimatorStateInfo info = a->GetCurrentStateInfo(0);
    // The name is checked too, because the animator may still show the previous state, whose time
    // could already be past 1.
    if (info.IsName(AsString(animationState)) && info.normalizedTime >= 1) moveStarted = false;
}

void SpecialMovement_PlayAnimation::GainControl() {
    if (!character) return;
    character->SetVelocityX(0);
    // With gravity on, the vertical speed is kept so that a fall already under way continues.
    if (!shouldApplyGravity) character->SetVelocityY(0);
}

void SpecialMovement_PlayAnimation::LosingControl() {
    moveStarted = false;
    if (character) character->SetVelocity({0, 0});
}

AnimationState SpecialMovement_PlayAnimation::GetAnimationState() const {
    if (!character || !shouldApplyGravity || character->Grounded()) return animationState;
    return fallAnimationState;
}

}  // namespace Stridekit
