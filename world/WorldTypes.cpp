#include "world/WorldTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/items/Damage.hpp"
#include "world/boulders/Boulder.hpp"
#include "world/cannons/Cannon.hpp"
#include "world/characters/HuggableMinion.hpp"
#include "world/pedestals/WhistlePedestal.hpp"
#include "world/progress/AlterWithProgress.hpp"
#include "world/progress/CheatCodes.hpp"
#include "world/progress/Milestones.hpp"
#include "world/progress/OnEndingUnlock.hpp"
#include "world/progress/ProgressDetectors.hpp"
#include "world/tiles/HookSurface.hpp"
#include "world/tiles/TilemapManager.hpp"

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
    TypeRegistry::Component<TilemapManager>("TilemapManager");
    Messages::Register<TilemapManager>("OnDamage", &TilemapManager::OnDamage);
    TypeRegistry::Component<HookSurface>("HookSurface");
    TypeRegistry::Component<Boulder>("Boulder");
    TypeRegistry::Component<BoulderManager>("BoulderManager");
    TypeRegistry::Component<WhistlePedestal, TriggerArea>("WhistlePedestal");
    TypeRegistry::Component<PedestalManager>("PedestalManager");
    Messages::Register<PedestalManager>("Activate_", &PedestalManager::Activate_);
    TypeRegistry::Component<Cannon>("Cannon");
    TypeRegistry::Component<CannonballLaunchable, Launchable>("CannonballLaunchable");
    TypeRegistry::Component<HuggableMinion>("HuggableMinion");
}

}  // namespace Brem
