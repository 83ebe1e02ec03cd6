#include "menus/MenusTypes.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "menus/frontend/PopupController.hpp"
#include "menus/frontend/PopupPanel.hpp"
#include "menus/options/OptionData.hpp"
#include "menus/options/OptionsController.hpp"
#include "menus/options/OptionsLoader.hpp"

namespace Brem {

void RegisterMenusTypes() {
    using Engine::TypeRegistry;

    // Options.
    TypeRegistry::Asset<OptionNumberLevelsData>("OptionNumberLevelsData");
    TypeRegistry::Component<OptionsController>("OptionsController");
    TypeRegistry::Component<OptionsLoader>("OptionsLoader");

    // Pop-ups.
    TypeRegistry::Component<PopupPanel>("PopupPanel");
    TypeRegistry::Component<PopupController>("PopupController");
}

}  // namespace Brem
