#pragma once
// Stand-ins for implementations that arrive with later subsystems. Each carries the name of the
// class the start-up will build once it exists, implements its interface with neutral answers
// at once, and is replaced in the provider list (and then removed from here) when the real
// class lands.

#include <memory>

#include "engine/TypeNamespace.hpp"
#include "services/contracts/ArenaZoneSpawningBehaviourData.hpp"
#include "services/contracts/LaterServices.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/PrototypeServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem::Services::Pending {

inline const Engine::TypeNamespace kTypeNamespace{"Brem::Services::Pending"};

// Run, hero and endings.
class GameplaySceneService : public IGameplaySceneService {};
class KilledDevsProvider : public IKilledDevsService {
public:
    int Count() const override { return 0; }
};
class ProgressionProvider : public IProgressionService {
public:
    int UnlockedEndingsCount() const override { return 0; }
};
class OptionalProgressionProvider : public IOptionalProgressionService {};
class SessionProvider : public ISessionService {
public:
    bool HasAllEndingsUnlockedDiscovered() const override { return true; }
    bool HasRespawn() const override { return false; }
    void IncreaseRespawnUses() override {}
    void ResetRespawnData() override {}
    void ResetRespawnUses() override {}
};
class EndingProvider : public IEndingService {};

// Level world: the arena service is registered by its own class.
class GameplayArenaZoneService {};
class FPSControlledArenaSpawn : public IGameplayArenaSpawnBehaviour {
public:
    explicit FPSControlledArenaSpawn(std::shared_ptr<ArenaZoneSpawningBehaviourData> data) : data_(std::move(data)) {}
    bool CanSpawn() override { return true; }
    const ArenaZoneSpawningBehaviourData* Data() const { return data_.get(); }

private:
    std::shared_ptr<ArenaZoneSpawningBehaviourData> data_;
};
class MaxEnemiesGameplayArenaSpawn : public IGameplayArenaSpawnBehaviour {
public:
    explicit MaxEnemiesGameplayArenaSpawn(std::shared_ptr<ArenaZoneSpawningBehaviourData> data)
        : data_(std::move(data)) {}
    bool CanSpawn() override { return true; }
    const ArenaZoneSpawningBehaviourData* Data() const { return data_.get(); }

private:
    std::shared_ptr<ArenaZoneSpawningBehaviourData> data_;
};

// Menus, options and controls.
class RemapInputProvider : public IInputService {};
class GlobalCanvasProvider : public IGlobalCanvasService {};
class MainDatabaseOptionsProvider : public IMainDatabaseOptionsService {};
class SlotOptionsProvider : public ISlotOptionsService {};
class UIInputProvider : public IUIInputService {};
class StandaloneOptionsProvider : public IOptionsService {};
class ConsoleOptionsProvider : public IOptionsService {};

// Skins, mods, streamer mode and platform services; the skin selector is registered by class.
class HeroSkinsProvider : public IHeroSkinsService {};
class HeroSkinsModProvider : public IHeroSkinsService {};
class SkinJailProvider : public ISkinJailService {};
class SimulatedStatisticProvider : public IStatisticService {};
class EngineAnalyticsService : public IAnalyticsService {};
class CardGameCampaignProvider : public ICardGameCampaignService {
public:
    Developer FirstKilledDeveloper() const override { return Developer::Quessan; }
};
class SkinSelectorService {};

// Prototype mini-game.
class PrototypeProvider : public IPrototypeService {};

}  // namespace Brem::Services::Pending
