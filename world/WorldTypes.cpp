#include "world/WorldTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/items/Damage.hpp"
#include "world/areas/ActivationArea.hpp"
#include "world/areas/DarkstoneArea.hpp"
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
#include "world/setpieces/HookSurface.hpp"
#include "world/setpieces/HouseLevelManager.hpp"
#include "world/setpieces/SpecialTransparentCover.hpp"
#include "world/setpieces/TilemapCoversManager.hpp"
#include "world/setpieces/TilemapManager.hpp"

namespace Brem {

void RegisterWorldTypes() {
    using Engine::Messages;
    using Engine::TypeRegistry;

    // What changes with the slot's progress.
    TypeRegistry::Component<AlterWithEnding>("AlterWithEnding");
    TypeRegistry::Component<AlterSpriteWithBomb>("AlterSpriteWithBomb");
    TypeRegistry::Component<AlterWithMilestone>("AlterWithMilestone");
    TypeRegistry::Component<AlterWithItemPickedInLastRun>("AlterWithItemPickedInLastRun");
    TypeRegistry::Component<AlterWithRestrictions>("AlterWithRestrictions");
    TypeRegistry::Component<AlterWithRestrictionsInEachScene, AlterWithRestrictions>(
        "AlterWithRestrictionsInEachScene");
    TypeRegistry::Component<AlterWithRestrictionsOnLanguageChanged, AlterWithRestrictions>(
        "AlterWithRestrictionsOnLanguageChanged");
    TypeRegistry::Component<AlterWithRestrictionsOnProgressionValueChanged, AlterWithRestrictions>(
        "AlterWithRestrictionsOnProgressionValueChanged");
    TypeRegistry::Component<AlterWithEvent, AlterWithRestrictions>("AlterWithEvent");
    TypeRegistry::Component<PercentUnlocker>("PercentUnlocker");
    TypeRegistry::Component<OnEndingUnlock>("OnEndingUnlock");
    TypeRegistry::Component<ActiveObjectOnEndingUnlock, OnEndingUnlock>("ActiveObjectOnEndingUnlock");
    TypeRegistry::Component<EventOnEndingUnlock, OnEndingUnlock>("EventOnEndingUnlock");
    TypeRegistry::Component<DisableEnding>("DisableEnding");
    Messages::Register<AlterWithRestrictions>("Alter", &AlterWithRestrictions::AlterByName);
    Messages::Register<AlterWithMilestone>("Alter", &AlterWithMilestone::AlterByName);
    Messages::Register<PercentUnlocker>("CheckAvailability", &PercentUnlocker::CheckAvailability);
    Messages::Register<OnEndingUnlock>("Refresh", &OnEndingUnlock::Refresh);
    Messages::Register<DisableEnding>("Activate_", &DisableEnding::Activate_);

    // Milestones and group goals.
    TypeRegistry::Component<MilestoneTriggerer>("MilestoneTriggerer");
    TypeRegistry::Component<MilestoneProgressionManager>("MilestoneProgressionManager");
    TypeRegistry::Component<OnDamageNotifyKillProgression>("OnDamageNotifyKillProgression");
    Messages::Register<MilestoneTriggerer>("Trigger", &MilestoneTriggerer::Trigger);
    Messages::Register<MilestoneProgressionManager>("Progress", &MilestoneProgressionManager::Progress);
    Messages::Register<OnDamageNotifyKillProgression>("OnDamage", &OnDamageNotifyKillProgression::OnDamage);

    TypeRegistry::Component<OnHugNotifyOptionalProgression>("OnHugNotifyOptionalProgression");
    Messages::Register<OnHugNotifyOptionalProgression>("OnHugEnd", &OnHugNotifyOptionalProgression::OnHugEnd);

    // What the hero does to level objects, turned into progress.
    TypeRegistry::Component<CatKillDetector>("CatKillDetector");
    TypeRegistry::Component<DeveloperHurtReceiver>("DeveloperHurtReceiver");
    TypeRegistry::Component<SadismDetector>("SadismDetector");
    TypeRegistry::Component<RopeCutDetector>("RopeCutDetector");
    TypeRegistry::Component<RescuedHeroProgressionDetector>("RescuedHeroProgressionDetector");
    Messages::Register<CatKillDetector>("OnKill", &CatKillDetector::OnKill);
    Messages::Register<DeveloperHurtReceiver>("OnDamage", &DeveloperHurtReceiver::OnDamage);
    Messages::Register<SadismDetector>("OnDamage", &SadismDetector::OnDamage);
    Messages::RegisterRaw<RopeCutDetector>("OnDamage", &RopeCutDetector::OnDamageMessage);

    // Cheat codes.
    TypeRegistry::Record<CheatCodeEntry>("CheatCodeEntry");
    TypeRegistry::Component<CheatCodes>("CheatCodes");
    TypeRegistry::Component<CheatActions>("CheatActions");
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
    Messages::Register<TilemapManager>("OnDamage", &TilemapManager::OnDamage);
    TypeRegistry::Component<TilemapCoversManager>("TilemapCoversManager");
    TypeRegistry::Component<SpecialTransparentCover>("SpecialTransparentCover");
    TypeRegistry::Component<HouseLevelManager>("HouseLevelManager");
    Messages::Register<HouseLevelManager>("DisplayCurrentLevel", &HouseLevelManager::DisplayCurrentLevel);
    TypeRegistry::Component<HookSurface>("HookSurface");
    TypeRegistry::Component<Boulder>("Boulder");
    TypeRegistry::Component<BoulderManager>("BoulderManager");
    TypeRegistry::Component<WhistlePedestal, TriggerArea>("WhistlePedestal");
    TypeRegistry::Component<PedestalManager>("PedestalManager");
    Messages::Register<PedestalManager>("Activate_", &PedestalManager::Activate_);

    // The level's trigger areas that switch, count, stop, reveal, fade and play.
    TypeRegistry::Component<SwitchArea, TriggerArea>("SwitchArea");
    TypeRegistry::Component<ActivationArea, SwitchArea>("ActivationArea");
    Messages::Register<ActivationArea>("Activate_", &ActivationArea::Activate_);
    Messages::Register<ActivationArea>("Activate", &ActivationArea::Activate);
    TypeRegistry::Component<JumpCounterArea, TriggerArea>("JumpCounterArea");
    TypeRegistry::Component<StopPlayerTrigger, TriggerArea>("StopPlayerTrigger");
    TypeRegistry::Component<TransparentCoversActivationArea, TriggerArea>("TransparentCoversActivationArea");
    TypeRegistry::Component<ParticlesArea, TriggerArea>("ParticlesArea");
    TypeRegistry::Component<FadeSpriteArea, TriggerArea>("FadeSpriteArea");
    TypeRegistry::Component<Gramophone, TriggerArea>("Gramophone");
    TypeRegistry::Component<DarkstoneArea, TriggerArea>("DarkstoneArea");
    Messages::Register<DarkstoneArea>("DestroyDarkstone", &DarkstoneArea::DestroyDarkstone);
    TypeRegistry::Component<DarkStoneSubarea, TriggerArea>("DarkStoneSubarea");
    TypeRegistry::Component<PrincessJumpArea, TriggerArea>("PrincessJumpArea");

    TypeRegistry::Component<Cannon>("Cannon");
    TypeRegistry::Component<CannonballLaunchable, Launchable>("CannonballLaunchable");
    TypeRegistry::Component<CannonsManager>("CannonsManager");
    TypeRegistry::Component<CannonShop>("CannonShop");

    // Switches and what they are wired to: trap doors, bridges, the wrong levers' spikes, the
    // troll traps and the levers' hint.
    TypeRegistry::Component<Switch>("Switch");
    Messages::Register<Switch>("OnDamage", &Switch::OnDamage);
    TypeRegistry::Component<TrapDoor>("TrapDoor");
    Messages::Register<TrapDoor>("Activate_", &TrapDoor::Activate_);
    Messages::Register<TrapDoor>("OnDamage", &TrapDoor::OnDamage);
    Messages::Register<TrapDoor>("Deploy", &TrapDoor::Deploy);
    Messages::Register<TrapDoor>("Restore", &TrapDoor::Restore);
    TypeRegistry::Component<HeadbuttDropBridge>("HeadbuttDropBridge");
    Messages::Register<HeadbuttDropBridge>("Break", &HeadbuttDropBridge::Break);
    Messages::Register<HeadbuttDropBridge>("Shake", &HeadbuttDropBridge::Shake);
    TypeRegistry::Component<BreakableBridge>("BreakableBridge");
    Messages::Register<BreakableBridge>("Activate_", &BreakableBridge::Activate_);
    Messages::Register<BreakableBridge>("Break", &BreakableBridge::Break);
    TypeRegistry::Component<BridgeBreaker>("BridgeBreaker");
    Messages::Register<BridgeBreaker>("Activate_", &BridgeBreaker::Activate_);
    TypeRegistry::Component<BridgeBehaviour>("BridgeBehaviour");
    Messages::Register<BridgeBehaviour>("DeployBridge", &BridgeBehaviour::DeployBridge);
    TypeRegistry::Component<BridgeDebris>("BridgeDebris");
    TypeRegistry::Component<SpikesManager>("SpikesManager");
    Messages::Register<SpikesManager>("Activate_", &SpikesManager::Activate_);
    Messages::Register<SpikesManager>("ActivateSpikesBody", &SpikesManager::ActivateSpikesBody);
    Messages::Register<SpikesManager>("LeftCrush", &SpikesManager::LeftCrush);
    Messages::Register<SpikesManager>("RightCrush", &SpikesManager::RightCrush);
    TypeRegistry::Component<TrollPlatform>("TrollPlatform");
    TypeRegistry::Component<TrollSpikes>("TrollSpikes");
    Messages::Register<TrollSpikes>("Activate_", &TrollSpikes::Activate_);
    TypeRegistry::Component<LeversHint>("LeversHint");
    Messages::Register<LeversHint>("Activate_", &LeversHint::Activate_);
    TypeRegistry::Component<HuggableMinion>("HuggableMinion");
}

}  // namespace Brem
