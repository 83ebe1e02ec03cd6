/*
 * Plays named animations one at a time, with a single waiting slot. SwitchAnimation either plays
 * or fills the slot, and Update empties it once hasPlayed is set; PlayNow resets the flag for each
 * new animation.
 */
#include "character/animation/SimpleCharacter.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace CharacterSystem2D {

void SimpleCharacter::Start() {
    if (!myAnimator) myAnimator = GetComponentInChildren<Engine::Animator>();
    currentAnimation = "IDLE";
    if (Engine::Animator* animator = myAnimator.Get()) animator->Play(currentAnimation);
}

void SimpleCharacter::Update() {
    Engine::Animator* animator = myAnimator.Get();
    if (!animator) return;
    // An animation counts as shown as soon as the animator reports its state on layer 0, not when
    // it has run to its end.
    if (animator->GetCurrentStateInfo(0).IsName(currentAnimation)) hasPlayed = true;
    if (hasPlayed && !queuedAnimation.empty()) PlayNow(queuedAnimation);
}

void SimpleCharacter::SwitchAnimation(const std::string& name) {
    if (hasPlayed) PlayNow(name);
    else queuedAnimation = name;
}

void SimpleCharacter::PlayNow(const std::string& name) {
    currentAnimation = name;  // `name` may be the queued name: copied before the queue is cleared
    queuedAnimation.clear();
    hasPlayed = false;
    if (Engine::Animator* animator = myAnimator.Get()) animator->Play(currentAnimation);
}

void SimpleCharacter::Describe(Engine::TypeBuilder<SimpleCharacter>& t) {
    t.Field("myAnimator", &SimpleCharacter::myAnimator);
}

}  // namespace CharacterSystem2D
