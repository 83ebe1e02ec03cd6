/*
 * Enters the level's classes in the engine's type registry under text names and binds text
 * messages to their methods, so that both can be reached by name. RegisterWorldTypes is the entry
 * point: it registers most groups itself and calls three file-local helpers for characters,
 * breaking things and moving pieces, then the function for the arena, boss and minimap. A type's
 * registration and its messages are separate calls, the first keyed by a text name and the second
 * by the C++ class. Within each family a base registered here comes before the types that name it.
 * Nothing is kept in this file; the registry and the message table hold the result.
 */
#include "world/WorldTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/items/Damage.hpp"
#include "world/areas/ActivationArea.hpp"
#include "world/areas/DarkstoneArea.hpp"
#include "world/areas/DamageSource.hpp"
#include "world/areas/HealArea.hpp"
#include "world/areas/LavaArea.hpp"
#include "world/areas/LavaRisingEffect.hpp"
#include "world/areas/LavaRunningEffect.hpp"
#include "world/areas/MoveHeroHorizontally.hpp"
#include "world/areas/PathOfFaith.hpp"
#include "world/areas/SplashEffect.hpp"
#include "world/areas/SwimAreaHypothermia.hpp"
#include "world/areas/UpwardWind.hpp"
#include "world/interactables/Bed.hpp"
#include "world/interactables/DiscordJoiner.hpp"
#include "world/interactables/GemMarker.hpp"
#include "world/interactables/Pilotable.hpp"
#include "world/interactables/Portal.hpp"
#include "world/interactables/Rupee.hpp"
#include "world/interactables/TelephoneCabin.hpp"
#include "world/interactables/TetraGemAnimation.hpp"
#include "world/interactables/TetraGemPart.hpp"
#include "world/interactables/TreasureChest.hpp"
#include "world/interactables/TreasureItem.hpp"
#include "world/interactables/TreasureTextLocalizationAdapter.hpp"
#include "world/interactables/TreasureTextManager.hpp"
#include "world/setpieces/ArchitectureLoader.hpp"
#include "world/setpieces/EventDirectedChildManager.hpp"
#include "world/setpieces/HierarchyActivator.hpp"
#include "world/setpieces/Instantiator.hpp"
#include "world/setpieces/KillProgressionManager.hpp"
#include "world/setpieces/props/ActiveDependency.hpp"
#include "world/setpieces/props/AnimateSprite.hpp"
#include "world/setpieces/props/DeactivateAtStart.hpp"
#include "world/setpieces/props/DeactivateOnOutsideCamera.hpp"
#include "world/setpieces/props/DebugSpawnPoint.hpp"
#include "world/setpieces/props/DestroyOnCollission.hpp"
#include "world/setpieces/props/FallingPlatformsGravityApply.hpp"
#include "world/setpieces/props/Follower.hpp"
#include "world/setpieces/props/PatrolWaypoint.hpp"
#include "world/setpieces/props/PixelPositionFixer.hpp"
#include "world/setpieces/props/PreventSectarianism.hpp"
#include "world/setpieces/props/RotateContinuously.hpp"
#include "world/setpieces/props/SortSpriteOrder.hpp"
#include "world/setpieces/props/WaterfallLoop.hpp"
#include "world/setpieces/props/WorldRotator.hpp"
#include "world/areas/FadeSpriteArea.hpp"
#include "world/areas/Gramophone.hpp"
#include "world/areas/JumpCounterArea.hpp"
#include "world/areas/ParticlesArea.hpp"
#include "world/areas/PrincessJumpArea.hpp"
#include "world/areas/StopPlayerTrigger.hpp"
#include "world/areas/SwitchArea.hpp"
#include "world/areas/TransparentCoversActivationArea.hpp"
#include "world/hazards/Boulder.hpp"
#include "world/hazards/BoulderManager.hpp"
#include "world/hazards/SpikesManager.hpp"
#include "world/hazards/TrollPlatform.hpp"
#include "world/hazards/TrollSpikes.hpp"
#include "world/cannons/Cannon.hpp"
#include "world/cannons/CannonShop.hpp"
#include "world/cannons/CannonsManager.hpp"
#include "world/breakers/Braker.hpp"
#include "world/breakers/PostBraker.hpp"
#include "world/breakers/PotBraker.hpp"
#include "world/characters/ChickenPickerDirector.hpp"
#include "world/characters/DarkLord.hpp"
#include "world/damage/BreakableBlock.hpp"
#include "world/damage/BreakableGrate.hpp"
#include "world/damage/CorpseSpawner.hpp"
#include "world/damage/DamageRelays.hpp"
#include "world/damage/Door.hpp"
#include "world/damage/DynamicGrass.hpp"
#include "world/damage/HugeVine.hpp"
#include "world/damage/PushableRigidbody.hpp"
#include "world/damage/SuperViriHeadbutts.hpp"
#include "world/characters/HuggableMinion.hpp"
#include "world/interactables/LeversHint.hpp"
#include "world/interactables/PedestalManager.hpp"
#include "world/interactables/Switch.hpp"
#include "world/interactables/TrapDoor.hpp"
#include "world/interactables/WhistlePedestal.hpp"
#include "world/progress/AlterWithProgress.hpp"
#include "world/progress/CheatCodes.hpp"
#include "world/progress/Milestones.hpp"
#include "world/progress/OnEndingUnlock.hpp"
#include "world/progress/ProgressDetectors.hpp"
#include "world/setpieces/BreakableBridge.hpp"
#include "world/setpieces/BridgeBehaviour.hpp"
#include "world/setpieces/BridgeBreaker.hpp"
#include "world/setpieces/BridgeDebris.hpp"
#include "world/setpieces/HeadbuttDropBridge.hpp"
#include "world/setpieces/BigDoorSwitch.hpp"
#include "world/setpieces/DarkElevator.hpp"
#include "world/setpieces/HookSurface.hpp"
#include "world/setpieces/PermanentShake.hpp"
#include "world/setpieces/Platform.hpp"
#include "world/setpieces/UltimateDoor.hpp"
#include "world/setpieces/TornadoOfTime.hpp"
#include "world/setpieces/DarkBgController.hpp"
#include "world/setpieces/SacrificeAltar.hpp"
#include "world/setpieces/SacrificeEveryItemLogic.hpp"
#include "world/setpieces/SuperViriTransformationTrigger.hpp"
#include "world/characters/NPC.hpp"
#include "world/characters/NPCDeadDetector.hpp"
#include "world/characters/NPCExplossion.hpp"
#include "world/characters/DummyBouncer.hpp"
#include "world/characters/Fairy.hpp"
#include "world/characters/FakePrincess.hpp"
#include "world/characters/DragonRide.hpp"
#include "world/setpieces/HouseLevelManager.hpp"
#include "world/setpieces/SpecialTransparentCover.hpp"
#include "world/setpieces/TilemapCoversManager.hpp"
#include "world/setpieces/TilemapManager.hpp"

