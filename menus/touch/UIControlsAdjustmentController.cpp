/*
 * Switches the on-screen controls between play and adjustment, and moves their layout between the
 * panels and the service. The mode arrives as an event and fans out to both groups; on leaving,
 * UpdateData reads the panels back into the service. In the other direction, Start and the data
 * listener push the service's layout into the panels. The layout waits for Start because placing
 * needs the handles that the Awake methods fill.
 */
#include "menus/touch/UIControlsAdjustmentController.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "menus/touch/UIControlsAnchorLimit.hpp"
#include "menus/touch/UIControlsLimits.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

void UIControlsPanelController::Describe(Engine::TypeBuilder<UIControlsPanelController>& t) {
    t.Field("adjustPanel", &UIControlsPanelController::adjustPanel)
        .Field("inputPanel", &UIControlsPanelController::inputPanel)
        .Field("rail", &UIControlsPanelController::rail);
}

void UIControlsPanelController::Awake() { limits_ = Engine::Handle<UIControlsLimits>(GetComponent<UIControlsLimits>()); }

// The flag is stored even when some of the objects are missing, so it reflects the last request
// and not what is visible.
void UIControlsPanelController::SwitchMode(bool adjustModeActive) {
    if (Engine::SceneObject* o = rail.Get()) o->SetActive(adjustModeActive);
    if (Engine::SceneObject* o = adjustPanel.Get()) o->SetActive(adjustModeActive);
    if (Engine::SceneObject* o = inputPanel.Get()) o->SetActive(!adjustModeActive);
    adjustMode_ = adjustModeActive;
}

// Without a limits component the position reads as 0, and setting it has no effect.
float UIControlsPanelController::PanelPosition() const {
    const UIControlsLimits* limits = limits_.Get();
    return limits ? limits->ChildPosition() : 0;
}

void UIControlsPanelController::SetPanelPosition(float value) {
    if (UIControlsLimits* limits = limits_.Get()) limits->SetChildPosition(value);
}

void UIControlsAdjustmentController::Describe(Engine::TypeBuilder<UIControlsAdjustmentController>& t) {
    t.Field("buttons", &UIControlsAdjustmentController::buttons)
        .Field("axes", &UIControlsAdjustmentController::axes)
        .Field("adjustPanel", &UIControlsAdjustmentController::adjustPanel);
}

void UIControlsAdjustmentController::Awake() {
    controlsScreen_ = Engine::Handle<UIControlsAnchorLimit>(GetComponent<UIControlsAnchorLimit>());
    Engine::Handle<UIControlsAdjustmentController> self(this);
    Events::Subscribe<E_UIInputAdjustmentModeChanged>(&Owner(), [self](const E_UIInputAdjustmentModeChanged& e) {
        if (UIControlsAdjustmentController* me = self.Get()) me->SetAdjustmentMode(e.active);
    });
}

void UIControlsAdjustmentController::Start() {
    auto service = Core::Get<IUIInputService>();
    if (!service->Available()) return;
    ApplySettings(service->Data());
    Engine::Handle<UIControlsAdjustmentController> self(this);
    dataChanged_ = service->AddOnDataChanged(IUIInputService::DataChangedListener([self](const UIInputDataChangeEvent& e) {
        UIControlsAdjustmentController* me = self.Get();
        if (!me) return;
        // The flag on the event decides how much is applied: a default layout also moves the band
        // and the groups, which any other change leaves where they stand.
        if (e.isDefaultData) me->ApplySettings(e.data);
        else me->ApplyMandatoryData(e.data);
    }));
    subscribed_ = true;
}

void UIControlsAdjustmentController::OnDestroy() {
    if (subscribed_) Core::Get<IUIInputService>()->RemoveOnDataChanged(dataChanged_);
}

// Cancel asks the service to end the mode, because this class's own SetAdjustmentMode switches
// just its own panels and does not itself publish the event that GamePanel listens for.
void UIControlsAdjustmentController::Update() {
    if (adjustmentModeActive_ && Core::Get<IInputService>()->CancelDown())
        Core::Get<IUIInputService>()->SetAdjustmentMode(false);
}

// Every call with false saves the layout, even if the mode was not active. The flag changes last,
// so during that save AdjustmentModeActive() still returns the old value.
void UIControlsAdjustmentController::SetAdjustmentMode(bool active) {
    if (UIControlsPanelController* a = axes.Get()) a->SwitchMode(active);
    if (UIControlsPanelController* b = buttons.Get()) b->SwitchMode(active);
    if (Engine::SceneObject* panel = adjustPanel.Get()) panel->SetActive(active);
    if (!active) UpdateData();
    adjustmentModeActive_ = active;
}

// Starts from a copy of the stored layout, so the mode is written back unchanged and a value whose
// panel or limits component is missing keeps what the service had.
void UIControlsAdjustmentController::UpdateData() {
    auto service = Core::Get<IUIInputService>();
    UIInputData data = service->Data();
    if (UIControlsPanelController* a = axes.Get(); a && a->Limits()) data.axesPosition = a->Limits()->ChildPosition();
    if (UIControlsPanelController* b = buttons.Get(); b && b->Limits())
        data.buttonsPosition = b->Limits()->ChildPosition();
    if (UIControlsAnchorLimit* screen = controlsScreen_.Get()) data.controlsScreenProportion = screen->VerticalTopAnchor();
    service->SetData(data);
}

void UIControlsAdjustmentController::ApplyMandatoryData(const UIInputData& data) {
    if (UIControlsAnchorLimit* screen = controlsScreen_.Get()) screen->SetMode(data.mode);
}

// The mode goes first, since setting the band's height in PlaceGroups refreshes the anchors
// according to the current mode.
void UIControlsAdjustmentController::ApplySettings(const UIInputData& data) {
    if (UIControlsAnchorLimit* screen = controlsScreen_.Get()) screen->SetMode(data.mode);
    StartRoutine(PlaceGroups(data));
}

// Takes the data by value because the routine goes on after the caller's reference may have ended.
// The wait matters because SetChildPosition clamps to the room measured at that moment: in a panel
// 800 wide, a stored 450 fits a group of 300 (limit 500), but would be cut to 400 while the group
// still measured 400.
Engine::Routine UIControlsAdjustmentController::PlaceGroups(UIInputData data) {
    if (UIControlsAnchorLimit* screen = controlsScreen_.Get()) screen->SetVerticalTopAnchor(data.controlsScreenProportion);
    co_await Engine::NextFrame{};
    if (UIControlsPanelController* a = axes.Get(); a && a->Limits()) a->Limits()->SetChildPosition(data.axesPosition);
    if (UIControlsPanelController* b = buttons.Get(); b && b->Limits())
        b->Limits()->SetChildPosition(data.buttonsPosition);
}

}  // namespace Brem
