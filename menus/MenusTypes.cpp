#include "menus/MenusTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "menus/frontend/LanguageSelectable.hpp"
#include "menus/frontend/PopupController.hpp"
#include "menus/frontend/PopupPanel.hpp"
#include "menus/options/ControllerButtonLayoutView.hpp"
#include "menus/options/ControlsOptionReceiver.hpp"
#include "menus/options/ControlsOptionsController.hpp"
#include "menus/options/CustomSelectable.hpp"
#include "menus/options/OptionActiveWatcher.hpp"
#include "menus/options/OptionButtonWithTexts.hpp"
#include "menus/input/KeyboardDistributionData.hpp"
#include "menus/input/RemapInputWrapperTest.hpp"
#include "menus/options/OptionData.hpp"
#include "menus/options/OptionElement.hpp"
#include "menus/options/OptionInputParam.hpp"
#include "menus/options/OptionNumberLevels.hpp"
#include "menus/options/OptionSelectable.hpp"
#include "menus/options/OptionTabs.hpp"
#include "menus/options/OptionUnlockable.hpp"
#include "menus/options/OptionsController.hpp"
#include "menus/options/OptionsLoader.hpp"
#include "menus/options/OptionsMenuOpener.hpp"
#include "menus/options/ResolutionOptionSelectable.hpp"
#include "menus/touch/GamePanel.hpp"
#include "menus/touch/UIControlsAdjustmentController.hpp"
#include "menus/touch/UIControlsAnchorLimit.hpp"
#include "menus/touch/UIControlsHorizontalAdjustment.hpp"
#include "menus/touch/UIControlsLimits.hpp"
#include "menus/touch/UIInput.hpp"
#include "menus/touch/UIInputAdjustmentMenuButton.hpp"
#include "menus/touch/UIInputAnimations.hpp"
#include "menus/touch/UIInputAxis.hpp"
#include "menus/touch/UIInputButton.hpp"
#include "menus/touch/UIInputFunctionalities.hpp"
#include "menus/touch/UIInputProvider.hpp"
#include "menus/touch/UIInputRequirements.hpp"
#include "menus/touch/UIInputSpriteReplacements.hpp"
#include "menus/touch/UIInputTransparentModeBehaviour.hpp"

