/*
 * Feeds a character's animation requests to an animator through a bounded queue. Events only add
 * to the queue or swap the controller; Update, once per frame, decides whether the oldest request
 * may be played. States and priorities sit in two parallel queues that have to grow and shrink
 * together. Nothing happens until Start has found the mob and the animator and built the override
 * table.
 */
#include "character/animation/AnimatorAnimationBridge_2D.hpp"

#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

// Any failure returns before the subscriptions and before the initialised flag is set, which
// leaves the event handler and Update without effect.
void AnimatorAnimationBridge_2D::Start() {
    if (!myCharacter.Find(*this)) {
        Engine::Console::Error("Animator Animation Bridge (2D) unable to find Character or Enemy reference");
        return;
    }
    Engine::Animator* animator = GetComponentInChildren<Engine::Animator>();
    if (!animator) {
        Engine::Console::Error("Platform Animator unable to find Engine Animator reference");
        return;
    }
    myAnimator = animator;
    // Remembered before any override is applied, since this is what the animator goes back to when
    // the mob stops asking for one.
    defaultController = animator->RuntimeController();
    if (!animationStateOverrideLookup.Build(mappings, "Animator Animation Bridge (2D)")) return;

    queuedStates.clear();
    queuedStates.reserve(MaxQueuedStates);
    queuedPriorities.Clear();
    queuedPriorities.Reserve(MaxQueuedStates);
    state = AnimationState::NONE;
    // Below any priority from zero up, so the first such request never has to wait for the
    // animation already showing.
    priority = -1;
    myCharacter.Subscribe(
        [this](Engine::Component& sender, const AnimationEventArgs& args) { AnimationStateChanged(sender, args); });
    pauseLink_.Subscribe([this] { HandleGamePaused(); }, [this] { HandleGameUnPaused(); });
    initialised_ = true;
}

void AnimatorAnimationBridge_2D::OnDestroy() {
    myCharacter.Unsubscribe();
    pauseLink_.Unsubscribe();
}

// Queuing and controller switching are independent: a request equal to the head is not queued
// again, yet its override is still applied.
void AnimatorAnimationBridge_2D::AnimationStateChanged(Engine::Component&, const AnimationEventArgs& args) {
    if (!initialised_) return;
    // NONE is no animation: a mob that changes its override before it has a state (the
    // spitter's SHOOT) asks only for the controller switch below.
    if (args.State() != AnimationState::NONE && (queuedStates.empty() || queuedStates.front() != args.State()))
        Enqueue(args.State(), args.Priority());

    Engine::Animator* animator = myAnimator.Get();
    if (!animator || animationStateOverrideLookup.Empty()) return;
    const std::string* overrideState = args.OverrideState();
    const std::string_view replay = state == AnimationState::NONE ? std::string_view{} : AsString(state);
    if (overrideState) {
        // An override name without a mapping leaves the current controller in place; only a
        // missing override brings back the default.
        if (const auto* controller = animationStateOverrideLookup.Find(*overrideState))
            SwitchController(*animator, *controller, replay);
    } else {
        SwitchController(*animator, defaultController, replay);
    }
}

void AnimatorAnimationBridge_2D::Enqueue(AnimationState newState, int32_t newPriority) {
    // A request that never reaches the animator would otherwise keep the queue growing.
    if (queuedStates.size() >= MaxQueuedStates) DropHead();
    queuedStates.push_back(newState);
    queuedPriorities.EnqueueAndPromote(newPriority);
}

// The one place where requests leave, so that both queues lose their front entry together.
void AnimatorAnimationBridge_2D::DropHead() {
    if (queuedStates.empty()) return;
    queuedStates.erase(queuedStates.begin());
    queuedPriorities.Dequeue();
}

// Looks at the head alone, and each pass either waits, skips it or accepts it, so at most one
// request leaves per frame.
void AnimatorAnimationBridge_2D::Update() {
    if (!initialised_ || queuedStates.empty()) return;
    Engine::Animator* animator = myAnimator.Get();
    if (!animator) return;

    const AnimationState head = queuedStates.front();
    const int32_t headPriority = queuedPriorities.Peek();
    const std::string_view headName = AsString(head);
    // A state the animator lacks would never show, and every later request would wait behind
    // it: it is reported once and skipped.
    if (!animator->HasState(0, Engine::Animator::StringToHash(headName))) {
        if (missingStates_.First(headName))
            Engine::Console::Warning("Animator Animation Bridge (2D) skips AnimationState " + std::string(headName) +
                                     ": the animator on " + animator->Owner().Name() + " has no state of that name");
        DropHead();
        return;
    }
    const Engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);

    // Still moving into the state last asked for.
    if (state != AnimationState::NONE && !info.IsName(AsString(state)) && !info.IsName(headName)) return;

    // If the animator already shows the wanted state, it is not restarted; the request is just
    // recorded as current and removed.
    if (!info.IsName(headName)) {
        // With priority 10 showing at normalized time 0.4, a request of priority 5 waits; once the
        // time reaches 1.0 it plays. Equal or higher priority cuts in at once.
        if (headPriority < priority && info.normalizedTime < 1.0f) return;
        animator->Play(headName);
    }
    state = head;
    priority = headPriority;
    DropHead();
}

// Plays the recorded state again from the point it had reached, so the animation doesn't jump back
// to its start.
void AnimatorAnimationBridge_2D::Reset() {
    Engine::Animator* animator = myAnimator.Get();
    if (!animator || state == AnimationState::NONE) return;
    animator->Play(AsString(state), 0, animator->GetCurrentStateInfo(0).normalizedTime);
}

// Disabling the animator freezes the picture, while requests can still join the queue.
void AnimatorAnimationBridge_2D::HandleGamePaused() {
    if (Engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(false);
}

void AnimatorAnimationBridge_2D::HandleGameUnPaused() {
    if (Engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(true);
}

void AnimatorAnimationBridge_2D::Describe(Engine::TypeBuilder<AnimatorAnimationBridge_2D>& t) {
    t.Field("mappings", &AnimatorAnimationBridge_2D::mappings);
}

}  // namespace Stridekit
