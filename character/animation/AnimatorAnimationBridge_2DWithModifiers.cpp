/*
 * Turns a mob's animation changes into named animator states and plays them through a priority
 * queue. A change event queues a name built from the state, the aim and the side faced, and may
 * swap the animator's controller. Update later plays the head of the queue, once the animator
 * shows the state played before and the priorities allow it. Update also polls the aim and sends
 * the last event through the same handler when the aim class changes. The change handler and
 * Update do nothing until Start has run to its end.
 */
#include "character/animation/AnimatorAnimationBridge_2DWithModifiers.hpp"

#include <algorithm>

#include "character/core/Character.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {
bool Contains(const std::vector<AnimationState>& list, AnimationState state) {
    return std::find(list.begin(), list.end(), state) != list.end();
}
}  // namespace

// Each early return leaves initialised_ false and comes before the subscriptions, so a bridge that
// failed to start stays inert.
void AnimatorAnimationBridge_2DWithModifiers::Start() {
    if (!myCharacter.Find(*this)) {
        Engine::Console::Error("Animator Animation Bridge (2D) unable to find Character or Enemy reference");
        return;
    }
    // The aim is tracked just for a Character with at least one aim list filled. Otherwise
    // character_ and aimer_ stay empty, Aimer() returns null and the aim polling in Update is
    // skipped.
    if (auto* character = dynamic_cast<Character*>(myCharacter.Get());
        character && (!statesWithAimUpModifer.empty() || !statesWithAimDownModifer.empty())) {
        character_ = character;
        auto* aimer = character->GetComponentInChildren<IProjectileAimer>();
        // The handle holds a Component, so the interface pointer is cast across here and cast back
        // in Aimer(). A null aimer stays null through the cast.
        aimer_ = dynamic_cast<Engine::Component*>(aimer);
        if (!aimer) Engine::Console::Warning("Can't use UP or DOWN modifiers as no aimer could be found");
    }
    Engine::Animator* animator = GetComponentInChildren<Engine::Animator>();
    if (!animator) {
        Engine::Console::Error("Platform Animator unable to find Engine Animator reference");
        return;
    }
    myAnimator = animator;
    defaultController = animator->RuntimeController();
    if (!animationStateOverrideLookup.Build(mappings, "Animator Animation Bridge (2D) with modifiers")) return;

    queue_.Clear();
    state = "NONE";
    priority = -1;
    // Taken before the first Update, so an aim that is already up or down at the start does not
    // count as a change.
    previousAimClass_ = AimClass();
    myCharacter.Subscribe(
        [this](Engine::Component& sender, const AnimationEventArgs& args) { AnimationStateChanged(sender, args); });
    pauseLink_.Subscribe([this] { HandleGamePaused(); }, [this] { HandleGameUnPaused(); });
    initialised_ = true;
}

void AnimatorAnimationBridge_2DWithModifiers::OnDestroy() {
    myCharacter.Unsubscribe();
    pauseLink_.Unsubscribe();
}

// A non-null result also means that character_ is alive; AimClass and Update rely on this when
// they dereference character_ without a test of their own.
IProjectileAimer* AnimatorAnimationBridge_2DWithModifiers::Aimer() const {
    return character_.Get() ? dynamic_cast<IProjectileAimer*>(aimer_.Get()) : nullptr;
}

// With the threshold at 0.33, a y of 0.5 gives 1, 0.2 gives 0 and -0.33 gives -1, as both bounds
// are inclusive.
int AnimatorAnimationBridge_2DWithModifiers::AimClass() const {
    IProjectileAimer* aimer = Aimer();
    if (!aimer) return 0;
    const float y = aimer->GetAimDirection(*character_.Get()).y;
    if (y >= AimThreshold) return 1;
    if (y <= -AimThreshold) return -1;
    return 0;
}

// The aim suffix goes on before the side suffix, and animator states must be named in that order.
// A state in the up list alone gets "_UP" when aimed up but keeps its plain name when aimed down.
// A missing mob, or a facing other than 1, gives "_LEFT".
std::string AnimatorAnimationBridge_2DWithModifiers::GetNewStateString(const AnimationEventArgs& args) const {
    const AnimationState s = args.State();
    std::string name(AsString(s));
    if (Aimer()) {
        const int aim = AimClass();
        if (aim == 1 && Contains(statesWithAimUpModifer, s)) name += "_UP";
        else if (aim == -1 && Contains(statesWithAimDownModifer, s)) name += "_DOWN";
    }
    if (Contains(statesWithLeftRightModifer, s)) {
        const IMob* mob = myCharacter.Get();
        name += (mob && mob->LastFacedDirection() == 1) ? "_RIGHT" : "_LEFT";
    }
    return name;
}

