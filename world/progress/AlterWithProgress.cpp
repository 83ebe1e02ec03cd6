/*
 * Switches scene objects on or off, or swaps a sprite, according to endings, milestones, picked
 * items, requirement lists and the progression value. Some components decide once; others
 * subscribe and decide again at each change. The requirement classes share one base: Initialize
 * builds the collection once, Alter evaluates it and sets the object's state, and the derived
 * classes add further occasions to call Alter. Subscriptions that return a token are removed in
 * OnDestroy, while event subscriptions are made in the owner's name.
 */
#include "world/progress/AlterWithProgress.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/RunEvents.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

using Services::IProgressionService;

bool ActiveFor(ProgressAlterationType type, bool condition) {
    // Only HideIfTrue inverts: a condition that holds gives false for it and true for any other
    // type.
    return type == ProgressAlterationType::HideIfTrue ? !condition : condition;
}

// ---------------------------------------------------------------- ending, sprite, milestone, item

void AlterWithEnding::Describe(Engine::TypeBuilder<AlterWithEnding>& t) {
    t.Field("alterationType", &AlterWithEnding::alterationType).Field("endingType", &AlterWithEnding::endingType);
}

void AlterWithEnding::Start() {
    // A disabled component leaves the object in the state the scene gave it.
    if (!Enabled()) return;
    if (alterationType == ProgressAlterationType::DestroyIfTrue) {
        GetWorld().Destroy(&Owner());
        return;
    }
    const bool unlocked = Core::Get<IProgressionService>()->IsEndingUnlocked(endingType);
    Owner().SetActive(ActiveFor(alterationType, unlocked));
}

void AlterSpriteWithBomb::Describe(Engine::TypeBuilder<AlterSpriteWithBomb>& t) {
    t.Field("spriteRenderer", &AlterSpriteWithBomb::spriteRenderer)
        .Field("endingToAlter", &AlterSpriteWithBomb::endingToAlter)
        .Field("alteredSprite", &AlterSpriteWithBomb::alteredSprite);
}

void AlterSpriteWithBomb::Awake() {
    // Checked once, in Awake: an ending unlocked later does not change the sprite in this scene.
    if (!Core::Get<IProgressionService>()->IsEndingUnlocked(endingToAlter)) return;
    if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->sprite = alteredSprite;
}

void AlterWithMilestone::Describe(Engine::TypeBuilder<AlterWithMilestone>& t) {
    t.Field("alterationType", &AlterWithMilestone::alterationType)
        .Field("milestoneType", &AlterWithMilestone::milestoneType)
        .Field("preventMilestoneEvent", &AlterWithMilestone::preventMilestoneEvent);
}

bool AlterWithMilestone::Alter() {
    const bool active = ActiveFor(alterationType, Core::Get<IProgressionService>()->IsMilestoneUnlocked(milestoneType));
    Owner().SetActive(active);
    // Start uses the returned state to decide whether the object still has to wait for its
    // milestone.
    return active;
}

void AlterWithMilestone::Start() {
    if (!Enabled()) return;
    // Only a hidden object waits for its milestone: one left shown (a HideIfTrue whose milestone is
    // not achieved yet among them) stays as it is for the scene.
    if (Alter() || preventMilestoneEvent) return;
    Services::Events::Subscribe<E_MilestoneAchieved>(&Owner(), [this](const E_MilestoneAchieved& e) {
        // Alter asks the service again and takes nothing from the event, so the milestone must
        // already count as unlocked when the event is sent.
        if (e.milestone == milestoneType) Alter();
    });
}

void AlterWithItemPickedInLastRun::Describe(Engine::TypeBuilder<AlterWithItemPickedInLastRun>& t) {
    t.Field("alterationType", &AlterWithItemPickedInLastRun::alterationType)
        .Field("item", &AlterWithItemPickedInLastRun::item);
}

void AlterWithItemPickedInLastRun::Awake() {
    Services::Events::Subscribe<Services::E_SetItemPicked>(&Owner(), [this](const Services::E_SetItemPicked& e) {
        // Reverses the state given in Start: a DisplayIfTrue object appears when its item is
        // picked, a HideIfTrue object disappears. Other items change nothing.
        if (e.item == item) Owner().SetActive(alterationType == ProgressAlterationType::DisplayIfTrue);
    });
}

// Until the event arrives the item counts as not picked, so HideIfTrue starts shown and the other
// types start hidden.
void AlterWithItemPickedInLastRun::Start() { Owner().SetActive(alterationType == ProgressAlterationType::HideIfTrue); }

// ---------------------------------------------------------------- requirement lists

void AlterWithRestrictions::Describe(Engine::TypeBuilder<AlterWithRestrictions>& t) {
    t.Field("restrictions", &AlterWithRestrictions::restrictions)
        .Field("alterationType", &AlterWithRestrictions::alterationType)
        .Field("debug", &AlterWithRestrictions::debug)
        .Field("checkRepeatedly", &AlterWithRestrictions::checkRepeatedly);
}

