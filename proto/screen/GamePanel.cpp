/*
 * Keeps the game camera's bottom offset in line with the touch controls. Awake finds the margin
 * and camera, subscribes to layout changes where touch controls exist, and applies the offset
 * once; each later change runs ApplyMargin again, which recomputes it from the service's current
 * state. A separate event switches the camera off during adjustment and on afterwards.
 */
#include "proto/screen/GamePanel.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/camera/CameraBottomMargin.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Proto {

using Brem::Services::IUIInputService;

void GamePanel::Describe(Engine::TypeBuilder<GamePanel>& t) {
    t.Field("margin", &GamePanel::margin).Field("bottomMargin", &GamePanel::bottomMargin).Field("camera", &GamePanel::camera);
}

float GamePanel::Offset(bool available, bool bottomMode, float controlsScreenProportion, float margin) {
    if (!available || !bottomMode) return 0;
    // A margin of 0.055 with controls taking 0.3 of the height gives 0.355.
    return margin + controlsScreenProportion;
}

void GamePanel::Awake() {
    if (!bottomMargin)
        for (Brem::CameraBottomMargin* m : Engine::World::Current()->Enabled<Brem::CameraBottomMargin>()) {
            bottomMargin = m;
            break;
        }
    // Must follow the search above, since the camera is looked up on the margin's object.
    if (!camera && bottomMargin) camera = bottomMargin->Owner().GetComponent<Engine::Camera>();

    auto touch = Brem::Core::Get<IUIInputService>();
    if (touch->Available()) {
        const Engine::Handle<GamePanel> self(this);
        Brem::Services::Events::Subscribe<Brem::Services::E_UIInputAdjustmentModeChanged>(
            &Owner(), [self](const Brem::Services::E_UIInputAdjustmentModeChanged& e) {
                GamePanel* me = self.Get();
                if (me && me->camera) me->camera->SetEnabled(!e.active);
            });
        dataChanged_ = touch->AddOnDataChanged([self] {
            if (GamePanel* me = self.Get()) me->ApplyMargin();
        });
        // Records that `dataChanged_` holds a real token, so OnDestroy removes only a listener
        // that was added.
        subscribed_ = true;
    }
    // Runs without touch controls too, where it sets the offset to 0.
    ApplyMargin();
}

void GamePanel::OnDestroy() {
    if (subscribed_) Brem::Core::Get<IUIInputService>()->RemoveOnDataChanged(dataChanged_);
}

void GamePanel::ApplyMargin() {
    Brem::CameraBottomMargin* target = bottomMargin.Get();
    if (!target) return;
    auto touch = Brem::Core::Get<IUIInputService>();
    const bool available = touch->Available();
    // Mode and proportion are read only when the controls are available.
    target->SetVerticalOffset(Offset(available, available && touch->Mode() == Brem::Services::UIInputMode::Bottom,
                                     available ? touch->ControlsScreenProportion() : 0, margin));
}

}  // namespace Proto
