/*
 * Gives pause menu pages their shared behaviour: showing a page switches its object on, and
 * OnEnable then hands the selection to the page's button.
 */
#include "menus/pause/PauseMenuElement.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Brem {

void PauseMenuElement::Describe(Engine::TypeBuilder<PauseMenuElement>& t) {
    t.Field("selectedButton", &PauseMenuElement::selectedButton);
}

bool PauseMenuElement::Displayed() const { return Owner().ActiveSelf(); }

void PauseMenuElement::SetDisplayed(bool displayed) { Owner().SetActive(displayed); }

void PauseMenuElement::OnEnable() {
    Engine::Button* button = selectedButton.Get();
    if (!button) return;
    // This runs at each enabling, so a page shown again starts from its own button. Without a
    // button or an event system the selection is left as it was.
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) system->SetSelected(&button->Owner());
}

void PauseMainElement::Describe(Engine::TypeBuilder<PauseMainElement>& t) {
    t.Field("cancelButton", &PauseMainElement::cancelButton).Field("confirmButton", &PauseMainElement::confirmButton);
}

}  // namespace Brem
