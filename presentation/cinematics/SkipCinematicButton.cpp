#include "presentation/cinematics/SkipCinematicButton.hpp"

#include "engine/SceneObject.hpp"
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
}

void SkipCinematicButton::SetVisible(bool value) {
    if (value == visible_) return;
    SetInteractable(value);
    visible_ = value;
}

void SkipCinematicButton::TriggerSkipCinematicEvent() {
    Events::Trigger<E_SkipCinematic>();
    if (visible_) SetVisible(false);
}

}  // namespace Brem
