/*
 * Fills the type registry with the types of the skins, the selector, the mods, the jails and the
 * card-game campaign, and binds message names to their methods. Types go in by a string name as
 * records, components or assets, and where a second template argument is given it is the base they
 * are registered under. Message bindings go into Engine::Messages instead, one component type, one
 * name and one member function at a time. The function holds no state of its own.
 */
#include "skins/SkinsTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerRequirements.hpp"
#include "skins/cardgame/CardGameCampaignCinematicController.hpp"
#include "skins/cardgame/CardGameCampaignIsActiveCinematicRequirement.hpp"
#include "skins/cardgame/CardGameCampaignProvider.hpp"
#include "skins/cardgame/CardGameCampaignTest.hpp"
#include "skins/cardgame/PellowinPlayButtonReset.hpp"
#include "skins/cardgame/PellowinVideoManager.hpp"
#include "skins/cardgame/ShotgunDevAnimation.hpp"
#include "skins/cardgame/ShotgunDevAnimations.hpp"
#include "skins/cardgame/ShotgunDevController.hpp"
#include "skins/cardgame/ShotgunDevsCinematicStageController.hpp"
#include "skins/jails/HeroJail.hpp"
#include "skins/jails/JailSpawner.hpp"
#include "skins/jails/RescuedNPC.hpp"
#include "skins/mods/AppLauncher.hpp"
#include "skins/mods/TextureUtils.hpp"
#include "skins/selector/CharacterListUIController.hpp"
#include "skins/selector/CharacterSelectorButton.hpp"
#include "skins/selector/CharactersPanelController.hpp"
#include "skins/selector/HeroSlot.hpp"
#include "skins/skins/HeroSkinUnlockable.hpp"
#include "skins/skins/SkinComponent.hpp"
#include "skins/skins/SkinServiceTest.hpp"
#include "skins/skins/SkinWardrobe.hpp"

