/*
 * Plays a mob's animation changes as named animator states, with separate names for chosen pairs
 * of old and new state. The change handler resolves the name, queues it with its priority and
 * picks the controller for the override string. Update takes at most one entry from the queue per
 * call, and plays it or drops it. Both stay idle until Start has found the mob and the animator
 * and built the controller lookup.
 */
#include "character/animation/AnimatorAnimationBridge_2DWithTransitions.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void AnimatorAnimationBridge_2DWithTransitions::Start() {
    if (!myCharacter.Find(*this)) {
        Engine::Console::Error("Animator Animation Bridge (2D) unable to find Character or Enemy reference");
        return;
    }
    Engine::Animator* animator = GetComponentInChildren<Engine::Animator>();
    if (!animator) {
        Engine::Console::Error("Platform Animator unable to find Engine Animator reference");
        return;
    }
    // From here on the animator is known, but the bridge is not live yet: a failed Build returns
    // before the subscriptions and leaves initialised_ false.
    myAnimator = animator;
    defaultController = animator->RuntimeController();
    if (!animationStateOverrideLookup.Build(mappings, "Animator Animation Bridge (2D) with transitions")) return;

    queue_.Clear();
    state = "NONE";
    priority = -1;
    myCharacter.Subscribe(
        [this](Engine::Component& sender, const AnimationEventArgs& args) { AnimationStateChanged(sender, args); });
    pauseLink_.Subscribe([this] { HandleGamePaused(); }, [this] { HandleGameUnPaused(); });
    initialised_ = true;
}

void AnimatorAnimationBridge_2DWithTransitions::OnDestroy() {
    myCharacter.Unsubscribe();
    pauseLink_.Unsubscribe();
}

// Searches the list in order and needs both ends of the change to match. A listed pair needs an
// animator state of the joined name: if FALL_TO_LAND is missing there, Update drops the request
// and does not fall back on LAND.
std::string AnimatorAnimationBridge_2DWithTransitions::GetNewStateString(const AnimationEventArgs& args) const {
    for (const AnimationTransitionMapping& t : transitions) {
        if (t.previousState == args.PreviousState() && t.newState == args.State()) {
            std::string name(AsString(t.previousState));
            name += "_TO_";
            name += AsString(t.newState);
            return name;
        }
    }
    return std::string(AsString(args.State()));
}

void AnimatorAnimationBridge_2DWithTransitions::AnimationStateChanged(Engine::Component&,
                                                                      const AnimationEventArgs& args) {
    if (!initialised_) return;
    if (queue_.Empty() || queue_.HeadName() != AsString(args.State()))
        queue_.Enqueue(GetNewStateString(args), args.Priority());

    Engine::Animator* animator = myAnimator.Get();
    if (!animator) return;
    const std::string* overrideState = args.OverrideState();
    const Engine::RuntimeAnimatorControllerRef* controller =
        overrideState ? animationStateOverrideLookup.Find(*overrideState) : &defaultController;
    // An unmapped override string keeps the controller that is in use, though the request has
    // already been queued.
    if (!controller) return;
    // "NONE" marks that nothing has been played yet and is not a state to replay, so an empty name
    // is passed in that case.
    SwitchController(*animator, *controller, state != "NONE" ? std::string_view(state) : std::string_view{});
}

void AnimatorAnimationBridge_2DWithTransitions::Update() {
    if (!initialised_ || queue_.Empty()) return;
    Engine::Animator* animator = myAnimator.Get();
    if (!animator) return;

    const Engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    // The state played last must show up in the animator before the next entry is looked at; until
    // then the queue is left as it is.
    if (state != "NONE" && !info.IsName(state)) return;
    const std::string& head = queue_.HeadName();
    if (!animator->HasState(0, Engine::Animator::StringToHash(head))) {
        // It would never show and would hold back every later request.
        if (missingStates_.First(head))
            Engine::Console::Warning("Animator Animation Bridge (2D) skips the state " + head + ": the animator on " +
                                     animator->Owner().Name() + " has no state of that name");
        queue_.Dequeue();
        // The entry behind a dropped one waits for the next Update.
        return;
    }
    // A lower priority is held back just while a one-shot animation is still running. With
    // priority 8 playing at normalized time 0.4, a request of 3 waits if the animation is a
    // one-shot and plays at once if it loops.
    if (queue_.HeadPriority() < priority && info.normalizedTime < 1.0f && !info.loop) return;
    animator->Play(head);
    // The priority must be read while the entry is still at the head; Dequeue on the next line
    // removes it and returns its name.
    priority = queue_.HeadPriority();
    state = queue_.Dequeue();
}

void AnimatorAnimationBridge_2DWithTransitions::Reset() {
    Engine::Animator* animator = myAnimator.Get();
    if (!animator || state == "NONE") return;
    // Passing the current normalized time keeps the animation's progress, so the replay causes no
    // restart.
    animator->Play(state, 0, animator->GetCurrentStateInfo(0).normalizedTime);
}

// Pausing switches off the animator alone; the queue, the state and its priority are kept for the
// time after the pause.
void AnimatorAnimationBridge_2DWithTransitions::HandleGamePaused() {
    if (Engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(false);
}

void AnimatorAnimationBridge_2DWithTransitions::HandleGameUnPaused() {
    if (Engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(true);
}

void AnimatorAnimationBridge_2DWithTransitions::Describe(
    Engine::TypeBuilder<AnimatorAnimationBridge_2DWithTransitions>& t) {
    t.Field("mappings", &AnimatorAnimationBridge_2DWithTransitions::mappings)
        .Field("transitions", &AnimatorAnimationBridge_2DWithTransitions::transitions);
}

}  // namespace Stridekit
