#include "skins/selector/CharacterSelectorButton.hpp"

#include "engine/ui/Button.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

void CharacterSelectorButton::Awake() {
    // Any button: the menus' content-pushing button is one too.
    if (Engine::Button* button = GetComponent<Engine::Button>())
        button->onClick.AddListener([] { Core::Get<Services::SkinSelectorService>()->TryDisplay(); });
}

}  // namespace Brem
