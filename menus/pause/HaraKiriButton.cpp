/*
 * Keeps the button disabled and moved aside until it is first made available, then puts it in its
 * place and lets it be clicked. Both Start and the first display go through Initialize, which
 * works only once. A click asks for the ending first, then closes the pause menu and blocks the
 * hero's input.
 */
#include "menus/pause/HaraKiriButton.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "menus/pause/PauseMenuController.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void HaraKiriButton::Describe(Engine::TypeBuilder<HaraKiriButton>& t) {
    t.Field("pauseMenu", &HaraKiriButton::pauseMenu)
        .Field("originOffset", &HaraKiriButton::originOffset)
        .Field("button", &HaraKiriButton::button)
        .Field("rectTransform", &HaraKiriButton::rectTransform);
}

void HaraKiriButton::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    if (!rectTransform) rectTransform = Owner().GetComponent<Engine::RectTransform>();
    if (!button) button = Owner().GetComponent<Engine::Button>();
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        // The shown place must be read before the offset is added: with the default offset a
        // button laid out at (10, 0) waits at (109, 0) and returns to (10, 0).
        targetPosition_ = rect->AnchoredPosition();
        rect->SetAnchoredPosition(targetPosition_ + originOffset);
    }
    if (Engine::Button* b = button.Get()) {
        b->SetInteractable(false);
        Engine::Handle<HaraKiriButton> self(this);
        b->onClick.AddListener([self] {
            GameplayDirector::LoadEnding(EndingTypes::HarakiriSuicide, 0.5f);
            HaraKiriButton* me = self.Get();
            if (PauseMenuController* menu = me ? me->pauseMenu.Get() : nullptr) menu->Pause(false);
            if (Hero* hero = Hero::Instance()) hero->BlockInput();
        });
    }
}

void HaraKiriButton::SetAvailableToDisplay(bool available) {
    if (!available) Owner().SetActive(false);
    else if (displayed_) Owner().SetActive(true);
    avaliableToDisplay_ = available;
    TryDisplay();
}

void HaraKiriButton::TryDisplay() {
    if (!avaliableToDisplay_ || displayed_) return;
    Owner().SetActive(true);
    // Start may not have run yet when the button is first shown. Initializing here first keeps a
    // later Start from disabling the button and moving it away again.
    Initialize();
    if (Engine::Button* b = button.Get()) b->SetInteractable(true);
    if (Engine::RectTransform* rect = rectTransform.Get()) rect->SetAnchoredPosition(targetPosition_);
    displayed_ = true;
}

}  // namespace Brem
