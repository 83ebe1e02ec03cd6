/*
 * Feeds an animator's parameters from a mob's animation state, aim, velocity and facing, and
 * leaves the choice of animation to the animator's own state machine. Change events put states in
 * pending_, and Update moves at most one of them per call to the animator through HandOver, then
 * refreshes the continuous parameters. A respawn skips the queue and hands over IDLE directly.
 * Start must complete before events or updates have any effect.
 */
#include "character/animation/AnimatorAnimationBridge_3D.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

bool AnimatorAnimationBridge_3D::IsNonAimingState(AnimationState state) {
    return state == AnimationState::DEATH || state == AnimationState::GAME_OVER;
}

void AnimatorAnimationBridge_3D::Start() {
    if (!myCharacter.Find(*this)) {
        Engine::Console::Error("Animator Animation Bridge (3D) unable to find Character or Enemy reference");
        return;
    }
    Engine::Animator* animator = GetComponentInChildren<Engine::Animator>();
    if (!animator) {
        Engine::Console::Error("Animator Animation Bridge (3D) unable to find Engine Animator reference");
        return;
    }
    myAnimator = animator;
    defaultController = animator->RuntimeController();
    if (!animationStateOverrideLookup.Build(mappings, "Animator Animation Bridge (3D)")) return;
    // An aimer is looked for on any kind of mob, but the respawn event is subscribed to on a
    // Character alone.
    if (Engine::Component* mob = myCharacter.GetComponent()) {
        aimer_ = dynamic_cast<Engine::Component*>(mob->GetComponentInChildren<IProjectileAimer>());
        if (auto* character = dynamic_cast<Character*>(mob)) {
            character_ = character;
            respawnedId_ =
                character->Respawned.Add([this](Engine::Component&, const CharacterEventArgs&) { HandleRespawned(); });
        }
    }
    pending_.clear();
    // The queue is capped at this size, so it does not reallocate during play.
    pending_.reserve(MaxQueuedStates);
    state_ = previousState_ = AnimationState::NONE;
    myCharacter.Subscribe(
        [this](Engine::Component& sender, const AnimationEventArgs& args) { AnimationStateChanged(sender, args); });
    pauseLink_.Subscribe([this] { HandleGamePaused(); }, [this] { HandleGameUnPaused(); });
    initialised_ = true;
}

void AnimatorAnimationBridge_3D::OnDestroy() {
    myCharacter.Unsubscribe();
    pauseLink_.Unsubscribe();
    // The character may be gone before the bridge, in which case there is nothing to remove the
    // listener from. An id of 0 means that no listener was added.
    if (Character* character = character_.Get(); character && respawnedId_ != 0)
        character->Respawned.Remove(respawnedId_);
    respawnedId_ = 0;
}

IProjectileAimer* AnimatorAnimationBridge_3D::Aimer() const { return dynamic_cast<IProjectileAimer*>(aimer_.Get()); }

void AnimatorAnimationBridge_3D::AnimationStateChanged(Engine::Component&, const AnimationEventArgs& args) {
    if (!initialised_) return;
    if (ensureStatePlaysForOneFrame) {
        // Just a repeat of the newest entry is skipped: FALL, FALL is stored once, while FALL,
        // LAND, FALL keeps all three.
        if (pending_.empty() || pending_.back() != args.State()) {
            // At 32 waiting states the oldest is dropped, so the newest request is kept.
            if (pending_.size() >= MaxQueuedStates) pending_.erase(pending_.begin());
            pending_.push_back(args.State());
        }
    } else {
        // The animator reads the parameters once a frame: only the latest request counts.
        pending_.clear();
        pending_.push_back(args.State());
    }

    Engine::Animator* animator = myAnimator.Get();
    // Without mappings the controller is left alone, even when an override string is set.
    if (!animator || animationStateOverrideLookup.Empty()) return;
    // The state machine keeps its state and time across the swap; nothing is replayed by name.
    const std::string* overrideState = args.OverrideState();
    if (overrideState) {
        if (const auto* controller = animationStateOverrideLookup.Find(*overrideState))
            animator->SetRuntimeController(*controller);
    } else {
        animator->SetRuntimeController(defaultController);
    }
}

