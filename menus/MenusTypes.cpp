#include "menus/MenusTypes.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "menus/frontend/PopupController.hpp"
#include "menus/frontend/PopupPanel.hpp"
#include "menus/input/KeyboardDistributionData.hpp"
#include "menus/input/RemapInputWrapperTest.hpp"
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

    // Input.
    TypeRegistry::Asset<KeyboardDistributionData>("KeyboardDistributionData");
    TypeRegistry::Component<RemapInputWrapperTest>("RemapInputWrapperTest");

    // Pop-ups.
    TypeRegistry::Component<PopupPanel>("PopupPanel");
    TypeRegistry::Component<PopupController>("PopupController");
}

}  // namespace Brem