void AnimatorAnimationBridge_2DWithModifiers::AnimationStateChanged(Engine::Component&,
                                                                    const AnimationEventArgs& args) {
    if (!initialised_) return;
    // Update passes lastArgs_ itself when the aim changes; its values are already in place then,
    // so the copy is skipped.
    if (&args != &lastArgs_)
        lastArgs_.UpdateAnimationEventArgs(args.State(), args.PreviousState(), args.OverrideState(), args.Priority());

    // The name is built when the request arrives, so its suffixes show the aim and side at that
    // moment, not those at the time it is played.
    if (queue_.Empty() || queue_.HeadName() != AsString(args.State()))
        queue_.Enqueue(GetNewStateString(args), args.Priority());

    Engine::Animator* animator = myAnimator.Get();
    if (!animator) return;
    const std::string* overrideState = args.OverrideState();
    const Engine::RuntimeAnimatorControllerRef* controller = nullptr;
    if (overrideState) controller = animationStateOverrideLookup.Find(*overrideState);
    else controller = &defaultController;
    // An override string without a mapping leaves the current controller in place; the request
    // queued above still stands.
    if (!controller) return;
    const bool replay = state != "NONE";
    SwitchController(*animator, *controller, replay ? std::string_view(state) : std::string_view{});
    if (replay) playedThisFrame_ = true;
}

void AnimatorAnimationBridge_2DWithModifiers::Update() {
    if (!initialised_) return;
    Engine::Animator* animator = myAnimator.Get();
    if (!animator) return;
    playedThisFrame_ = false;

    if (!queue_.Empty()) {
        const Engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
        // After a Play, the next request waits until the animator reports that state as current,
        // so one request cannot replace another before it has shown up.
        if (state == "NONE" || info.IsName(state)) {
            const std::string& head = queue_.HeadName();
            if (!animator->HasState(0, Engine::Animator::StringToHash(head))) {
                // It would never show and would hold back every later request.
                if (missingStates_.First(head))
                    Engine::Console::Warning("Animator Animation Bridge (2D) skips the state " + head +
                                             ": the animator on " + animator->Owner().Name() +
                                             " has no state of that name");
                queue_.Dequeue();
            } else if (!(queue_.HeadPriority() < priority && info.normalizedTime < 1.0f)) {
                animator->Play(head);
                // Read before Dequeue, which removes the entry this priority belongs to.
                priority = queue_.HeadPriority();
                state = queue_.Dequeue();
            }
        }
    }

    if (Aimer()) {
        const int aim = AimClass();
        if (aim != previousAimClass_) {
            previousAimClass_ = aim;
            if (!playedThisFrame_) {
                const Character* character = character_.Get();
                // The replay asks for the character's present state with priority 0, so it waits
                // behind a higher-priority animation that has not finished.
                lastArgs_.UpdateAnimationEventArgs(character->GetAnimationState(), lastArgs_.PreviousState(),
                                                   character->OverrideState(), 0);
                AnimationStateChanged(*this, lastArgs_);
            }
        }
    }
}

void AnimatorAnimationBridge_2DWithModifiers::Reset() {
    Engine::Animator* animator = myAnimator.Get();
    if (!animator || state == "NONE") return;
    // Plays the last state again from the point the animator has reached, so an animation at 0.6
    // goes on from 0.6 instead of starting over.
    animator->Play(state, 0, animator->GetCurrentStateInfo(0).normalizedTime);
}

void AnimatorAnimationBridge_2DWithModifiers::HandleGamePaused() {
    if (Engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(false);
}

void AnimatorAnimationBridge_2DWithModifiers::HandleGameUnPaused() {
    if (Engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(true);
}

void AnimatorAnimationBridge_2DWithModifiers::Describe(
    Engine::TypeBuilder<AnimatorAnimationBridge_2DWithModifiers>& t) {
    // The field names are registered as strings, so renaming a member leaves its key as it was
    // until the string is changed too.
    t.Field("mappings", &AnimatorAnimationBridge_2DWithModifiers::mappings)
        .Field("statesWithAimUpModifer", &AnimatorAnimationBridge_2DWithModifiers::statesWithAimUpModifer)
        .Field("statesWithAimDownModifer", &AnimatorAnimationBridge_2DWithModifiers::statesWithAimDownModifer)
        .Field("statesWithLeftRightModifer", &AnimatorAnimationBridge_2DWithModifiers::statesWithLeftRightModifer);
}

}  // namespace Stridekit