void AlterWithRestrictions::Initialize() {
    // Both Awake and each Alter come through here; the guard keeps the first collection, so
    // restrictions edited afterwards are not read.
    if (initialized) return;
    requirements = TriggerRequirementCollection(restrictions, debug);
    initialized = true;
}

bool AlterWithRestrictions::Alter() {
    Initialize();
    if (debug) Engine::Console::Info("Altering " + Owner().Name());
    // The requirements are evaluated anew at each call, which is why the derived classes need only
    // call Alter when something may have changed.
    bool result = requirements.Check();
    if (alterationType == ProgressAlterationType::HideIfTrue) result = !result;
    Owner().SetActive(result);
    return result;
}

void AlterWithRestrictions::Awake() {
    // When InitializeOnAwake answers false, the collection is built by the first Alter instead.
    if (InitializeOnAwake()) Initialize();
}

void AlterWithRestrictions::Start() {
    Alter();
    // The interval is also the first delay, as the check above has just run: 0.5 repeats at 0.5,
    // 1.0 and so on after Start. Zero or less means no repetition. The method is given by name, so
    // renaming Alter must include this string.
    if (checkRepeatedly > 0) InvokeRepeating("Alter", checkRepeatedly, checkRepeatedly);
}

void AlterWithRestrictionsInEachScene::Awake() {
    AlterWithRestrictions::Awake();
    service_ = Core::Get<Services::ISceneService>();
    // The callback captures a bare `this`, so OnDestroy has to remove it before the object is
    // gone. The scene data is ignored, since the requirements do their own reading.
    token_ = service_->AddOnSceneChanged([this](Services::SceneData) { Alter(); });
}

void AlterWithRestrictionsInEachScene::OnDestroy() {
    // The service is null if Awake did not run, and then there is no subscription to remove.
    if (service_) service_->RemoveOnSceneChanged(token_);
}

void AlterWithRestrictionsOnLanguageChanged::Awake() {
    AlterWithRestrictions::Awake();
    service_ = Core::Get<Services::ILocalizationService>();
    // The object's state is decided again at each language change, in addition to the check in
    // Start.
    token_ = service_->AddOnLocalizeEvent([this] { Alter(); });
}

void AlterWithRestrictionsOnLanguageChanged::OnDestroy() {
    if (service_) service_->RemoveOnLocalizeEvent(token_);
}

void AlterWithRestrictionsOnProgressionValueChanged::Awake() {
    AlterWithRestrictions::Awake();
    service_ = Core::Get<IProgressionService>();
    // The new value is not passed on: Alter evaluates the whole requirement list, whichever value
    // changed.
    token_ = service_->AddOnProgressionValueChanged([this](int) { Alter(); });
}

void AlterWithRestrictionsOnProgressionValueChanged::OnDestroy() {
    if (service_) service_->RemoveOnProgressionValueChanged(token_);
}

void AlterWithEvent::Describe(Engine::TypeBuilder<AlterWithEvent>& t) {
    t.Field("eventType", &AlterWithEvent::eventType);
}

void AlterWithEvent::Awake() {
    AlterWithRestrictions::Awake();
    // Without an event type the base class still makes its check in Start and any repeated ones;
    // only the event is missing.
    if (!eventType) {
        Engine::Console::Warning(Owner().Name() + ": AlterWithEvent without an event type follows no event");
        return;
    }
    Core::Get<Services::IEventService>()->Subscribe(&Owner(), eventType->GetEventType(), [this] { Alter(); });
}

// ---------------------------------------------------------------- progression value

void PercentUnlocker::Describe(Engine::TypeBuilder<PercentUnlocker>& t) {
    t.Field("unlockAt", &PercentUnlocker::unlockAt)
        .Field("showIfMoreThanEqualsValue", &PercentUnlocker::showIfMoreThanEqualsValue);
}

void PercentUnlocker::CheckAvailability(int value) {
    // The two modes are exact opposites at the limit. With unlockAt 50, a value of 50 shows the
    // object in the first mode and hides it in the second, where 49 is the last value shown.
    Owner().SetActive(showIfMoreThanEqualsValue ? value >= unlockAt : value < unlockAt);
}

void PercentUnlocker::Start() {
    service_ = Core::Get<IProgressionService>();
    // The subscription lasts until OnDestroy, not until the object is hidden, so a later value can
    // show it again.
    token_ = service_->AddOnProgressionValueChanged([this](int value) { CheckAvailability(value); });
    // The event reports only changes, so the current value has to be applied once by hand.
    CheckAvailability(service_->ProgressionValue());
}

void PercentUnlocker::OnDestroy() {
    if (service_) service_->RemoveOnProgressionValueChanged(token_);
}

}  // namespace Brem