// The old state is saved before it is overwritten, so a change from FALL to LAND sends FALL as
// PreviousState and LAND as State. Clearing HasPlayed and the timer together makes the new state
// earn its full OneShotLength, and the frame number lets Update tell when the state has been
// shown.
void AnimatorAnimationBridge_3D::HandOver(AnimationState next) {
    previousState_ = state_;
    state_ = next;
    SetIntegerParameter("PreviousState", static_cast<int>(previousState_));
    SetIntegerParameter("State", static_cast<int>(state_));
    hasPlayed_ = false;
    SetBoolParameter("HasPlayed", false);
    timeInState_ = 0;
    handedOverFrame_ = GetWorld().GetTime().frameCount;
}

void AnimatorAnimationBridge_3D::HandleRespawned() {
    if (!initialised_) return;
    // Drops requests made before the respawn, which would otherwise replace IDLE in a later
    // Update.
    pending_.clear();
    HandOver(AnimationState::IDLE);
}

void AnimatorAnimationBridge_3D::Update() {
    if (!initialised_ || !myAnimator.Get()) return;
    IMob* mob = myCharacter.Get();
    if (!mob) return;

    if (!pending_.empty()) {
        // The animator shows parameters set in a frame during that same frame, after the game.
        const bool shown = handedOverFrame_ < GetWorld().GetTime().frameCount;
        // A state handed over in frame 100 blocks the next one for the rest of that frame and lets
        // it through in frame 101. Without ensureStatePlaysForOneFrame there is no such wait, and
        // pending_ holds one entry at most.
        if (!ensureStatePlaysForOneFrame || shown) {
            const AnimationState next = pending_.front();
            pending_.erase(pending_.begin());
            // A request for the state already shown is used up without a new handover, so its
            // timer and HasPlayed run on.
            if (next != state_) HandOver(next);
        }
    }
    // The animator shows this frame's state after the game's step: it counts as shown for it.
    timeInState_ += TimeManager::FrameTime();
    // The timer includes the frame of the handover. At 0.1 seconds a frame it reads 0.1, 0.2 and
    // 0.3, so HasPlayed is set in the third Update, and just once per handover.
    if (!hasPlayed_ && state_ != AnimationState::NONE && timeInState_ >= OneShotLength) {
        hasPlayed_ = true;
        SetBoolParameter("HasPlayed", true);
    }

    if (!IsNonAimingState(state_)) {
        // Without an aimer the aim is level and points to the side faced, such as (-1, 0) for a
        // facing of -1.
        Engine::Vec2 aim(static_cast<float>(mob->LastFacedDirection()), 0);
        if (IProjectileAimer* aimer = Aimer()) aim = aimer->GetAimDirection(*mob);
        SetFloatParameter("GunPositionX", aim.x);
        SetFloatParameter("GunPositionY", aim.y);
    }
    // Velocity and facing are sent in every state, including those in which the aim is held.
    const Engine::Vec2 velocity = mob->Velocity();
    SetFloatParameter("VelocityX", velocity.x);
    SetFloatParameter("VelocityY", velocity.y);
    SetIntegerParameter("FacingDirection", mob->LastFacedDirection());
}

// A name the animator lacks is passed over without a log message, so a misspelt parameter shows up
// just as a value that does not change. The integer and boolean setters work the same way.
void AnimatorAnimationBridge_3D::SetFloatParameter(const char* name, float value) {
    Engine::Animator* animator = myAnimator.Get();
    if (animator && animator->HasParameter(name)) animator->SetFloat(name, value);
}

void AnimatorAnimationBridge_3D::SetIntegerParameter(const char* name, int value) {
    Engine::Animator* animator = myAnimator.Get();
    if (animator && animator->HasParameter(name)) animator->SetInteger(name, value);
}

void AnimatorAnimationBridge_3D::SetBoolParameter(const char* name, bool value) {
    Engine::Animator* animator = myAnimator.Get();
    if (animator && animator->HasParameter(name)) animator->SetBool(name, value);
}

// Switches off the animator alone; pending states and the time in the current state are not reset.
void AnimatorAnimationBridge_3D::HandleGamePaused() {
    if (Engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(false);
}

void AnimatorAnimationBridge_3D::HandleGameUnPaused() {
    if (Engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(true);
}

void AnimatorAnimationBridge_3D::Describe(Engine::TypeBuilder<AnimatorAnimationBridge_3D>& t) {
    t.Field("mappings", &AnimatorAnimationBridge_3D::mappings)
        .Field("ensureStatePlaysForOneFrame", &AnimatorAnimationBridge_3D::ensureStatePlaysForOneFrame);
}

}  // namespace Stridekit
