/*
 * Fits cameras, panels, the input list and the UI selection to the layout and mode held by the
 * touch-control service. GamePanel and SelectionKeeper take their first state in Awake and then
 * follow a data listener, which OnDestroy removes by the token kept with `subscribed_`. The
 * listeners hold a handle instead of `this` and do nothing when it resolves to null.
 * PanelInsideBoundsMaintainer stands apart: it depends only on its own rectangle and its two
 * fields.
 */
#include "menus/touch/GamePanel.hpp"

#include <algorithm>
#include <vector>

#include "character/input/MultiInput.hpp"
#include "engine/SceneObject.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "menus/touch/UIControlsAnchorLimit.hpp"
#include "menus/touch/UIInput.hpp"
#include "presentation/camera/CameraController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

void GamePanel::Describe(Engine::TypeBuilder<GamePanel>& t) {
    t.Field("zonePanel", &GamePanel::zonePanel)
        .Field("controlsAnchor", &GamePanel::controlsAnchor)
        .Field("zonePanelHeight", &GamePanel::zonePanelHeight);
}

void GamePanel::Awake() {
    // Without a rig both handles stay empty, and the placing and adjustment methods then skip
    // their camera part but still handle the zone panel.
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance()) {
        camera_ = Engine::Handle<Engine::Camera>(rig->GameCamera());
        cameraController_ = Engine::Handle<CameraController>(rig->Owner().GetComponent<CameraController>());
    }
    auto service = Core::Get<IUIInputService>();
    if (service->Available()) {
        Engine::Handle<GamePanel> self(this);
        dataChanged_ = service->AddOnDataChanged(IUIInputService::DataChangedListener([self](const UIInputDataChangeEvent& e) {
            if (GamePanel* me = self.Get()) me->SetPanelPosition(me->BandHeight(static_cast<int>(e.data.mode)));
        }));
        subscribed_ = true;
        Events::Subscribe<E_UIInputAdjustmentModeChanged>(&Owner(), [self](const E_UIInputAdjustmentModeChanged& e) {
            if (GamePanel* me = self.Get()) me->SetAdjustmentMode(e.active);
        });
    }
    // Stays outside the availability check so that the zone panel is also placed when there are no
    // touch controls; the band is then 0 and the default strip runs from 0 to 0.05.
    SetPanelPosition();
}

void GamePanel::OnDestroy() {
    if (subscribed_) Core::Get<IUIInputService>()->RemoveOnDataChanged(dataChanged_);
}

// The mode comes from the caller but the proportion from the service's current data, so a listener
// gets the new height only if the service already holds the new layout when it notifies.
float GamePanel::BandHeight(int mode) const {
    auto service = Core::Get<IUIInputService>();
    if (!service->Available() || mode != static_cast<int>(UIInputMode::Bottom)) return 0;
    return service->Data().controlsScreenProportion;
}

void GamePanel::SetPanelPosition() {
    auto service = Core::Get<IUIInputService>();
    SetPanelPosition(service->Available() ? BandHeight(static_cast<int>(service->Data().mode)) : 0.0f);
}

// Moves only vertical anchors and the viewport's lower edge; the horizontal anchors and the
// viewport's height stay as they are. With a band of 0.3 and a strip of 0.05, the zone panel spans
// 0.3 to 0.35 and the viewport starts at 0.35.
void GamePanel::SetPanelPosition(float controlsHeight) {
    if (Engine::RectTransform* zone = zonePanel.Get()) {
        zone->SetAnchorMin({zone->AnchorMin().x, controlsHeight});
        zone->SetAnchorMax({zone->AnchorMax().x, controlsHeight + zonePanelHeight});
    }
    if (Engine::Camera* camera = camera_.Get()) camera->viewport.y = zonePanelHeight + controlsHeight;
}

void GamePanel::SetAdjustmentMode(bool active) {
    if (CameraController* controller = cameraController_.Get()) controller->ActivateCameras(!active);
    if (Engine::RectTransform* zone = zonePanel.Get()) zone->Owner().SetActive(!active);
}

void GameViewPanel::Describe(Engine::TypeBuilder<GameViewPanel>&) {}

void GameViewPanel::Awake() {
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance()) camera_ = Engine::Handle<Engine::Camera>(rig->GameCamera());
}

