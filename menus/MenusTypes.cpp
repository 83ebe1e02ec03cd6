/*
 * Enters the menu types into the engine's type registry and binds a few message names to member
 * functions. It is one straight run of calls with no branches and no state of its own; what it
 * leaves behind is held by the registry and the message table. Each type is entered as a
 * component, an asset or a record under a string name, with a second template type where a base is
 * to be declared. Where base and derived type are both entered here, the base comes first.
 */
#include "menus/MenusTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "menus/frontend/ChineseHealthAndSafety.hpp"
#include "menus/frontend/FlagCellController.hpp"
#include "menus/frontend/InitialScreenDirector.hpp"
#include "menus/frontend/LanguagePresenters.hpp"
#include "menus/frontend/LanguageSelectionController.hpp"
#include "menus/frontend/LoadingDirector.hpp"
#include "menus/frontend/LoadingInformationController.hpp"
#include "menus/frontend/LoadingScreen.hpp"
#include "menus/frontend/MainMenuDirector.hpp"
#include "menus/frontend/PartnerLogoShow.hpp"
#include "menus/frontend/SavePanelController.hpp"
#include "menus/frontend/SaveSlotController.hpp"
#include "menus/frontend/SavingWarningTextController.hpp"
#include "menus/frontend/ScreamerWarningTextController.hpp"
#include "menus/frontend/StoreLogoShow.hpp"
#include "menus/frontend/TitleDirector.hpp"
#include "menus/frontend/TitleVersionDisplay.hpp"
#include "menus/pause/HaraKiriButton.hpp"
#include "menus/pause/PauseMenuController.hpp"
#include "menus/pause/PauseMenuElement.hpp"
#include "menus/pause/PauseProgressionInfoController.hpp"
#include "menus/pause/ProgressStar.hpp"
#include "menus/pause/ProgressText.hpp"
#include "menus/ui/AnimateImage.hpp"
#include "menus/ui/ButtonContentPusher.hpp"
#include "menus/ui/CanvasFlash.hpp"
#include "menus/ui/TransitionalImage.hpp"
#include "menus/ui/FitImageToSpriteSize.hpp"
#include "menus/ui/ImageBuildSwitcher.hpp"
#include "menus/ui/PointerOcculter.hpp"
#include "menus/ui/RaycasterDisablerOnPointerHidden.hpp"
#include "menus/ui/SpamButtonTween.hpp"
#include "menus/ui/UITimer.hpp"
#include "menus/ui/UITransitionFX.hpp"
#include "menus/ui/UrlButton.hpp"
#include "menus/ui/UrlOpener.hpp"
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
#include "menus/options/TwitchTabController.hpp"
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