namespace Brem {

void RegisterMenusTypes() {
    using Engine::TypeRegistry;

    // Options.
    TypeRegistry::Asset<OptionNumberLevelsData>("OptionNumberLevelsData");
    TypeRegistry::Component<OptionsController>("OptionsController");
    TypeRegistry::Component<OptionsLoader>("OptionsLoader");
    TypeRegistry::Component<OptionsMenuOpener>("OptionsMenuOpener");
    Engine::Messages::Register<OptionsMenuOpener>("OpenOptions", &OptionsMenuOpener::OpenOptions);

    // The options menu's widgets and tabs.
    TypeRegistry::Record<OptionElement>("OptionElement");
    TypeRegistry::Record<OptionElementEngineEvent>("OptionElementEngineEvent");
    TypeRegistry::Component<OptionSelectable, Engine::Selectable>("OptionSelectable");
    TypeRegistry::Component<ResolutionOptionSelectable, OptionSelectable>("ResolutionOptionSelectable");
    TypeRegistry::Component<OptionNumberLevels, OptionSelectable>("OptionNumberLevels");
    TypeRegistry::Component<OptionUnlockable, OptionSelectable>("OptionUnlockable");
    TypeRegistry::Component<LanguageSelectable, OptionSelectable>("LanguageSelectable");
    TypeRegistry::Record<IUnlockable>("IUnlockable");
    TypeRegistry::Record<PaletteUnlockable, IUnlockable>("PaletteUnlockable");
    TypeRegistry::Component<OptionUnlockableData>("OptionUnlockableData");
    TypeRegistry::Component<OptionInputParam, Engine::Selectable>("OptionInputParam");
    TypeRegistry::Component<OptionButtonWithTexts, Engine::Button>("OptionButtonWithTexts");
    TypeRegistry::Component<OptionActiveWatcher>("OptionActiveWatcher");
    TypeRegistry::Component<CustomSelectable, Engine::Selectable>("CustomSelectable");
    TypeRegistry::Component<OptionTabs, Engine::Selectable>("OptionTabs");
    TypeRegistry::Component<OptionTabElement, CustomSelectable>("OptionTabElement");
    TypeRegistry::Component<OptionTabContent>("OptionTabContent");

    // The controls options.
    TypeRegistry::Component<ControlsOptionsController>("ControlsOptionsController");
    TypeRegistry::Component<ControllerButtonLayoutView>("ControllerButtonLayoutView");
    TypeRegistry::Component<ControlsOptionReceiver>("ControlsOptionReceiver");

    // Input.
    TypeRegistry::Asset<KeyboardDistributionData>("KeyboardDistributionData");
    TypeRegistry::Component<RemapInputWrapperTest>("RemapInputWrapperTest");

    // Pop-ups.
    TypeRegistry::Component<PopupPanel>("PopupPanel");
    TypeRegistry::Component<PopupController>("PopupController");
    // The on-screen touch controls.
    TypeRegistry::Record<Services::UIInputData>("UIInputData");
    TypeRegistry::Asset<UIInputDataScriptableObject>("UIInputDataScriptableObject");
    TypeRegistry::Record<UIInputModeRequirement, ITriggerRequirement>("UIInputModeRequirement");
    TypeRegistry::Record<UIInputAvailableRequirement, ITriggerRequirement>("UIInputAvailableRequirement");
    TypeRegistry::Record<UIInputAdjustmentActivated, ITriggerRequirement>("UIInputAdjustmentActivated");
    TypeRegistry::Component<UIInputButton, Engine::Button>("UIInputButton");
    TypeRegistry::Component<UIInputAxis>("UIInputAxis");
    TypeRegistry::Component<UIInput>("UIInput");
    TypeRegistry::Component<UIInputButtonSpriteReplacement>("UIInputButtonSpriteReplacement");
    TypeRegistry::Component<UIInputAxisSpriteReplacement>("UIInputAxisSpriteReplacement");
    TypeRegistry::Component<TouchButtonSpriteReplacement, Stridekit::TouchButton>("TouchButtonSpriteReplacement");
    TypeRegistry::Component<TouchAxisSpriteReplacement>("TouchAxisSpriteReplacement");
    TypeRegistry::Component<UIControlsAnimations>("UIControlsAnimations");
    TypeRegistry::Component<UIPauseAnimations>("UIPauseAnimations");
    TypeRegistry::Component<UIControlsFunctionalities>("UIControlsFunctionalities");
    TypeRegistry::Record<UIInputInactivityDetector>("UIInputInactivityDetector");
    TypeRegistry::Component<UIPauseFunctionalities>("UIPauseFunctionalities");
    TypeRegistry::Asset<UIInputTransparentModeData>("UIInputTransparentModeData");
    TypeRegistry::Component<UIInputTransparentModeBehaviour>("UIInputTransparentModeBehaviour");
    TypeRegistry::Component<UIInputAlterWithGamepad>("UIInputAlterWithGamepad");
    TypeRegistry::Component<UIControlsLimits>("UIControlsLimits");
    TypeRegistry::Component<UIControlsAnchorLimit>("UIControlsAnchorLimit");
    TypeRegistry::Component<UIControlsPanelController>("UIControlsPanelController");
    TypeRegistry::Component<UIControlsAdjustmentController>("UIControlsAdjustmentController");
    TypeRegistry::Component<UIDragDetector>("UIDragDetector");
    TypeRegistry::Component<UIControlsHorizontalAdjustment>("UIControlsHorizontalAdjustment");
    TypeRegistry::Component<UIInputAdjustmentActivator>("UIInputAdjustmentActivator");
    TypeRegistry::Component<UIInputAdjustmentResetToDefault>("UIInputAdjustmentResetToDefault");
    TypeRegistry::Record<ModeSprites>("ModeSprites");
    TypeRegistry::Component<UIInputAdjustmentModeSwitcher>("UIInputAdjustmentModeSwitcher");
    TypeRegistry::Component<UIInputAdjustmentHighlightOnEvent>("UIInputAdjustmentHighlightOnEvent");
    TypeRegistry::Component<UIControlsManager>("UIControlsManager");
    TypeRegistry::Component<GamePanel>("GamePanel");
    TypeRegistry::Component<GameViewPanel>("GameViewPanel");
    TypeRegistry::Component<MultiInputInstaller>("MultiInputInstaller");
    TypeRegistry::Component<SelectionKeeper>("SelectionKeeper");
    TypeRegistry::Component<PanelInsideBoundsMaintainer>("PanelInsideBoundsMaintainer");
}

}  // namespace Brem
