/*
 * Ties scene objects to the unlocked state of one ending, and lets a scene switch an ending off.
 * The base class subscribes to the progression service and turns each report into one condition,
 * which the derived kinds apply to their object or pass to bound calls. DisableEnding stands apart
 * and acts on the arena service or the run director.
 */
#include "world/progress/OnEndingUnlock.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/endings/EndingData.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"

namespace Brem {

void OnEndingUnlock::Describe(Engine::TypeBuilder<OnEndingUnlock>& t) {
    t.Field("unlockWithEnding", &OnEndingUnlock::unlockWithEnding).Field("reverse", &OnEndingUnlock::reverse);
}

void OnEndingUnlock::Awake() {
    progression = Core::Get<Services::IProgressionService>();
    // Each instance keeps its own reference, so OnDestroy unsubscribes from the service it
    // subscribed to even if a later Awake has replaced the shared one.
    service_ = progression;
    loaded_ = service_->AddOnProgressionLoaded([this] { Refresh(); });
    unlockedToken_ = service_->AddOnEndingUnlocked([this](const EndingData& e) { OnNewEndingUnlocked(e); });
    Refresh();
}

void OnEndingUnlock::OnDestroy() {
    if (!service_) return;
    service_->RemoveOnProgressionLoaded(loaded_);
    service_->RemoveOnEndingUnlocked(unlockedToken_);
}

bool OnEndingUnlock::GetActiveCondition(bool initialCondition) const {
    if (unlockWithEnding == EndingTypes::None) return false;
    // The inequality works as an exclusive or: an unlocked ending gives true, or false with
    // `reverse`.
    return initialCondition != reverse;
}

void OnEndingUnlock::Refresh() {
    unlocked = service_ && service_->IsEndingUnlocked(unlockWithEnding);
    OnUnlockedCondition(GetActiveCondition(unlocked));
}

void OnEndingUnlock::OnNewEndingUnlocked(const EndingData& ending) {
    // Without this return, a different ending unlocked later would set `unlocked` back to false.
    if (unlocked) return;
    unlocked = ending.endingType == unlockWithEnding;
    OnUnlockedCondition(GetActiveCondition(unlocked));
}

void ActiveObjectOnEndingUnlock::Describe(Engine::TypeBuilder<ActiveObjectOnEndingUnlock>& t) {
    t.Field("requirements", &ActiveObjectOnEndingUnlock::requirements);
}

// The requirements are checked only when a condition is reported and holds; a change in them alone
// does not update the object.
void ActiveObjectOnEndingUnlock::OnUnlockedCondition(bool active) { Owner().SetActive(active && requirements.Check()); }

void EventOnEndingUnlock::Describe(Engine::TypeBuilder<EventOnEndingUnlock>& t) {
    t.Field("onEndingUnlocked", &EventOnEndingUnlock::onEndingUnlocked);
}

void DisableEnding::Describe(Engine::TypeBuilder<DisableEnding>& t) {
    t.Field("endingType", &DisableEnding::endingType);
}

void DisableEnding::Disable() {
    if (triggered) return;
    // Set before acting, so repeated activations cannot add the same ending to the director's list
    // again.
    triggered = true;
    if (endingType == EndingTypes::HundredMinionsMassacre) {
        if (auto arena = Core::Get<GameplayArenaZoneService>()) arena->SetEnableMassacreEnding(false);
        return;
    }
    if (GameplayDirector* director = GameplayDirector::Instance()) director->disabledEndings.push_back(endingType);
}

}  // namespace Brem