Engine::Camera* GameViewPanel::GameCamera() const { return camera_.Get(); }

void MultiInputInstaller::Describe(Engine::TypeBuilder<MultiInputInstaller>&) {}

void MultiInputInstaller::Awake() {
    auto service = Core::Get<IUIInputService>();
    if (UIInput* touch = GetComponent<UIInput>(); touch && service->Available()) service->SetInput(touch);
}

// Whatever the list holds at this point stays ahead of the touch entry. There is no check for
// duplicates, so running this twice would add the touch input twice.
void MultiInputInstaller::Start() {
    auto* multi = GetComponent<Stridekit::MultiInput>();
    UIInput* touch = GetComponent<UIInput>();
    if (!multi || !touch || !Core::Get<IUIInputService>()->Available()) return;
    std::vector<Engine::Handle<Stridekit::Input>> inputs = multi->inputs;
    inputs.emplace_back(touch);
    multi->inputs = std::move(inputs);
}

void SelectionKeeper::Describe(Engine::TypeBuilder<SelectionKeeper>&) {}

void SelectionKeeper::Awake() {
    auto service = Core::Get<IUIInputService>();
    if (!service->Available()) return;
    // The listener below hears only later changes, so the mode already in force has to be applied
    // here.
    SetEnabled(service->Mode() == UIInputMode::Gamepad);
    Engine::Handle<SelectionKeeper> self(this);
    dataChanged_ = service->AddOnDataChanged(IUIInputService::DataChangedListener([self](const UIInputDataChangeEvent& e) {
        if (SelectionKeeper* me = self.Get()) me->SetEnabled(e.data.mode == UIInputMode::Gamepad);
    }));
    subscribed_ = true;
}

void SelectionKeeper::OnDestroy() {
    if (subscribed_) Core::Get<IUIInputService>()->RemoveOnDataChanged(dataChanged_);
}

// Remembers the selected object while there is one and selects it again once there is none. If
// nothing was ever selected, or the handle no longer resolves, the selection stays empty.
void SelectionKeeper::Update() {
    Engine::EventSystem* system = Engine::EventSystem::Current();
    if (!system) return;
    if (Engine::SceneObject* selected = system->CurrentSelected()) lastSelected_ = Engine::Handle<Engine::SceneObject>(selected);
    else if (Engine::SceneObject* last = lastSelected_.Get()) system->SetSelected(last);
}

void PanelInsideBoundsMaintainer::Describe(Engine::TypeBuilder<PanelInsideBoundsMaintainer>& t) {
    t.Field("screenPercent", &PanelInsideBoundsMaintainer::screenPercent)
        .Field("aspecRatio", &PanelInsideBoundsMaintainer::aspecRatio);
}

void PanelInsideBoundsMaintainer::Awake() {
    UIBehaviour::Awake();
    transform_ = Engine::Handle<Engine::RectTransform>(&GetRectTransform());
    // The child is picked once, so reordering the children later does not change which one is
    // fitted.
    if (Engine::Transform* first = GetTransform().GetChild(0)) child_ = Engine::Handle<Engine::RectTransform>(Engine::RectTransform::Of(first->Owner()));
}

void PanelInsideBoundsMaintainer::Start() { Fit(); }

void PanelInsideBoundsMaintainer::OnRectSizeChanged() { Fit(); }

// Tries the height first and falls back to the width. With `screenPercent` 0.5 and a ratio of 2, a
// 1600 by 900 panel gives 900 by 450; a 600 by 900 panel cannot hold 900 across, so it gives 300
// by 150. A ratio of 0 or less is refused because the fallback divides by it.
void PanelInsideBoundsMaintainer::Fit() {
    Engine::RectTransform* own = transform_.Get();
    Engine::RectTransform* child = child_.Get();
    if (!own || !child || aspecRatio <= 0) return;
    const Engine::Vec2 size = own->Size();
    float h = size.y * screenPercent;
    float w = h * aspecRatio;
    if (w > size.x) {
        w = size.x * screenPercent;
        h = w / aspecRatio;
    }
    child->SetSizeWithCurrentAnchors(0, w);
    child->SetSizeWithCurrentAnchors(1, h);
}

}  // namespace Brem
