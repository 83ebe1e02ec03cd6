/*
 * Plays an animator state named by the mob's override string, and does so when that string
 * changes, not on every event. Start links the mob's events and the pause events to the animator;
 * the change handler then compares each incoming string with the one it remembers.
 */
#include "character/animation/AnimatorOverrideAsAnimationBridge.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

void AnimatorOverrideAsAnimationBridge::Start() {
    if (!myCharacter.Find(*this)) {
        Engine::Console::Error(" Animation Bridge) unable to find Character or Enemy reference");
        return;
    }
    Engine::Animator* animator = GetComponentInChildren<Engine::Animator>();
    if (!animator) {
        Engine::Console::Error(" Animation Bridge unable to find Engine Animator reference");
        return;
    }
    myAnimator = animator;
    myCharacter.Subscribe(
        [this](Engine::Component& sender, const AnimationEventArgs& args) { AnimationStateChanged(sender, args); });
    pauseLink_.Subscribe([this] { HandleGamePaused(); }, [this] { HandleGameUnPaused(); });
    initialised_ = true;
}

void AnimatorOverrideAsAnimationBridge::OnDestroy() {
    myCharacter.Unsubscribe();
    pauseLink_.Unsubscribe();
}

void AnimatorOverrideAsAnimationBridge::AnimationStateChanged(Engine::Component&, const AnimationEventArgs& args) {
    if (!initialised_) return;
    Engine::Animator* animator = myAnimator.Get();
    // Events that arrive while the animator is off are not remembered, so the next event after it
    // is back on is still compared with the older string.
    if (!animator || !animator->IsActiveAndEnabled()) return;
    const std::string* incoming = args.OverrideState();
    // No override and no remembered string count as the same, so a first event without an override
    // plays nothing.
    const bool same = incoming ? (overrideState_ && *overrideState_ == *incoming) : !overrideState_;
    if (same) return;
    if (incoming) overrideState_ = *incoming;
    else overrideState_.reset();
    // An empty override string plays "IDLE", just as a removed one does.
    if (overrideState_ && !overrideState_->empty()) animator->Play(*overrideState_);
    else animator->Play("IDLE");
}

void AnimatorOverrideAsAnimationBridge::Reset() {
    if (Engine::Animator* animator = myAnimator.Get())
        animator->Play("IDLE", 0, animator->GetCurrentStateInfo(0).normalizedTime);
}

void AnimatorOverrideAsAnimationBridge::HandleGamePaused() {
    if (Engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(false);
}

void AnimatorOverrideAsAnimationBridge::HandleGameUnPaused() {
    if (Engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(true);
}

}  // namespace Stridekit
