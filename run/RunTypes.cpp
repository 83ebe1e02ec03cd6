/*
 * Fills the run's type tables: one function hands classes to TypeRegistry as components, assets or
 * records under text names, and hands selected methods to Messages so that they can be called by
 * name. A second template argument gives the base class, and a base that is itself in the list
 * comes before its derived classes. The groups follow the game's areas: endings and gallery,
 * progression, gameplay, hero and items, triggers, and the final journey. Two helper functions add
 * further types along the way. It has to run before anything relies on these names.
 */
#include "run/RunTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/endings/ActionableEnding.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/endings/EndTrigger.hpp"
#include "run/endings/EndingBehaviour.hpp"
#include "run/endings/EndingData.hpp"
#include "run/endings/EndingPointsManager.hpp"
#include "run/endings/EndingPositionMarker.hpp"
#include "run/endingscene/EndingDirector.hpp"
#include "run/finale/CameraEndingPath.hpp"
#include "run/finale/EndGameNarrativeManager.hpp"
#include "run/finale/EndGameTitleManager.hpp"
#include "run/finale/EndNarrativePicker.hpp"
#include "run/gallery/EndingCellController.hpp"
#include "run/gallery/EndingGridLayoutScaler.hpp"
#include "run/gallery/EndingsGridController.hpp"
#include "run/gallery/GalleryController.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/gameplay/GameplayEventBootstrapper.hpp"
#include "run/hero/HealthDisplay.hpp"
#include "run/hero/Hero.hpp"
#include "run/hero/CannonballLaunchable.hpp"
#include "run/hero/HeroLaunchable.hpp"
#include "run/hero/ParticleEffects.hpp"
#include "run/items/CharacterItem.hpp"
#include "run/items/CharacterItem_Bag.hpp"
#include "run/items/Bomb.hpp"
#include "run/items/CharacterItem_Bomb.hpp"
#include "run/items/CharacterItem_Boomerang.hpp"
#include "run/items/CharacterItem_Chicken.hpp"
#include "run/items/CharacterItem_Compass.hpp"
#include "run/items/CharacterItem_Hook.hpp"
#include "run/items/CharacterItem_Map.hpp"
#include "run/items/CharacterItem_MrHugs.hpp"
#include "run/items/CharacterItem_Pizza.hpp"
#include "run/items/CharacterItem_Shotgun.hpp"
#include "run/items/CharacterItem_Shovel.hpp"
#include "run/items/CharacterItem_SuperSword.hpp"
#include "run/items/CharacterItem_Sword.hpp"
#include "run/items/CharacterItem_WhistleOfTime.hpp"
#include "run/optional/OnEnterAreaProgression.hpp"
#include "run/optional/OptionalProgressionComponent.hpp"
#include "run/optional/OptionalProgressionGameplayHint.hpp"
#include "run/optional/OptionalProgressionSet.hpp"
#include "run/progression/KilledDevsProvider.hpp"
#include "run/progression/ProgressionServiceInitializer.hpp"
#include "run/triggers/TriggerArea.hpp"
#include "run/triggers/TriggerRequirements.hpp"
#include "services/contracts/FTUXComponent.hpp"
#include "services/scenes/SceneData.hpp"
#include "services/util/DoubleClickEvent.hpp"