namespace Brem {

namespace {

// What bursts, breaks, is pushed or is cut when it is hit: breakers, blocks, doors, vines, loose
// bodies, grass, relays, corpses and the super form's headbutt.
void RegisterBreakingTypes() {
    using Engine::Messages;
    using Engine::TypeRegistry;
    // Record is used for the plain data types and Component for what sits on scene objects.
    // BreakFragment takes no Field calls here, unlike TileCell and LocalizationElement further
    // down.
    TypeRegistry::Record<BreakFragment>("BreakFragment");
    TypeRegistry::Component<Braker>("Braker");
    // The three kinds of breaker name Braker as their base, so it is entered first. Each still
    // needs its own line, since the text name belongs to one class.
    TypeRegistry::Component<ManualBraker, Braker>("ManualBraker");
    TypeRegistry::Component<PotBraker, Braker>("PotBraker");
    TypeRegistry::Component<PotManager>("PotManager");
    // Nested types carry the outer class and a dot in their names. The indexed exclusion derives
    // from the plain one and therefore follows it. The double s in the text matches the class
    // name; correcting it in one place only would make the two differ.
    TypeRegistry::Record<PostBraker::CharacterExclussion>("PostBraker.CharacterExclussion");
    TypeRegistry::Record<PostBraker::IndexedCharacterExclussion, PostBraker::CharacterExclussion>(
        "PostBraker.IndexedCharacterExclussion");
    TypeRegistry::Component<PostBraker, Braker>("PostBraker");
    // This handler goes in through RegisterRaw, as RopeCutDetector's does, while the other
    // OnDamage handlers in this file use Register. The method is also called OnDamageMessage, so
    // the text and the C++ name differ: a sender has to use "OnDamage".
    Messages::RegisterRaw<Braker>("OnDamage", &Braker::OnDamageMessage);
    // The cast picks the Break that takes no arguments and returns nothing. With several
    // overloads, a bare &Braker::Break would not tell the template which one is meant, and the
    // line would not compile.
    Messages::Register<Braker>("Break", static_cast<void (Braker::*)()>(&Braker::Break));
    // TriggerBrake is bound on ManualBraker alone, so it is a separate way in from the Break and
    // OnDamage entries made on its base.
    Messages::Register<ManualBraker>("TriggerBrake", &ManualBraker::TriggerBrake);
    Messages::Register<PotManager>("RegisterBreak", &PotManager::RegisterBreak);

    TypeRegistry::Component<BreakableBlock>("BreakableBlock");
    // Many classes here answer to "Break", each through an entry of its own. The same text
    // therefore leads to different code depending on the component that receives it, and a new
    // breakable class needs its own line.
    Messages::Register<BreakableBlock>("Break", &BreakableBlock::Break);
    TypeRegistry::Component<BreakableGrate>("BreakableGrate");
    Messages::Register<BreakableGrate>("Break", &BreakableGrate::Break);
    // The world kit has a keyed door of that short name.
    TypeRegistry::Component<Door>("Brem.Door");
    // Messages are bound to the C++ class and not to its registered name, so the Brem prefix above
    // plays no part in this line. The message is still plain "Break".
    Messages::Register<Door>("Break", &Door::Break);
    TypeRegistry::Record<HugeVine::VineSegment>("HugeVine.VineSegment");
    TypeRegistry::Component<HugeVine>("HugeVine");
    Messages::Register<HugeVine>("Break", &HugeVine::Break);
    TypeRegistry::Component<PushableRigidbody>("PushableRigidbody");
    // A hit and a break are two entries with two methods here. BreakableBlock, BreakableGrate,
    // Door and HugeVine have only the "Break" entry, so in this table a hit by the name "OnDamage"
    // is not theirs.
    Messages::Register<PushableRigidbody>("OnDamage", &PushableRigidbody::OnDamage);
    Messages::Register<PushableRigidbody>("Break", &PushableRigidbody::Break);
    TypeRegistry::Component<DynamicGrass>("DynamicGrass");
    Messages::Register<DynamicGrass>("OnDamage", &DynamicGrass::OnDamage);
    TypeRegistry::Component<MirrorDamageMessage>("MirrorDamageMessage");
    Messages::Register<MirrorDamageMessage>("OnDamage", &MirrorDamageMessage::OnDamage);
    TypeRegistry::Component<Wenlo>("Wenlo");
    Messages::Register<Wenlo>("OnDamage", &Wenlo::OnDamage);
    TypeRegistry::Component<CorpseSpawner>("CorpseSpawner");
    // Like PushableRigidbody, this class is bound to both messages, so a change to one method does
    // not alter what the other message runs.
    Messages::Register<CorpseSpawner>("OnDamage", &CorpseSpawner::OnDamage);
    Messages::Register<CorpseSpawner>("Break", &CorpseSpawner::Break);
    TypeRegistry::Component<SuperViriHeadbutts>("SuperViriHeadbutts");
}

// The level's characters, their fates in the run, the fairies, and the tornado and the dark
// background of the presentation.
void RegisterCharacterTypes() {
    using Engine::Messages;
    using Engine::TypeRegistry;
    TypeRegistry::Component<NPC>("NPC");
    // "Kill" is what is sent to an NPC to end it, whereas the detector two lines below listens for
    // "OnKill". The two texts are distinct entries, so sending one does not run the handler bound
    // to the other.
    Messages::Register<NPC>("OnDamage", &NPC::OnDamage);
    Messages::Register<NPC>("Kill", &NPC::Kill);
    TypeRegistry::Component<NPCDeadDetector>("NPCDeadDetector");
    Messages::Register<NPCDeadDetector>("OnKill", &NPCDeadDetector::OnKill);
    TypeRegistry::Component<NPCDeadActivator>("NPCDeadActivator");
    TypeRegistry::Component<NPCExplossion>("NPCExplossion");
    TypeRegistry::Component<DummyBouncer>("DummyBouncer");
    TypeRegistry::Component<ThiefMinion>("ThiefMinion");
    TypeRegistry::Component<Fairy>("Fairy");
    Messages::Register<Fairy>("OnDamage", &Fairy::OnDamage);
    // The start and the end of a hug arrive as two messages. Fairy and FakePrincess are bound to
    // both, while OnHugNotifyOptionalProgression in RegisterWorldTypes is bound to the end only.
    Messages::Register<Fairy>("OnHugStart", &Fairy::OnHugStart);
    Messages::Register<Fairy>("OnHugEnd", &Fairy::OnHugEnd);
    TypeRegistry::Component<FakePrincess>("FakePrincess");
    Messages::Register<FakePrincess>("OnHugStart", &FakePrincess::OnHugStart);
    Messages::Register<FakePrincess>("OnHugEnd", &FakePrincess::OnHugEnd);
    // These two are bound by their plain method names, apart from the hug pair above. Whoever
    // sends them must use exactly this text.
    Messages::Register<FakePrincess>("GetSick", &FakePrincess::GetSick);
    Messages::Register<FakePrincess>("Chomp", &FakePrincess::Chomp);
    TypeRegistry::Component<DragonRide>("DragonRide");
    Messages::Register<DragonRide>("FixLookPosition", &DragonRide::FixLookPosition);
    Messages::Register<DragonRide>("FaceToRight", &DragonRide::FaceToRight);
    TypeRegistry::Component<SacrificeAltar>("SacrificeAltar");
    // The trailing underscore is part of the message name. ActivationArea and Platform show why it
    // matters: they bind "Activate_" and "Activate" as two separate entries.
    Messages::Register<SacrificeAltar>("Activate_", &SacrificeAltar::Activate_);
    TypeRegistry::Component<SacrificeEveryItemLogic>("SacrificeEveryItemLogic");
    TypeRegistry::Component<SuperViriTransformationTrigger>("SuperViriTransformationTrigger");
    TypeRegistry::Component<SuperViriAttackCinematicTrigger>("SuperViriAttackCinematicTrigger");
    // Of the two super form triggers registered here, only this one is bound to a message, the
    // hit. SuperViriTransformationTrigger is entered as a type and nothing more.
    Messages::Register<SuperViriAttackCinematicTrigger>("OnDamage", &SuperViriAttackCinematicTrigger::OnDamage);
    TypeRegistry::Component<TornadoOfTime>("TornadoOfTime");
    Messages::Register<TornadoOfTime>("ActivateTornado", &TornadoOfTime::ActivateTornado);
    TypeRegistry::Component<DarkBgController>("DarkBgController");
    // The dark and the light background are two messages without a shared toggle, so a sender
    // states which one it wants. "ForceBgUpdate" is a third entry with its own method.
    Messages::Register<DarkBgController>("SetDarkBg", &DarkBgController::SetDarkBg);
    Messages::Register<DarkBgController>("SetLightBg", &DarkBgController::SetLightBg);
    Messages::Register<DarkBgController>("ForceBgUpdate", &DarkBgController::ForceBgUpdate);
}

// Doors, platforms and the end of the world, and the dark lord's lair and the chickens.
void RegisterMovingPieceTypes() {
    using Engine::Messages;
    using Engine::TypeRegistry;
    TypeRegistry::Component<BigDoorSwitch>("BigDoorSwitch");
    // The switch is bound to "Activate_", but UltimateDoorSwitch a few lines down has no message
    // entry, so the two switches cannot be driven the same way through this table.
    Messages::Register<BigDoorSwitch>("Activate_", &BigDoorSwitch::Activate_);
    TypeRegistry::Component<UltimateDoor>("UltimateDoor");
    // The spelling in the text is the name that senders must use. Correcting it here alone would
    // leave a sender of the old text without a matching entry.
    Messages::Register<UltimateDoor>("OpenContinously", &UltimateDoor::OpenContinously);
    TypeRegistry::Component<UltimateDoorSwitch>("UltimateDoorSwitch");
    TypeRegistry::Component<UltimateDoorCloseTrigger>("UltimateDoorCloseTrigger");
    TypeRegistry::Component<UltimateDoorTile>("UltimateDoorTile");
    // The character engine's platform base has that short name.
    TypeRegistry::Component<Platform>("Brem.Platform");
    // Two entries with nearly the same text: the one with the underscore runs Activate_, the one
    // without runs the overload of Activate chosen by the cast. Dropping either would leave its
    // senders with no handler on Platform.
    Messages::Register<Platform>("Activate_", &Platform::Activate_);
    // As with Braker's Break, the cast selects the version with no arguments and no result, which
    // a message name alone cannot express.
    Messages::Register<Platform>("Activate", static_cast<void (Platform::*)()>(&Platform::Activate));
    TypeRegistry::Component<DarkElevator>("DarkElevator");
    // "ActivateElevator_" and "Activate_" are bound to different methods of the same elevator, so
    // they are not interchangeable, and "SetElevatorDown" is a third way in.
    Messages::Register<DarkElevator>("ActivateElevator_", &DarkElevator::ActivateElevator_);
    Messages::Register<DarkElevator>("Activate_", &DarkElevator::Activate_);
    Messages::Register<DarkElevator>("SetElevatorDown", &DarkElevator::SetElevatorDown);
    TypeRegistry::Component<PixelByPixelDoor>("PixelByPixelDoor");
    Messages::Register<PixelByPixelDoor>("Activate_", &PixelByPixelDoor::Activate_);
    TypeRegistry::Component<PermanentShake>("PermanentShake");

    TypeRegistry::Component<DarkLord>("DarkLord");
    Messages::Register<DarkLord>("Activate_", &DarkLord::Activate_);
    Messages::Register<DarkLord>("StopWalking", &DarkLord::StopWalking);
    TypeRegistry::Component<DarkLordSteps>("DarkLordSteps");
    // The steps are a component apart from DarkLord, with messages of their own.
    // "StepOnePixelRight" and "StepShake" are separate entries, so the movement and the shake can
    // be sent independently of each other.
    Messages::Register<DarkLordSteps>("StepOnePixelRight", &DarkLordSteps::StepOnePixelRight);
    Messages::Register<DarkLordSteps>("StepShake", &DarkLordSteps::StepShake);
    TypeRegistry::Component<DarkLordElevatorButton>("DarkLordElevatorButton");
    // Despite the word Time in its name, this entry passes nothing here: it only ties the text to
    // the method of the button component.
    Messages::Register<DarkLordElevatorButton>("DeactivateInputAtTime", &DarkLordElevatorButton::DeactivateInputAtTime);
    TypeRegistry::Component<ChickenPickerDirector>("ChickenPickerDirector");
}

}  // namespace

// Registers every group of world types in one call. It has to run before a scene needs these
// names: the test fixture calls it in SetUp ahead of BuildScene. Since SetUp runs for each test,
// the function may be called more than once in a process, so whatever is added here must bear
// being repeated.
void RegisterWorldTypes() {
    using Engine::Messages;
    using Engine::TypeRegistry;

    // What changes with the slot's progress.
    TypeRegistry::Component<AlterWithEnding>("AlterWithEnding");
    TypeRegistry::Component<AlterSpriteWithBomb>("AlterSpriteWithBomb");
    TypeRegistry::Component<AlterWithMilestone>("AlterWithMilestone");
    TypeRegistry::Component<AlterWithItemPickedInLastRun>("AlterWithItemPickedInLastRun");
    TypeRegistry::Component<AlterWithRestrictions>("AlterWithRestrictions");
    // This type and the three that follow derive from AlterWithRestrictions and name it as their
    // base. AlterWithMilestone and AlterWithItemPickedInLastRun above name no base, so they stand
    // outside this family.
    TypeRegistry::Component<AlterWithRestrictionsInEachScene, AlterWithRestrictions>(
        "AlterWithRestrictionsInEachScene");
    TypeRegistry::Component<AlterWithRestrictionsOnLanguageChanged, AlterWithRestrictions>(
        "AlterWithRestrictionsOnLanguageChanged");
    TypeRegistry::Component<AlterWithRestrictionsOnProgressionValueChanged, AlterWithRestrictions>(
        "AlterWithRestrictionsOnProgressionValueChanged");
    TypeRegistry::Component<AlterWithEvent, AlterWithRestrictions>("AlterWithEvent");
    TypeRegistry::Component<PercentUnlocker>("PercentUnlocker");
    TypeRegistry::Component<OnEndingUnlock>("OnEndingUnlock");
    // Both this type and EventOnEndingUnlock build on OnEndingUnlock, which is why it is entered
    // just before them. The "Refresh" message below is bound on that base only.
    TypeRegistry::Component<ActiveObjectOnEndingUnlock, OnEndingUnlock>("ActiveObjectOnEndingUnlock");
    TypeRegistry::Component<EventOnEndingUnlock, OnEndingUnlock>("EventOnEndingUnlock");
    TypeRegistry::Component<DisableEnding>("DisableEnding");
    // The message text is "Alter" but the method is AlterByName, so a search for the text will not
    // find the method. The entry is made on the base; the four types derived from it have none of
    // their own.
    Messages::Register<AlterWithRestrictions>("Alter", &AlterWithRestrictions::AlterByName);
    // AlterWithMilestone does not name AlterWithRestrictions as its base, so it needs a separate
    // entry for the same "Alter" text, leading to its own AlterByName.
    Messages::Register<AlterWithMilestone>("Alter", &AlterWithMilestone::AlterByName);
    Messages::Register<PercentUnlocker>("CheckAvailability", &PercentUnlocker::CheckAvailability);
    Messages::Register<OnEndingUnlock>("Refresh", &OnEndingUnlock::Refresh);
    Messages::Register<DisableEnding>("Activate_", &DisableEnding::Activate_);

    // Milestones and group goals.
    TypeRegistry::Component<MilestoneTriggerer>("MilestoneTriggerer");
    TypeRegistry::Component<MilestoneProgressionManager>("MilestoneProgressionManager");
    TypeRegistry::Component<OnDamageNotifyKillProgression>("OnDamageNotifyKillProgression");
    // In this group the types come first and their messages after them. The pairing is by the
    // class in the template argument, not by position, so a message line can move without changing
    // what it binds.
    Messages::Register<MilestoneTriggerer>("Trigger", &MilestoneTriggerer::Trigger);
    Messages::Register<MilestoneProgressionManager>("Progress", &MilestoneProgressionManager::Progress);
    Messages::Register<OnDamageNotifyKillProgression>("OnDamage", &OnDamageNotifyKillProgression::OnDamage);

    TypeRegistry::Component<OnHugNotifyOptionalProgression>("OnHugNotifyOptionalProgression");
    // Only the end of a hug is bound here. A start sent as "OnHugStart" has no entry for this
    // class.
    Messages::Register<OnHugNotifyOptionalProgression>("OnHugEnd", &OnHugNotifyOptionalProgression::OnHugEnd);

    // What the hero does to level objects, turned into progress.
    TypeRegistry::Component<CatKillDetector>("CatKillDetector");
    TypeRegistry::Component<DeveloperHurtReceiver>("DeveloperHurtReceiver");
    TypeRegistry::Component<SadismDetector>("SadismDetector");
    TypeRegistry::Component<RopeCutDetector>("RopeCutDetector");
    TypeRegistry::Component<RescuedHeroProgressionDetector>("RescuedHeroProgressionDetector");
    // This detector answers to "OnKill", the same text as NPCDeadDetector, while its neighbours
    // below answer to "OnDamage". A kill and a hit are therefore told apart by name before any
    // method runs.
    Messages::Register<CatKillDetector>("OnKill", &CatKillDetector::OnKill);
    Messages::Register<DeveloperHurtReceiver>("OnDamage", &DeveloperHurtReceiver::OnDamage);
    Messages::Register<SadismDetector>("OnDamage", &SadismDetector::OnDamage);
    // The second RegisterRaw in this file. As with Braker, the text "OnDamage" leads to a method
    // named OnDamageMessage, so both names have to be kept in step by hand.
    Messages::RegisterRaw<RopeCutDetector>("OnDamage", &RopeCutDetector::OnDamageMessage);

    // Cheat codes.
    TypeRegistry::Record<CheatCodeEntry>("CheatCodeEntry");
    // CheatCodes has no message entries; the handlers are all on CheatActions. A cheat effect that
    // is to be reached by name therefore needs a method there and a line below.
    TypeRegistry::Component<CheatCodes>("CheatCodes");
    TypeRegistry::Component<CheatActions>("CheatActions");
    // The handlers of this class are bound under exactly their method names. The text is not
    // derived from the method, so renaming one side does not rename the other.
    Messages::Register<CheatActions>("UnlockAllCharacterNameCustomization",
                                     &CheatActions::UnlockAllCharacterNameCustomization);
    Messages::Register<CheatActions>("RestoreDefaultSkin", &CheatActions::RestoreDefaultSkin);
    Messages::Register<CheatActions>("UnlockZubraSkin", &CheatActions::UnlockZubraSkin);
    Messages::Register<CheatActions>("UnlockMorskSkin", &CheatActions::UnlockMorskSkin);
    Messages::Register<CheatActions>("UnlockVexhollowSkin", &CheatActions::UnlockVexhollowSkin);
    Messages::Register<CheatActions>("UnlockDrubinSkin", &CheatActions::UnlockDrubinSkin);
    Messages::Register<CheatActions>("UnlockVantrelSkin", &CheatActions::UnlockVantrelSkin);
    Messages::Register<CheatActions>("UnlockHennick", &CheatActions::UnlockHennick);
    Messages::Register<CheatActions>("UnlockScaleborn", &CheatActions::UnlockScaleborn);
    Messages::Register<CheatActions>("UnlockOstraVell", &CheatActions::UnlockOstraVell);
    Messages::Register<CheatActions>("UnlockPlexor", &CheatActions::UnlockPlexor);
    Messages::Register<CheatActions>("UnlockZarezedi", &CheatActions::UnlockZarezedi);
    Messages::Register<CheatActions>("GottaGoFast", &CheatActions::GottaGoFast);

    // What the hero's items act on: dirt and leaves, wooden ceilings, boulders and bombs, the
    // whistle pedestals, cannons and a huggable minion.
    TypeRegistry::Record<TileCell>("TileCell")
        .Field("x", &TileCell::x)
        .Field("y", &TileCell::y)
        .Field("z", &TileCell::z);
    TypeRegistry::Component<TilemapManager>("TilemapManager");
    // Hits reach the tilemap through this one class. TilemapCoversManager and
    // SpecialTransparentCover, registered next, have no message entries.
    Messages::Register<TilemapManager>("OnDamage", &TilemapManager::OnDamage);
    TypeRegistry::Component<TilemapCoversManager>("TilemapCoversManager");
    TypeRegistry::Component<SpecialTransparentCover>("SpecialTransparentCover");
    TypeRegistry::Component<HouseLevelManager>("HouseLevelManager");
    Messages::Register<HouseLevelManager>("DisplayCurrentLevel", &HouseLevelManager::DisplayCurrentLevel);
    TypeRegistry::Component<HookSurface>("HookSurface");
    TypeRegistry::Component<Boulder>("Boulder");
    TypeRegistry::Component<BoulderManager>("BoulderManager");
    // The pedestal names TriggerArea as its base, unlike PedestalManager below, which names none
    // and is reached through "Activate_" instead.
    TypeRegistry::Component<WhistlePedestal, TriggerArea>("WhistlePedestal");
    TypeRegistry::Component<PedestalManager>("PedestalManager");
    Messages::Register<PedestalManager>("Activate_", &PedestalManager::Activate_);

    // The level's trigger areas that switch, count, stop, reveal, fade and play.
    TypeRegistry::Component<SwitchArea, TriggerArea>("SwitchArea");
    // The chain here has three steps: ActivationArea builds on SwitchArea, which builds on
    // TriggerArea. That is why SwitchArea is entered first and why ActivationArea names it and not
    // TriggerArea.
    TypeRegistry::Component<ActivationArea, SwitchArea>("ActivationArea");
    Messages::Register<ActivationArea>("Activate_", &ActivationArea::Activate_);
    // No cast is needed here, in contrast to Platform's "Activate". Giving ActivationArea a second
    // overload of Activate would make this line ambiguous.
    Messages::Register<ActivationArea>("Activate", &ActivationArea::Activate);
    TypeRegistry::Component<JumpCounterArea, TriggerArea>("JumpCounterArea");
    TypeRegistry::Component<StopPlayerTrigger, TriggerArea>("StopPlayerTrigger");
    TypeRegistry::Component<TransparentCoversActivationArea, TriggerArea>("TransparentCoversActivationArea");
    TypeRegistry::Component<ParticlesArea, TriggerArea>("ParticlesArea");
    TypeRegistry::Component<FadeSpriteArea, TriggerArea>("FadeSpriteArea");
    TypeRegistry::Component<Gramophone, TriggerArea>("Gramophone");
    TypeRegistry::Component<DarkstoneArea, TriggerArea>("DarkstoneArea");
    // The message is bound to the area only. The subarea below names TriggerArea, not
    // DarkstoneArea, as its base, and its name has a capital S in the middle that the area's does
    // not.
    Messages::Register<DarkstoneArea>("DestroyDarkstone", &DarkstoneArea::DestroyDarkstone);
    TypeRegistry::Component<DarkStoneSubarea, TriggerArea>("DarkStoneSubarea");
    TypeRegistry::Component<PrincessJumpArea, TriggerArea>("PrincessJumpArea");

    TypeRegistry::Component<Cannon>("Cannon");
    TypeRegistry::Component<CannonsManager>("CannonsManager");
    TypeRegistry::Component<CannonShop>("CannonShop");

    // Switches and what they are wired to: trap doors, bridges, the wrong levers' spikes, the
    // troll traps and the levers' hint.
    TypeRegistry::Component<Switch>("Switch");
    // The switch is driven by a hit and has no "Activate_" entry, while many of the pieces below,
    // such as BreakableBridge and SpikesManager, do. "Activate_" is thus the common text for
    // setting such a piece going.
    Messages::Register<Switch>("OnDamage", &Switch::OnDamage);
    TypeRegistry::Component<TrapDoor>("TrapDoor");
    Messages::Register<TrapDoor>("Activate_", &TrapDoor::Activate_);
    // A trap door can be reached in four ways: activated, hit, deployed or restored. Each has its
    // own method, so a change to one path should be checked against the other three.
    Messages::Register<TrapDoor>("OnDamage", &TrapDoor::OnDamage);
    Messages::Register<TrapDoor>("Deploy", &TrapDoor::Deploy);
    Messages::Register<TrapDoor>("Restore", &TrapDoor::Restore);
    TypeRegistry::Component<HeadbuttDropBridge>("HeadbuttDropBridge");
    // This bridge has "Break" and "Shake" but no "Activate_", so it does not answer to the text
    // that BreakableBridge and BridgeBreaker share.
    Messages::Register<HeadbuttDropBridge>("Break", &HeadbuttDropBridge::Break);
    Messages::Register<HeadbuttDropBridge>("Shake", &HeadbuttDropBridge::Shake);
    TypeRegistry::Component<BreakableBridge>("BreakableBridge");
    Messages::Register<BreakableBridge>("Activate_", &BreakableBridge::Activate_);
    Messages::Register<BreakableBridge>("Break", &BreakableBridge::Break);
    TypeRegistry::Component<BridgeBreaker>("BridgeBreaker");
    Messages::Register<BridgeBreaker>("Activate_", &BridgeBreaker::Activate_);
    TypeRegistry::Component<BridgeBehaviour>("BridgeBehaviour");
    // BridgeBehaviour answers only to "DeployBridge", so it cannot stand in for the bridges above,
    // which are bound to "Break".
    Messages::Register<BridgeBehaviour>("DeployBridge", &BridgeBehaviour::DeployBridge);
    TypeRegistry::Component<BridgeDebris>("BridgeDebris");
    TypeRegistry::Component<SpikesManager>("SpikesManager");
    Messages::Register<SpikesManager>("Activate_", &SpikesManager::Activate_);
    // The body and the two crush messages are entries of their own beside "Activate_". Left and
    // right are told apart by the message name, so swapping the methods here would swap the sides.
    Messages::Register<SpikesManager>("ActivateSpikesBody", &SpikesManager::ActivateSpikesBody);
    Messages::Register<SpikesManager>("LeftCrush", &SpikesManager::LeftCrush);
    Messages::Register<SpikesManager>("RightCrush", &SpikesManager::RightCrush);
    TypeRegistry::Component<TrollPlatform>("TrollPlatform");
    TypeRegistry::Component<TrollSpikes>("TrollSpikes");
    Messages::Register<TrollSpikes>("Activate_", &TrollSpikes::Activate_);
    TypeRegistry::Component<LeversHint>("LeversHint");
    Messages::Register<LeversHint>("Activate_", &LeversHint::Activate_);
    TypeRegistry::Component<HuggableMinion>("HuggableMinion");
    // The call sits in the middle of the list, but no type registered in that helper names a base,
    // so its place does not matter for the order of bases and derived types.
    RegisterCharacterTypes();

    // What the surroundings do to the hero: lava, wind, springs, water, thorns, hidden paths.
    TypeRegistry::Component<LavaArea, TriggerArea>("LavaArea");
    TypeRegistry::Component<LavaRisingEffect, TriggerArea>("LavaRisingEffect");
    TypeRegistry::Component<LavaRunningEffect, TriggerArea>("LavaRunningEffect");
    // From here to the end of the group the types name no base, whereas the three lava types above
    // name TriggerArea.
    TypeRegistry::Component<MoveHeroHorizontally>("MoveHeroHorizontally");
    TypeRegistry::Component<UpwardWind>("UpwardWind");
    TypeRegistry::Component<HealArea>("HealArea");
    TypeRegistry::Component<SplashEffect>("SplashEffect");
    TypeRegistry::Component<SwimAreaHypothermia>("SwimAreaHypothermia");
    TypeRegistry::Component<DamageSource>("DamageSource");
    TypeRegistry::Component<PathOfFaith>("PathOfFaith");

    // Treasures, chests and the item banner.
    TypeRegistry::Component<TreasureChest>("TreasureChest");
    TypeRegistry::Component<TreasureItem>("TreasureItem");
    TypeRegistry::Component<TreasureTextManager>("TreasureTextManager");
    // The nested type is registered without its outer class in the name, unlike
    // HugeVine.VineSegment, so the short name must stay free for it. Each Field call ties a text
    // key to a member; a member added to the struct is not covered until it gets a call of its
    // own.
    TypeRegistry::Record<TreasureTextLocalizationAdapter::LocalizationElement>("LocalizationElement")
        .Field("langCode", &TreasureTextLocalizationAdapter::LocalizationElement::langCode)
        .Field("fontAsset", &TreasureTextLocalizationAdapter::LocalizationElement::fontAsset)
        .Field("material", &TreasureTextLocalizationAdapter::LocalizationElement::material)
        .Field("maxAutoSize", &TreasureTextLocalizationAdapter::LocalizationElement::maxAutoSize)
        .Field("characterSpacing", &TreasureTextLocalizationAdapter::LocalizationElement::characterSpacing)
        .Field("lineSpacing", &TreasureTextLocalizationAdapter::LocalizationElement::lineSpacing);
    TypeRegistry::Component<TreasureTextLocalizationAdapter>("TreasureTextLocalizationAdapter");

    // Portals, pilotable objects and the small things the hero uses or collects.
    TypeRegistry::Component<Portal>("Portal");
    TypeRegistry::Component<DiscordJoiner>("DiscordJoiner");
    TypeRegistry::Component<Bed>("Bed");
    TypeRegistry::Component<TelephoneCabin>("TelephoneCabin");
    TypeRegistry::Component<Rupee>("Rupee");
    TypeRegistry::Component<GemMarker>("GemMarker");
    TypeRegistry::Component<TetraGemPart>("TetraGemPart");
    TypeRegistry::Component<TetraGemAnimation>("TetraGemAnimation");
    // The animation is the only type in this group with a message; TetraGemPart has none, so
    // "Activate_" has to be sent to the object that carries the animation.
    Messages::Register<TetraGemAnimation>("Activate_", &TetraGemAnimation::Activate_);

    // Level managers and props.
    TypeRegistry::Record<ArchitectureObject>("ArchitectureObject");
    TypeRegistry::Component<ArchitectureLoader>("ArchitectureLoader");
    TypeRegistry::Component<KillProgressionManager>("KillProgressionManager");
    TypeRegistry::Component<EventDirectedChildManager>("EventDirectedChildManager");
    TypeRegistry::Component<Instantiator>("Instantiator");
    TypeRegistry::Component<HierarchyActivator>("HierarchyActivator");
    Messages::Register<HierarchyActivator>("ActivateNext", &HierarchyActivator::ActivateNext);
    TypeRegistry::Component<ActiveDependency>("ActiveDependency");
    TypeRegistry::Component<AnimateSprite>("AnimateSprite");
    // "Stop" and "Disable" lead to two different methods, so a sender has to choose between them.
    Messages::Register<AnimateSprite>("Stop", &AnimateSprite::Stop);
    Messages::Register<AnimateSprite>("Disable", &AnimateSprite::Disable);
    TypeRegistry::Component<RotateContinuously>("RotateContinuously");
    TypeRegistry::Component<FallingPlatformsGravityApply>("FallingPlatformsGravityApply");
    TypeRegistry::Component<Follower>("Follower");
    TypeRegistry::Component<DeactivateAtStart>("DeactivateAtStart");
    TypeRegistry::Component<DeactivateOnOutsideCamera>("DeactivateOnOutsideCamera");
    TypeRegistry::Component<DebugSpawnPoint>("DebugSpawnPoint");
    // The double s is part of the registered name and matches the class. The text and the class
    // name are independent, so both must be kept in mind when either changes.
    TypeRegistry::Component<DestroyOnCollission>("DestroyOnCollission");
    TypeRegistry::Component<SortSpriteOrder>("SortSpriteOrder");
    Messages::Register<SortSpriteOrder>("Sort", &SortSpriteOrder::Sort);
    TypeRegistry::Component<PixelPositionFixer>("PixelPositionFixer");
    TypeRegistry::Component<PreventSectarianism>("PreventSectarianism");
    TypeRegistry::Component<WaterfallLoop>("WaterfallLoop");
    TypeRegistry::Component<WorldRotator>("WorldRotator");
    TypeRegistry::Component<PatrolWaypoint>("PatrolWaypoint");
    // The remaining groups live in functions of their own. The first two are local to this file,
    // and the last is defined beside the arena types. A new helper like these takes effect only
    // once it is called from here.
    RegisterBreakingTypes();
    RegisterMovingPieceTypes();
    RegisterArenaBossAndMinimapTypes();
}

}  // namespace Brem
