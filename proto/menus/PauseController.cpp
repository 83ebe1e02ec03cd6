/*
 * Opens and closes the pause popup, keeping the game clock, the prototype service, the buttons and
 * two animations in step. Awake wires every way in: button clicks, the closing of the options menu
 * and the E_PauseProto event. Key presses arrive through Step and events through SetPaused, and
 * both end in SetPause or Continue, which do the work and write the shared `pause` flag. Button
 * listeners call Continue, DisplayOptions or ResetProto directly.
 */
#include "proto/menus/PauseController.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UIImage.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PrototypeServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Proto {

using Brem::Services::Events;

void PauseController::Describe(Engine::TypeBuilder<PauseController>& t) {
    t.Field("canvasGroup", &PauseController::canvasGroup)
        .Field("structure", &PauseController::structure)
        .Field("popup", &PauseController::popup)
        .Field("background", &PauseController::background)
        .Field("animationEnterTime", &PauseController::animationEnterTime)
        .Field("animationExitTime", &PauseController::animationExitTime)
        .Field("continueButton", &PauseController::continueButton)
        .Field("optionsButton", &PauseController::optionsButton)
        .Field("resetButton", &PauseController::resetButton)
        .Field("dummySelectable", &PauseController::dummySelectable);
}

// Fetched on first use and then kept, so callers need not wait for Awake. `options_` is filled
// only in Awake, which is why its users test it for null.
Brem::Services::IPrototypeService& PauseController::ProtoService() {
    if (!protoService_) protoService_ = Brem::Core::Get<Brem::Services::IPrototypeService>();
    return *protoService_;
}

void PauseController::Awake() {
    ProtoService().SetPause(this);
    options_ = Brem::Core::Get<Brem::Services::IOptionsService>();
    // The listeners hold a handle instead of `this`, so one that fires after the popup is gone
    // finds it empty and does nothing.
    const Engine::Handle<PauseController> self(this);
    if (Engine::Button* b = continueButton.Get()) b->onClick.AddListener([self] {
            if (self) self->Continue();
        });
    if (Engine::Button* b = optionsButton.Get()) b->onClick.AddListener([self] {
            if (self) self->DisplayOptions();
        });
    if (Engine::Button* b = resetButton.Get()) b->onClick.AddListener([self] {
            if (self) self->ResetProto();
        });
    // A background that also carries a button acts as a second Continue button.
    if (Engine::UIImage* image = background.Get())
        if (auto* b = image->Owner().GetComponent<Engine::Button>()) b->onClick.AddListener([self] {
                if (self) self->Continue();
            });
    // Undoes what DisplayOptions did to the controls and puts the selection back on the button
    // that led to the options menu.
    Events::Subscribe<Brem::Services::E_OnOptionsClosed>(&Owner(), std::function<void()>([self] {
        PauseController* me = self.Get();
        if (!me) return;
        me->SetControlsLive(true);
        if (me->optionsButton) me->Select(&me->optionsButton->Owner());
    }));
    Events::Subscribe<Brem::Services::E_PauseProto>(&Owner(), [self](const Brem::Services::E_PauseProto& e) {
        if (PauseController* me = self.Get()) me->SetPaused(e.pause);
    });
}

// Zero scale and zero alpha are the state the opening animates from. Only the alpha is changed, so
// the background keeps its own tint.
void PauseController::Start() {
    if (Engine::SceneObject* panel = popup.Get()) panel->GetTransform().SetLocalScale({0, 0, 0});
    if (Engine::UIImage* image = background.Get()) {
        Engine::Color c = image->color;
        c.a = 0;
        image->color = c;
    }
}

void PauseController::Step() {
    if (!Owner().ActiveSelf()) return;
    // One press closes one layer: with the options menu over the popup, the first press hides the
    // menu and leaves the game paused, and the next one reaches Toggle.
    if (options_ && options_->IsDisplayed()) {
        options_->Hide();
        return;
    }
    Toggle();
}