// A type is given twice, as a C++ type and as a string, and the compiler checks only the first: a
// misspelt string still builds. Adding a type takes its header above and one call here, and
// forgetting the call causes no compile error either.
void RegisterMenusTypes() {
    using Engine::TypeRegistry;

    // Options.
    TypeRegistry::Asset<OptionNumberLevelsData>("OptionNumberLevelsData");
    // With a single template type the call declares no particular base. A class that extends
    // another registered component names it as the second type, as the widgets below do.
    TypeRegistry::Component<OptionsController>("OptionsController");
    TypeRegistry::Component<OptionsLoader>("OptionsLoader");
    TypeRegistry::Component<OptionsMenuOpener>("OptionsMenuOpener");
    TypeRegistry::Component<TwitchTabController>("TwitchTabController");
    // The string is the message's name and the pointer is the function it reaches. Renaming the
    // method breaks the build here, but changing the string does not, and a sender that still uses
    // the old name would no longer match.
    Engine::Messages::Register<OptionsMenuOpener>("OpenOptions", &OptionsMenuOpener::OpenOptions);

    // The options menu's widgets and tabs.
    TypeRegistry::Record<OptionElement>("OptionElement");
    TypeRegistry::Record<OptionElementEngineEvent>("OptionElementEngineEvent");
    // The root of a small family: the next four entries name OptionSelectable as their base, which
    // gives chains such as ResolutionOptionSelectable, OptionSelectable, Engine::Selectable. Keep
    // this line ahead of them.
    TypeRegistry::Component<OptionSelectable, Engine::Selectable>("OptionSelectable");
    TypeRegistry::Component<ResolutionOptionSelectable, OptionSelectable>("ResolutionOptionSelectable");
    TypeRegistry::Component<OptionNumberLevels, OptionSelectable>("OptionNumberLevels");
    TypeRegistry::Component<OptionUnlockable, OptionSelectable>("OptionUnlockable");
    // Its header lies with the front end, but it is entered here because its base is
    // OptionSelectable.
    TypeRegistry::Component<LanguageSelectable, OptionSelectable>("LanguageSelectable");
    // Entered as a record of its own so that PaletteUnlockable can name it as its base on the next
    // line. Another kind of unlockable would follow the same pattern, after this line.
    TypeRegistry::Record<IUnlockable>("IUnlockable");
    TypeRegistry::Record<PaletteUnlockable, IUnlockable>("PaletteUnlockable");
    // A component in spite of the ending of its name, whereas OptionNumberLevelsData is an asset.
    // Choose the call by what the class is, not by what it is called.
    TypeRegistry::Component<OptionUnlockableData>("OptionUnlockableData");
    // Names Engine::Selectable directly, so the registry is not told of any tie to
    // OptionSelectable, although the name suggests one.
    TypeRegistry::Component<OptionInputParam, Engine::Selectable>("OptionInputParam");
    TypeRegistry::Component<OptionButtonWithTexts, Engine::Button>("OptionButtonWithTexts");
    TypeRegistry::Component<OptionActiveWatcher>("OptionActiveWatcher");
    // Has to stay ahead of OptionTabElement, which names it as its base two lines down.
    TypeRegistry::Component<CustomSelectable, Engine::Selectable>("CustomSelectable");
    // The three tab types do not share a base: OptionTabs names Engine::Selectable,
    // OptionTabElement names CustomSelectable, and OptionTabContent names none.
    TypeRegistry::Component<OptionTabs, Engine::Selectable>("OptionTabs");
    TypeRegistry::Component<OptionTabElement, CustomSelectable>("OptionTabElement");
    TypeRegistry::Component<OptionTabContent>("OptionTabContent");

    // The controls options.
    TypeRegistry::Component<ControlsOptionsController>("ControlsOptionsController");
    TypeRegistry::Component<ControllerButtonLayoutView>("ControllerButtonLayoutView");
    TypeRegistry::Component<ControlsOptionReceiver>("ControlsOptionReceiver");

    // Input.
    TypeRegistry::Asset<KeyboardDistributionData>("KeyboardDistributionData");
    // No build condition surrounds this call, so the type is registered wherever this function
    // runs, the same as the others.
    TypeRegistry::Component<RemapInputWrapperTest>("RemapInputWrapperTest");

    // Pop-ups.
    TypeRegistry::Component<PopupPanel>("PopupPanel");
    TypeRegistry::Component<PopupController>("PopupController");

    // The pause menu and the progress displays.
    TypeRegistry::Component<PauseMenuController>("PauseMenuController");
    TypeRegistry::Component<HaraKiriButton>("HaraKiriButton");
    // Entered before PauseMainElement, which declares it as its base. The other pause and progress
    // types in this group name no base.
    TypeRegistry::Component<PauseMenuElement>("PauseMenuElement");
    TypeRegistry::Component<PauseMainElement, PauseMenuElement>("PauseMainElement");
    TypeRegistry::Component<PauseProgressionInfoController>("PauseProgressionInfoController");
    TypeRegistry::Component<ProgressText>("ProgressText");
    TypeRegistry::Component<ProgressStar>("ProgressStar");

    // The gallery's menu.
    TypeRegistry::Component<MainMenuDirector>("MainMenuDirector");

    // Small interface pieces.
    // The kit has a timer of its own under the short name.
    TypeRegistry::Component<UITimer>("Brem.UITimer");
    TypeRegistry::Component<UITransitionFX>("UITransitionFX");
    TypeRegistry::Component<UrlButton>("UrlButton");
    // UrlOpenerBehaviour and UrlOpener are two separate entries with similar names. The OpenUrl
    // message is bound to this one, so it does not reach a UrlOpener through this binding.
    TypeRegistry::Component<UrlOpenerBehaviour>("UrlOpenerBehaviour");
    Engine::Messages::Register<UrlOpenerBehaviour>("OpenUrl", &UrlOpenerBehaviour::OpenUrl);
    TypeRegistry::Component<UrlOpener>("UrlOpener");
    // Declared as a kind of Engine::Button, unlike UrlButton above, which is entered without a
    // base.
    TypeRegistry::Component<ButtonContentPusher, Engine::Button>("ButtonContentPusher");
    TypeRegistry::Component<CanvasFlash>("CanvasFlash");
    TypeRegistry::Component<TransitionalImage, Engine::UIImage>("TransitionalImage");
    TypeRegistry::Component<RaycasterDisablerOnPointerHidden>("RaycasterDisablerOnPointerHidden");
    TypeRegistry::Component<FitImageToSpriteSize>("FitImageToSpriteSize");
    // A type nested in ImageBuildSwitcher. The string joins the two names with a dot where C++
    // writes a double colon, and it keeps the outer name so that the entry is not just a bare
    // PlatformImage.
    TypeRegistry::Record<ImageBuildSwitcher::PlatformImage>("ImageBuildSwitcher.PlatformImage");
    TypeRegistry::Component<ImageBuildSwitcher>("ImageBuildSwitcher");
    TypeRegistry::Component<SpamButtonTween>("SpamButtonTween");
    TypeRegistry::Component<PointerOcculter>("PointerOcculter");
    TypeRegistry::Component<AnimateImage>("AnimateImage");
    // The front end: first screens, title, save slots and loading screen.
    TypeRegistry::Record<InitialScreenPanel>("InitialScreenPanel");
    TypeRegistry::Component<ChineseHealthAndSafety>("ChineseHealthAndSafety");
    TypeRegistry::Component<PartnerLogoShow>("PartnerLogoShow");
    TypeRegistry::Component<StoreLogoShow>("StoreLogoShow");
    TypeRegistry::Component<InitialScreenDirector>("InitialScreenDirector");
    TypeRegistry::Component<SavingWarningTextController>("SavingWarningTextController");
    TypeRegistry::Component<ScreamerWarningTextController>("ScreamerWarningTextController");
    // Two messages go to the same component, one call for each. Swapping the two pointers would
    // still compile, so check each string against its function when editing this pair.
    Engine::Messages::Register<ScreamerWarningTextController>("ActivateScreamers",
                                                              &ScreamerWarningTextController::ActivateScreamers);
    Engine::Messages::Register<ScreamerWarningTextController>("DeactivateScreamers",
                                                              &ScreamerWarningTextController::DeactivateScreamers);
    TypeRegistry::Record<LanguageMetadata>("LanguageMetadata");
    TypeRegistry::Component<LanguageSelectionController>("LanguageSelectionController");
    TypeRegistry::Component<FlagCellController>("FlagCellController");
    // A type apart from LanguageSelectionController: neither call names the other class, so the
    // registry learns of no relation between them.
    TypeRegistry::Component<TextLanguageSelectionController>("TextLanguageSelectionController");
    TypeRegistry::Component<FlagImageController>("FlagImageController");
    TypeRegistry::Component<TitleDirector>("TitleDirector");
    TypeRegistry::Component<TitleVersionDisplay>("TitleVersionDisplay");
    TypeRegistry::Component<SavePanelController>("SavePanelController");
    // The message is bound to SavePanelController only. SaveSlotController, entered next, gets no
    // message of its own here.
    Engine::Messages::Register<SavePanelController>("OnToolClosed", &SavePanelController::OnToolClosed);
    TypeRegistry::Component<SaveSlotController>("SaveSlotController");
    TypeRegistry::Component<LoadingScreen>("LoadingScreen");
    // Bound to LoadingScreen, not to LoadingDirector. The class given as the template type is the
    // one whose member function is passed, so moving the method to another class means changing
    // both.
    Engine::Messages::Register<LoadingScreen>("ShowScene", &LoadingScreen::ShowScene);
    TypeRegistry::Component<LoadingDirector>("LoadingDirector");
    TypeRegistry::Component<LoadingInformationController>("LoadingInformationController");
    // The on-screen touch controls.
    TypeRegistry::Record<Services::UIInputData>("UIInputData");
    TypeRegistry::Asset<UIInputDataScriptableObject>("UIInputDataScriptableObject");
    // Three records name ITriggerRequirement as their base. A further requirement needs the same
    // second type, or the registry is not told that it belongs with them.
    TypeRegistry::Record<UIInputModeRequirement, ITriggerRequirement>("UIInputModeRequirement");
    TypeRegistry::Record<UIInputAvailableRequirement, ITriggerRequirement>("UIInputAvailableRequirement");
    TypeRegistry::Record<UIInputAdjustmentActivated, ITriggerRequirement>("UIInputAdjustmentActivated");
    // The button names Engine::Button as its base, while the axis and UIInput below it name none.
    TypeRegistry::Component<UIInputButton, Engine::Button>("UIInputButton");
    TypeRegistry::Component<UIInputAxis>("UIInputAxis");
    TypeRegistry::Component<UIInput>("UIInput");
    TypeRegistry::Component<UIInputButtonSpriteReplacement>("UIInputButtonSpriteReplacement");
    TypeRegistry::Component<UIInputAxisSpriteReplacement>("UIInputAxisSpriteReplacement");
    // Of the four sprite replacement types only this one declares a base. That base belongs to the
    // Stridekit namespace, so it has to be written out in full here.
    TypeRegistry::Component<TouchButtonSpriteReplacement, Stridekit::TouchButton>("TouchButtonSpriteReplacement");
    TypeRegistry::Component<TouchAxisSpriteReplacement>("TouchAxisSpriteReplacement");
    TypeRegistry::Component<UIControlsAnimations>("UIControlsAnimations");
    TypeRegistry::Component<UIPauseAnimations>("UIPauseAnimations");
    TypeRegistry::Component<UIControlsFunctionalities>("UIControlsFunctionalities");
    // A record among components: it is not entered as something to be attached to an object by
    // itself, so keep the call as it is when sorting or extending this group.
    TypeRegistry::Record<UIInputInactivityDetector>("UIInputInactivityDetector");
    TypeRegistry::Component<UIPauseFunctionalities>("UIPauseFunctionalities");
    // The data is an asset and the behaviour after it a component, so the two need different calls
    // despite the names they share.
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
    // Another record between components. Its string is short and carries no prefix, so a second
    // type of that name would need a longer one, as UITimer has above.
    TypeRegistry::Record<ModeSprites>("ModeSprites");
    TypeRegistry::Component<UIInputAdjustmentModeSwitcher>("UIInputAdjustmentModeSwitcher");
    TypeRegistry::Component<UIInputAdjustmentHighlightOnEvent>("UIInputAdjustmentHighlightOnEvent");
    // From here to the end each entry is a component with no declared base and no message. A
    // method of one of these that is to be called by name needs a Messages::Register call as well,
    // as LoadingScreen has for ShowScene.
    TypeRegistry::Component<UIControlsManager>("UIControlsManager");
    TypeRegistry::Component<GamePanel>("GamePanel");
    TypeRegistry::Component<GameViewPanel>("GameViewPanel");
    TypeRegistry::Component<MultiInputInstaller>("MultiInputInstaller");
    TypeRegistry::Component<SelectionKeeper>("SelectionKeeper");
    TypeRegistry::Component<PanelInsideBoundsMaintainer>("PanelInsideBoundsMaintainer");
}

}  // namespace Brem