namespace Brem {

// Each name is a string written apart from the C++ identifier. Renaming a class or a method in
// code therefore leaves its registered name as it was, and changing the string breaks whatever
// still uses the old one.
void RegisterSkinsTypes() {
    using Engine::TypeRegistry;

    // Skins.
    TypeRegistry::Record<HeroSkinUnlockable, IUnlockable>("HeroSkinUnlockable");
    TypeRegistry::Component<SkinComponent>("SkinComponent");
    TypeRegistry::Component<SkinWardrobe>("SkinWardrobe");
    TypeRegistry::Component<SkinServiceTest>("SkinServiceTest");

    // The skin selector.
    TypeRegistry::Component<CharactersPanelController>("CharactersPanelController");
    // The list controller and the slot below are registered with Engine::Selectable as their base,
    // while the panel and the selector button are given none.
    TypeRegistry::Component<CharacterListUIController, Engine::Selectable>("CharacterListUIController");
    TypeRegistry::Component<HeroSlot, Engine::Selectable>("HeroSlot");
    TypeRegistry::Component<CharacterSelectorButton>("CharacterSelectorButton");

    // Mods.
    TypeRegistry::Component<AppLauncher>("AppLauncher");
    TypeRegistry::Component<TextureUtilsHelper>("TextureUtilsHelper");
    // The binding lets a sender that knows only the text "Run" reach the launcher.
    Engine::Messages::Register<AppLauncher>("Run", &AppLauncher::Run);

    // Skin jails.
    TypeRegistry::Component<JailSpawner>("JailSpawner");
    TypeRegistry::Component<HeroJail>("HeroJail");
    // Registered under NPC, unlike the jail and the spawner, which name no base.
    TypeRegistry::Component<RescuedNPC, NPC>("RescuedNPC");
    // Cutting and opening are bound separately, so a sender can ask for either one by name.
    Engine::Messages::Register<HeroJail>("OnCut", &HeroJail::OnCut);
    Engine::Messages::Register<HeroJail>("OpenJail", &HeroJail::OpenJail);
    Engine::Messages::Register<RescuedNPC>("OnKill", &RescuedNPC::OnKill);

    // The card-game campaign, its stage and the in-level video.
    TypeRegistry::Asset<CardGameCampaignConfig>("CardGameCampaignConfig");
    // CardGameCampaignProvider loads and saves this record for each save slot, so a change to its
    // described fields also changes what is stored.
    TypeRegistry::Record<CardGameCampaignData>("CardGameCampaignData");
    // ITriggerRequirement is named as the base because the class answers through that interface,
    // with CheckRequirement and Log.
    TypeRegistry::Record<CardGameCampaignIsActiveCinematicRequirement, ITriggerRequirement>(
        "CardGameCampaignIsActiveCinematicRequirement");
    TypeRegistry::Component<CardGameCampaignCinematicController>("CardGameCampaignCinematicController");
    TypeRegistry::Component<CardGameCampaignTest>("CardGameCampaignTest");
    // Both bench messages pass straight on to the campaign service, so they change the real record
    // of the current slot.
    Engine::Messages::Register<CardGameCampaignTest>("NotifyNewRun", &CardGameCampaignTest::NotifyNewRun);
    Engine::Messages::Register<CardGameCampaignTest>("NotifyCinematicTriggered",
                                                     &CardGameCampaignTest::NotifyCinematicTriggered);
    TypeRegistry::Component<ShotgunDevsCinematicStageController>("ShotgunDevsCinematicStageController");
    TypeRegistry::Component<ShotgunDevController>("ShotgunDevController");
    TypeRegistry::Component<ShotgunDevAnimations>("ShotgunDevAnimations");
    TypeRegistry::Asset<ShotgunDevFallAnimation, ShotgunDevAnimation>("ShotgunDevFallAnimation");
    // The base here is the fall animation, not ShotgunDevAnimation: this type replaces the exit
    // alone and its Describe adds no fields.
    TypeRegistry::Asset<ShotgunDevFallAndVanishAnimation, ShotgunDevFallAnimation>("ShotgunDevFallAndVanishAnimation");
    TypeRegistry::Asset<ShotgunDevWalkAnimation, ShotgunDevAnimation>("ShotgunDevWalkAnimation");
    Engine::Messages::Register<ShotgunDevsCinematicStageController>("Show", &ShotgunDevsCinematicStageController::Show);
    Engine::Messages::Register<ShotgunDevsCinematicStageController>("Hide", &ShotgunDevsCinematicStageController::Hide);
    // The stage's shot has two ways in: this message, and the direct call from
    // CardGameCampaignCinematicController::Shoot.
    Engine::Messages::Register<ShotgunDevsCinematicStageController>("Shoot",
                                                                    &ShotgunDevsCinematicStageController::Shoot);
    Engine::Messages::Register<ShotgunDevAnimations>("SetInitialPosition", &ShotgunDevAnimations::SetInitialPosition);
    Engine::Messages::Register<ShotgunDevAnimations>("SetFinalPosition", &ShotgunDevAnimations::SetFinalPosition);
    Engine::Messages::Register<ShotgunDevAnimations>("GoToInitialPosition", &ShotgunDevAnimations::GoToInitialPosition);
    Engine::Messages::Register<ShotgunDevAnimations>("GoToFinalPosition", &ShotgunDevAnimations::GoToFinalPosition);
    TypeRegistry::Component<PellowinVideoManager>("PellowinVideoManager");
    TypeRegistry::Component<PellowinPlayButtonReset>("PellowinPlayButtonReset");
    // PlayVideo is bound under two names, this one and the button's "Activate_", and both run the
    // same method.
    Engine::Messages::Register<PellowinVideoManager>("PlayVideo", &PellowinVideoManager::PlayVideo);
    // The play button (a switch) sends "Activate_" to the screen.
    Engine::Messages::Register<PellowinVideoManager>("Activate_", &PellowinVideoManager::PlayVideo);
    Engine::Messages::Register<PellowinVideoManager>("StopVideo", &PellowinVideoManager::StopVideo);
    // The slide player's OnFinished calls this same method, so the message has the effects of the
    // video reaching its end.
    Engine::Messages::Register<PellowinVideoManager>(
        "OpenTheGrateToTheUltimateAndTheMostEpicEndingYouHaveEverSeen",
        &PellowinVideoManager::OpenTheGrateToTheUltimateAndTheMostEpicEndingYouHaveEverSeen);
    // PellowinVideoManager also calls ResetButton directly, at once after a stop and after a delay
    // at the video's end.
    Engine::Messages::Register<PellowinPlayButtonReset>("ResetButton", &PellowinPlayButtonReset::ResetButton);
}

}  // namespace Brem
