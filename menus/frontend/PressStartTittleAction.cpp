/*
 * Merges the submit action and a button click into one event, gated by one flag. This is a plain
 * object, not a component, so its owner has to call Initialize before use and Update on each
 * frame.
 */
#include "menus/frontend/PressStartTittleAction.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

void PressStartTittleAction::Initialize() {
    input_ = Core::Get<Services::IInputService>();
    if (Engine::Button* button = Button.Get()) buttonGraphic_ = button->targetGraphic;
    SetEventEnabled(true);
    if (Engine::Button* button = Button.Get(); button && !listening_) {
        listening_ = true;
        // The listener keeps a bare pointer, so this object must stay alive and in place while the
        // button can be clicked.
        button->onClick.AddListener([this] { TriggerInteraction(); });
    }
}

void PressStartTittleAction::SetEventEnabled(bool enabled) {
    // Set before the button check, so the prompt also works on submit alone.
    enableEvent_ = enabled;
    Engine::Button* button = Button.Get();
    if (!button) return;
    button->SetEnabled(enabled);
    if (Engine::Graphic* graphic = buttonGraphic_.Get()) graphic->SetEnabled(enabled);
}

void PressStartTittleAction::Update() {
    if (AnyKeyDown() && enableEvent_) onInteraction.Invoke();
}

bool PressStartTittleAction::AnyKeyDown() const { return input_ && input_->SubmitDown(); }

void PressStartTittleAction::TriggerInteraction() {
    if (enableEvent_) onInteraction.Invoke();
}

}  // namespace Brem
