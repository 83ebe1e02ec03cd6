#include "presentation/cinematics/SkipCinematicButton.hpp"

#include "engine/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

void SkipCinematicButton::Awake() {
    Engine::Button::Awake();
    Engine::Handle<SkipCinematicButton> self(this);
    Events::Subscribe<E_SetSkipButton>(&Owner(),
                                       std::function<void(const E_SetSkipButton&)>([self](const E_SetSkipButton& e) {
                                           if (SkipCinematicButton* b = self.Get()) b->ShowButton(e.visible);
                                       }));
    onClick.AddListener([self] {
        if (SkipCinematicButton* b = self.Get()) b->TriggerSkipCinematicEvent();
    });
    Select();
    ShowLook();
}

void SkipCinematicButton::SetVisible(bool value) {
    if (value == visible_) return;
    SetInteractable(value);
    visible_ = value;
    ShowLook();
    // A key skips through the selected button: one shown while nothing (or something that has
    // gone) is selected takes the selection again, as after a narration's options.
    if (value) {
        Engine::EventSystem* events = Engine::EventSystem::Current();
        Engine::SceneObject* selected = events ? events->CurrentSelected() : nullptr;
        if (events && (!selected || !selected->ActiveInHierarchy())) Select();
    }
}

void SkipCinematicButton::ShowLook() {
    // Not interactable, it is not drawn at all.
    if (auto* group = GetComponent<Engine::CanvasGroup>()) group->SetAlpha(visible_ ? 1.0f : 0.0f);
}

void SkipCinematicButton::TriggerSkipCinematicEvent() {
    Events::Trigger<E_SkipCinematic>();
    if (visible_) SetVisible(false);
}

}  // namespace Brem
