/*
 * Runs the opening of a run: it plays the cinematic on request, lets a key skip it when its text
 * was read before, and loads an ending if the player idles too long. Awake subscribes to the
 * opening request, Start decides whether skipping is allowed, and Update watches for the key only
 * while the component stays enabled. The idle timer is a tween sequence started by the opening
 * request. Each way of ending the timer goes through CancelEndingCounter, directly or by way of
 * DisableComponent.
 */
#include "presentation/runstart/InitialCinematicReferences.hpp"

#include <functional>

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "run/endings/EndingData.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"
#include "services/util/Chronometer.hpp"

namespace Brem {

using namespace Services;

namespace {
// The hand-over delay of the idle ending, as for any ending reached in play.
constexpr float IdleEndingDelay = 0.5f;
}  // namespace

void InitialCinematicReferences::Describe(Engine::TypeBuilder<InitialCinematicReferences>& t) {
    t.Field("kingdomAmbient", &InitialCinematicReferences::kingdomAmbient)
        .Field("fullBed", &InitialCinematicReferences::fullBed)
        .Field("triggerEndingPast", &InitialCinematicReferences::triggerEndingPast)
        .Field("timeBeforeSkip", &InitialCinematicReferences::timeBeforeSkip);
}

void InitialCinematicReferences::Awake() {
    input_ = Core::Get<IInputService>();
    session_ = Core::Get<ISessionService>();
    events_ = Core::Get<IEventService>();
    initialCinematic_ = Engine::Handle<CinematicManager>(GetComponent<CinematicManager>());
    // The callback holds a handle instead of a raw pointer, so it does nothing if the component is
    // gone when the event arrives.
    Engine::Handle<InitialCinematicReferences> self(this);
    events_->Subscribe<E_TriggerInitialCinematic>(&Owner(), std::function<void()>([self] {
        if (auto* r = self.Get()) r->OnTriggerInitialCinematic();
    }));
    chronometer_ = std::make_shared<Chronometer>(false, true);
}

void InitialCinematicReferences::Start() {
    // The lookup key is the ending unlocked in the last run, so the same player may be able to
    // skip after one ending and not after another.
    const EndingTypes last = Core::Get<IProgressionService>()->EndingUnlockedInLastRun().endingType;
    skipByKey_ = session_ && session_->IsInitialTextReaded(last);
    if (!skipByKey_) {
        // The text is new to the player: nothing skips the wake-up in this run, the skip button
        // (which a key reaches through the selection) included.
        if (CinematicManager* cinematic = initialCinematic_.Get()) cinematic->skippable = false;
        DisableComponent();
        return;
    }
    // The flag keeps E_WaitingInput from being subscribed twice if Start runs again.
    if (listeningForWait_) return;
    listeningForWait_ = true;
    Engine::Handle<InitialCinematicReferences> self(this);
    events_->Subscribe<E_WaitingInput>(&Owner(), std::function<void()>([self] {
        if (auto* r = self.Get()) r->DisableComponent();
    }));
}

void InitialCinematicReferences::Update() {
    // Keys pressed before the threshold are dropped, not remembered: with 0.3, a press at 0.2
    // seconds does nothing and a new one is needed later.
    if (!chronometer_ || !chronometer_->Passed(timeBeforeSkip)) return;
    if (!input_ || !input_->AnyDown()) return;
    // The event must go out first, because DisableComponent clears events_.
    if (events_) events_->Trigger<E_SkipCinematic>();
    DisableComponent();
}

// Uses neither session_ nor events_, so it still works after Start has called DisableComponent for
// an unread text.
void InitialCinematicReferences::OnTriggerInitialCinematic() {
    if (Engine::Collider2D* ambient = kingdomAmbient.Get()) ambient->SetEnabled(false);
    if (Engine::SceneObject* bed = fullBed.Get()) bed->SetActive(true);
    if (CinematicManager* cinematic = initialCinematic_.Get()) cinematic->Play();
    // One idle timer at a time: a second opening starts it again.
    triggerEndingSequence_.Kill();
    triggerEndingSequence_ = Engine::Tweens::NewSequence().InsertCallback(
        triggerEndingPast, [] { GameplayDirector::LoadEnding(EndingTypes::TakeTheDayOff, IdleEndingDelay); });
}

void InitialCinematicReferences::CancelEndingCounter() {
    triggerEndingSequence_.Kill();
    triggerEndingSequence_ = {};
}

// Disabling stops Update, and with it key skipping. Repeated calls are expected, since a key,
// E_WaitingInput and the scene can each get here.
void InitialCinematicReferences::DisableComponent() {
    CancelEndingCounter();
    session_ = nullptr;
    events_ = nullptr;
    SetEnabled(false);
}

// The sequence's callback does not refer to this component, so a timer left running could still
// load the ending after the component is destroyed.
void InitialCinematicReferences::OnDestroy() { CancelEndingCounter(); }

}  // namespace Brem