namespace Brem {

void RegisterRunTypes() {
    // The flag is set before the first registration, so a second call, even one made while the
    // first is still running, returns at once. It is a plain bool without locking, so calls must
    // not overlap on different threads.
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::Messages;
    using Engine::TypeRegistry;

    TypeRegistry::Record<EndingData>("EndingData");
    TypeRegistry::Component<EndingBehaviour>("EndingBehaviour");
    // A message entry ties a text to one class and one member function. Renaming the method breaks
    // the build here, but renaming the text does not, so its senders must be changed by hand.
    Messages::Register<EndingBehaviour>("AnimationCompleted", &EndingBehaviour::AnimationCompleted);
    TypeRegistry::Component<EndingPointsManager>("EndingPointsManager");
    TypeRegistry::Component<EndingPositionMarker>("EndingPositionMarker");
    TypeRegistry::Component<EndingDirector>("EndingDirector");
    Messages::Register<EndingDirector>("Initialize", &EndingDirector::Initialize);
    // The gallery's cells carry the double-click detector, and are copied with it.
    RegisterDoubleClickTypes();
    TypeRegistry::Component<GalleryController>("GalleryController");
    Messages::Register<GalleryController>("PlayEnding", &GalleryController::PlayEnding);
    TypeRegistry::Component<EndingsGridController>("EndingsGridController");
    // The base here is the engine's Selectable, while the other bases named in this function are
    // registered by the function itself.
    TypeRegistry::Component<EndingCellController, Engine::Selectable>("EndingCellController");
    TypeRegistry::Component<EndingGridLayoutScaler>("EndingGridLayoutScaler");

    TypeRegistry::Record<KilledDevsData>("KilledDevsData");
    TypeRegistry::Component<ProgressionServiceInitializer>("ProgressionServiceInitializer");

    TypeRegistry::Record<OptionalProgressionDataElement>("OptionalProgressionDataElement");
    TypeRegistry::Record<OptionalProgressionData>("OptionalProgressionData");
    TypeRegistry::Asset<OptionalProgressionSet>("OptionalProgressionSet");
    // The derived class comes first and its base second. This makes a chain of two levels: the
    // generic and Dark Tower data rest on CommonOptionalProgressionData, which rests on
    // OptionalProgressionSet. The legacy and prototype data below skip the middle level.
    TypeRegistry::Asset<CommonOptionalProgressionData, OptionalProgressionSet>("CommonOptionalProgressionData");
    // The text repeats the class name letter for letter; keep the two spellings alike when either
    // changes.
    TypeRegistry::Asset<GenericOptionalProressionData, CommonOptionalProgressionData>("GenericOptionalProressionData");
    TypeRegistry::Asset<DarkTowerOptionalProgressionData, CommonOptionalProgressionData>(
        "DarkTowerOptionalProgressionData");
    TypeRegistry::Asset<LegacyOptionalProgressionData, OptionalProgressionSet>("LegacyOptionalProgressionData");
    TypeRegistry::Asset<PrototypeEndingsOptionalProgression, OptionalProgressionSet>(
        "PrototypeEndingsOptionalProgression");

    TypeRegistry::Component<OptionalProgressionComponent>("OptionalProgressionComponent");
    TypeRegistry::Component<GenericOptionalProgressionComponent, OptionalProgressionComponent>(
        "GenericOptionalProgressionComponent");
    // Unlock is entered for the base component, whereas TriggerUnlock exists for the generic
    // subclass only, so each is registered with the class it is taken from.
    Messages::Register<OptionalProgressionComponent>("Unlock", &OptionalProgressionComponent::Unlock);
    Messages::Register<GenericOptionalProgressionComponent>("TriggerUnlock",
                                                            &GenericOptionalProgressionComponent::TriggerUnlock);
    TypeRegistry::Component<OnButtonClickedProgression, OptionalProgressionComponent>("OnButtonClickedProgression");
    TypeRegistry::Component<OnDamagedProgression, OptionalProgressionComponent>("OnDamagedProgression");
    // Entered for the damage variant alone; the button variant above has no message of its own.
    Messages::Register<OnDamagedProgression>("OnDamage", &OnDamagedProgression::OnDamage);
    TypeRegistry::Component<OptionalProgressionGameplayHint>("OptionalProgressionGameplayHint");

    // The run in the gameplay scene.
    TypeRegistry::Component<GameplayDirector>("GameplayDirector");
    // Ending requests do not pass through these messages: EndLauncher calls
    // GameplayDirector::LoadEnding directly.
    Messages::Register<GameplayDirector>("SetNewRunName", &GameplayDirector::SetNewRunName);
    Messages::Register<GameplayDirector>("SetInitialCinematicEnded", &GameplayDirector::SetInitialCinematicEnded);
    TypeRegistry::Component<GameplayEventBootstrapper>("GameplayEventBootstrapper");
    // The first-time-user steps the run sends (the platform services' funnel takes them).
    TypeRegistry::Component<Services::FTUXComponent>("FTUXComponent");
    // The class is qualified with Services, but its registered name carries no namespace;
    // SceneData below is treated the same way.
    Messages::Register<Services::FTUXComponent>("TriggerEvent", &Services::FTUXComponent::TriggerEvent);

    // The hero and its items.
    TypeRegistry::Component<Hero>("Hero");
    // Only methods called by name need an entry. Direct calls, such as EndLauncher's
    // SetInputState, work without one.
    Messages::Register<Hero>("OnHeal", &Hero::OnHeal);
    Messages::Register<Hero>("TransformIntoSuperViri", &Hero::TransformIntoSuperViri);
    Messages::Register<Hero>("TransformIntoDarkLord", &Hero::TransformIntoDarkLord);
    TypeRegistry::Component<Launchable>("Launchable");
    // Both launchables name Launchable as their base, so its line has to stay above theirs to keep
    // the base-first order.
    TypeRegistry::Component<HeroLaunchable, Launchable>("HeroLaunchable");
    TypeRegistry::Component<CannonballLaunchable, Launchable>("CannonballLaunchable");
    TypeRegistry::Component<CharacterItem>("CharacterItem");
    // The item classes below add no Withdraw of their own, so this entry on the base is the only
    // one for the whole family.
    Messages::Register<CharacterItem>("Withdraw", &CharacterItem::Withdraw);
    TypeRegistry::Component<CharacterItem_Sword, CharacterItem>("CharacterItem_Sword");
    TypeRegistry::Component<CharacterItem_SuperSword, CharacterItem>("CharacterItem_SuperSword");
    Messages::Register<CharacterItem_SuperSword>("Slash", &CharacterItem_SuperSword::Slash);
    TypeRegistry::Component<CharacterItem_Shotgun, CharacterItem>("CharacterItem_Shotgun");
    TypeRegistry::Component<CharacterItem_Boomerang, CharacterItem>("CharacterItem_Boomerang");
    TypeRegistry::Component<CharacterItem_Bomb, CharacterItem>("CharacterItem_Bomb");
    // Bomb names no CharacterItem base, unlike CharacterItem_Bomb just above: the two are separate
    // types, and only the latter belongs to the item family.
    TypeRegistry::Component<Bomb>("Bomb");
    TypeRegistry::Component<CharacterItem_Shovel, CharacterItem>("CharacterItem_Shovel");
    TypeRegistry::Component<CharacterItem_Hook, CharacterItem>("CharacterItem_Hook");
    TypeRegistry::Component<CharacterItem_Bag, CharacterItem>("CharacterItem_Bag");
    TypeRegistry::Component<CharacterItem_Pizza, CharacterItem>("CharacterItem_Pizza");
    // Pizza, compass and map each enter their own RemoveItem. The same text can serve all three
    // because the class is part of each registration, and a further item that needs the message
    // must add its own line.
    Messages::Register<CharacterItem_Pizza>("RemoveItem", &CharacterItem_Pizza::RemoveItem);
    TypeRegistry::Component<CharacterItem_MrHugs, CharacterItem>("CharacterItem_MrHugs");
    TypeRegistry::Component<CharacterItem_WhistleOfTime, CharacterItem>("CharacterItem_WhistleOfTime");
    TypeRegistry::Component<CharacterItem_Chicken, CharacterItem>("CharacterItem_Chicken");
    TypeRegistry::Component<CharacterItem_Compass, CharacterItem>("CharacterItem_Compass");
    Messages::Register<CharacterItem_Compass>("RemoveItem", &CharacterItem_Compass::RemoveItem);
    TypeRegistry::Component<CharacterItem_Map, CharacterItem>("CharacterItem_Map");
    Messages::Register<CharacterItem_Map>("RemoveItem", &CharacterItem_Map::RemoveItem);
    // No include above is named after this class; its declaration arrives through one of the other
    // headers, so take care when trimming them.
    TypeRegistry::Component<CharacterItem_TetraGem, CharacterItem>("CharacterItem_TetraGem");
    TypeRegistry::Component<HealthDisplay>("HealthDisplay");
    Messages::Register<HealthDisplay>("HealthChanged", &HealthDisplay::HealthChanged);
    TypeRegistry::Component<ParticleEffects>("ParticleEffects");
    Messages::Register<ParticleEffects>("PlayFootstepBloodParticles", &ParticleEffects::PlayFootstepBloodParticles);

    // Trigger areas, requirements and ending launchers.
    TypeRegistry::Record<Services::SceneData>("SceneData");
    // Requirement types are registered through their own function, ahead of the areas that depend
    // on requirements, as ActionableEnding does through RequirementsAreMet.
    RegisterTriggerRequirementTypes();
    // Inside this namespace the name means the run's TriggerArea, not the mini-game's class of the
    // same name in Proto.
    TypeRegistry::Component<TriggerArea>("TriggerArea");
    TypeRegistry::Component<EndLauncher>("EndLauncher");
    // A launch by name goes through LaunchEnding and therefore plays an attached cinematic first.
    // RunEnding, which skips it, gets no entry here.
    Messages::Register<EndLauncher>("LaunchEnding", &EndLauncher::LaunchEnding);
    TypeRegistry::Component<EndTrigger, TriggerArea>("EndTrigger");
    TypeRegistry::Component<OnEnterAreaProgression, TriggerArea>("OnEnterAreaProgression");
    // Calling RunTrigger by name goes straight to the launcher, without the hero and chicken
    // checks made when a collider enters.
    Messages::Register<EndTrigger>("RunTrigger", &EndTrigger::RunTrigger);
    // Needs no message, since the hero holds it as an interactable and Interact is a virtual call.
    // Only TriggerArea is given as its base; the IInteractable interface is not mentioned to the
    // registry.
    TypeRegistry::Component<ActionableEnding, TriggerArea>("ActionableEnding");

    // The final journey before the ultimate ending.
    TypeRegistry::Record<PanSecuenceStep>("PanSecuenceStep");
    TypeRegistry::Record<ZoomSecuenceStep>("ZoomSecuenceStep");
    TypeRegistry::Record<EndingSequenceStep>("EndingSequenceStep");
    TypeRegistry::Component<CameraEndingPath>("CameraEndingPath");
    Messages::Register<CameraEndingPath>("Prepare", &CameraEndingPath::Prepare);
    Messages::Register<CameraEndingPath>("Run", &CameraEndingPath::Run);
    Messages::Register<CameraEndingPath>("ToggleActiveSteps", &CameraEndingPath::ToggleActiveSteps);
    TypeRegistry::Component<EndGameNarrativeManager>("EndGameNarrativeManager");
    TypeRegistry::Component<EndGameTitleManager>("EndGameTitleManager");
    Messages::Register<EndGameTitleManager>("ShowTestTitle", &EndGameTitleManager::ShowTestTitle);
    TypeRegistry::Component<EndNarrativePicker>("EndNarrativePicker");
    // Each victim has its own handler and its own entry, so a new one takes both a method and a
    // line here.
    Messages::Register<EndNarrativePicker>("OnKillDragon", &EndNarrativePicker::OnKillDragon);
    Messages::Register<EndNarrativePicker>("OnKillKing", &EndNarrativePicker::OnKillKing);
    Messages::Register<EndNarrativePicker>("OnKillPrincess", &EndNarrativePicker::OnKillPrincess);
    Messages::Register<EndNarrativePicker>("OnKillJanitor", &EndNarrativePicker::OnKillJanitor);
}

}  // namespace Brem