void PauseController::SetPaused(bool value) {
    // Makes repeated requests harmless: a second E_PauseProto with the same value neither notifies
    // the service again nor restarts the animations.
    if (value == pause) return;
    if (value) SetPause();
    else Continue();
}

// Both flags move together: the controls either react and catch the pointer, or do neither.
void PauseController::SetControlsLive(bool live) {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->interactable = live;
        group->blocksRaycasts = live;
    }
}

void PauseController::Select(Engine::SceneObject* target) {
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) system->SetSelected(target);
}

void PauseController::SetPause() {
    if (Stridekit::TimeManager* time = Stridekit::TimeManager::Instance()) time->Pause(true);
    // The root has to be active before a button in it is selected and the panel is animated.
    if (Engine::SceneObject* root = structure.Get()) root->SetActive(true);
    SetControlsLive(true);
    if (continueButton) Select(&continueButton->Owner());
    ProtoService().NotifyPause();
    if (Engine::UIImage* image = background.Get()) {
        Engine::Tweens::KillTarget(*image, true);
        // With the default enter time of 0.5 the background reaches alpha 0.8 in 0.25 seconds.
        // Unscaled time is needed because the clock was stopped above.
        Engine::Tweens::Fade(*image, 0.8f, animationEnterTime * 0.5f)
            .SetTimeDomain(Engine::TimeDomain::Unscaled);
    }
    if (Engine::SceneObject* object = popup.Get()) {
        Engine::Transform& panel = object->GetTransform();
        Engine::Tweens::KillTarget(panel, true);
        Engine::Tweens::Scale(panel, 1.0f, 0.5)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeDomain(Engine::TimeDomain::Unscaled);
    }
    // Set last, so Paused() still answers false while NotifyPause runs.
    pause = true;
}

void PauseController::Continue() {
    // Cleared before the service is told, so whoever asks Paused() during NotifyUnpause already
    // gets false.
    pause = false;
    if (Stridekit::TimeManager* time = Stridekit::TimeManager::Instance()) time->UnPause(true);
    SetControlsLive(false);
    ProtoService().NotifyUnpause();
    // Moves the selection off the popup's buttons, which are no longer live.
    Select(dummySelectable.Get());
    if (Engine::UIImage* image = background.Get()) {
        Engine::Tweens::KillTarget(*image, true);
        Engine::Tweens::Fade(*image, 0.0f, animationEnterTime * 0.5f)
            .SetTimeDomain(Engine::TimeDomain::Unscaled);
    }
    if (Engine::SceneObject* object = popup.Get()) {
        Engine::Transform& panel = object->GetTransform();
        Engine::Tweens::KillTarget(panel, true);
        // The root is switched off only once the shrink completes, otherwise the closing would not
        // be seen. The callback needs just this handle, not the controller. Without a panel there
        // is nothing to wait for, so the branch below switches the root off at once.
        const Engine::Handle<Engine::SceneObject> root = structure;
        Engine::Tweens::Scale(panel, 0.0f, animationExitTime).SetEase(Engine::Ease::Linear).OnComplete([root] {
            if (Engine::SceneObject* r = root.Get()) r->SetActive(false);
        });
    } else if (Engine::SceneObject* root = structure.Get()) {
        root->SetActive(false);
    }
}

bool PauseController::Active() const { return Owner().ActiveSelf(); }

void PauseController::SetActive(bool active) {
    if (Owner().ActiveSelf() != active) Owner().SetActive(active);
}

void PauseController::DisplayOptions() {
    if (options_) options_->DisplayOptions();
    // Keeps the popup's buttons from reacting beneath the options menu until E_OnOptionsClosed
    // revives them.
    SetControlsLive(false);
}

void PauseController::ResetProto() {
    // The reset is requested while the clock is still stopped; Continue then restarts it and
    // closes the popup.
    ProtoService().Reset();
    Continue();
}

}  // namespace Proto
