/*
 * Numbers the save slots found under the panel and marks the one after them as never saving. Start
 * runs LoadSlots, which hands each child slot its index and lets the slot fill itself, and also
 * decides whether the tool button is visible. The save service taken in Awake is what later calls
 * use to mark slots.
 */
#include "menus/frontend/SavePanelController.hpp"

#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "menus/frontend/SaveSlotController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

void SavePanelController::Describe(Engine::TypeBuilder<SavePanelController>& t) {
    t.Field("slotPrefab", &SavePanelController::slotPrefab)
        .Field("slotWithoutSave", &SavePanelController::slotWithoutSave)
        .Field("heroToolButton", &SavePanelController::heroToolButton);
}

void SavePanelController::Awake() { saveService_ = Core::Get<Services::ISaveSlotService>(); }

void SavePanelController::Start() { LoadSlots(); }

void SavePanelController::LoadSlots() {
    // The panel's own slots, in the order of the hierarchy (the extra slot sits elsewhere).
    std::vector<SaveSlotController*> slots;
    // Looks at direct children only, and skips those without a slot component so that they do not
    // use up a number.
    for (Engine::Transform* child : Owner().GetTransform().Children())
        if (auto* slot = child->Owner().GetComponent<SaveSlotController>()) slots.push_back(slot);
    bool anyWithAllEndings = false;
    for (size_t i = 0; i < slots.size(); ++i) {
        // Numbers start at 0: three slots get 0, 1 and 2, and the extra slot then gets 3.
        slots[i]->Setup(static_cast<int>(i));
        // Once one slot has all endings the flag stays true, so the tool button is shown whichever
        // slot it was.
        anyWithAllEndings = anyWithAllEndings || slots[i]->HasAllEndings();
        if (Engine::SceneObject* tool = heroToolButton.Get()) tool->SetActive(anyWithAllEndings);
    }
    // The loop sets the button only when there is a slot, so an empty panel has to hide it here.
    if (slots.empty())
        if (Engine::SceneObject* tool = heroToolButton.Get()) tool->SetActive(false);
    SetSlotNotSaveable(static_cast<int>(slots.size()));
}

void SavePanelController::SetSlotNotSaveable(int lastSlot) {
    if (SaveSlotController* extra = slotWithoutSave.Get()) extra->Setup(lastSlot);
    saveService_->AddNotSaveableSlot(lastSlot);
}

void SavePanelController::MakeAllSlotsNotSaveable() {
    // The callback shares ownership of the service and does not touch the panel, so it can finish
    // after the panel is gone.
    std::shared_ptr<Services::ISaveSlotService> service = saveService_;
    service->GetMaxSlots()
        .Then([service](int max) {
            for (int n = 0; n < max; ++n) service->AddNotSaveableSlot(n);
        })
        .Catch([](const std::exception_ptr& error) {
            if (auto log = Core::Log()) log->Error("The slots cannot be made not saveable: {0}", Engine::ErrorMessage(error));
        });
}

void SavePanelController::OnToolClosed() {
    if (auto skins = Core::Get<Services::IHeroSkinsService>()) skins->Refresh();
}

}  // namespace Brem
