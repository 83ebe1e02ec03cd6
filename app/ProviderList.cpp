#include "app/ProviderList.hpp"

#include <memory>

#include "run/endings/EndingProvider.hpp"
#include "run/gameplay/GameplaySceneService.hpp"
#include "run/optional/OptionalProgressionProvider.hpp"
#include "run/progression/KilledDevsProvider.hpp"
#include "run/progression/ProgressionProvider.hpp"
#include "run/session/SessionProvider.hpp"
#include "services/container/EngineService.hpp"
#include "services/contracts/ArenaZoneSpawningBehaviourData.hpp"
#include "services/contracts/Pending.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/database/DatabaseBremProvider.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/database/SaveSlotProvider.hpp"
#include "services/events/EventProvider.hpp"
#include "services/localization/LocalizationLexProvider.hpp"
#include "services/localization/LocalizationParametersProvider.hpp"
#include "services/log/LogBremProvider.hpp"
#include "services/scenes/ArcadeModeSceneProvider.hpp"
#include "services/scenes/SceneProvider.hpp"
#include "services/util/FPSCounter.hpp"
#include "services/util/ResourceProvider.hpp"
#include "world/arena/ArenaSpawnRules.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"

namespace Brem {

namespace {

using namespace Services;
using namespace Services::Bootstrapper;
// Implementations of later subsystems not built yet; each is swapped for the real class here
// when it lands.
namespace Later = Services::Pending;

// --- steps that choose their implementation from the edition data ---

class UIInputBremProvider : public BremProvider<IUIInputService> {
public:
    std::shared_ptr<IUIInputService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).usesScreenControls) return std::make_shared<Later::UIInputProvider>();
        return std::make_shared<DummyUIInputProvider>();
    }
};

class ControllerConnectionPopupBremProvider : public BremProvider<IControllerConnectionPopupService> {
public:
    std::shared_ptr<IControllerConnectionPopupService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).controllerConectionPopupProvider == ControllerConectionPopupType::Switch)
            return std::make_shared<RemapSwitchAppletControllerConnectionPopupProvider>();
        return std::make_shared<DummyControllerConnectionPopupProvider>();
    }
};

class AchievementsBremProvider : public BremProvider<IAchievementService> {
public:
    std::shared_ptr<IAchievementService> GetInstance(const std::shared_ptr<Data>& data) override {
        switch (RequireData(data).achievementsProvider) {
            case AchievementsType::Steam: return std::make_shared<SteamAchievementsProvider>();
            case AchievementsType::GOG: return std::make_shared<GOGAchievementsProvider>();
            case AchievementsType::Android: return std::make_shared<GPGSStandarAchievementsProvider>();
            case AchievementsType::AndroidFree: return std::make_shared<GPGSFreeModeAchievementsProvider>();
            case AchievementsType::IOS: return std::make_shared<IOSAchievementsProvider>();
            default: return std::make_shared<DummyAchievementsProvider>();
        }
    }
};

class ModBremProvider : public BremProvider<IModService> {
public:
    std::shared_ptr<IModService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).modProvider == ModType::Steam) return std::make_shared<SteamModProvider>();
        return std::make_shared<DummyModProvider>();
    }
};

class HeroSkinsBremProvider : public BremProvider<IHeroSkinsService> {
public:
    std::shared_ptr<IHeroSkinsService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).heroSkinsMode == HeroSkinsType::Modeable)
            return std::make_shared<Later::HeroSkinsModProvider>();
        return std::make_shared<Later::HeroSkinsProvider>();
    }
};

class VirtualKeyboardBremProvider : public BremProvider<IVirtualKeyboardService> {
public:
    std::shared_ptr<IVirtualKeyboardService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).virtualKeyboardProvider == VirtualKeyboardType::Switch)
            return std::make_shared<SwitchVirtualKeyboardProvider>();
        return std::make_shared<DummyVirtualKeyboardProvider>();
    }
};

class StreamerBremProvider : public BremProvider<IStreamerService> {
public:
    std::shared_ptr<IStreamerService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).streamerProvider == StreamerType::Twitch) return std::make_shared<TwitchService>();
        return std::make_shared<DummyStreamerService>();
    }
};

class GameplayArenaSpawnBremProvider : public BremProvider<IGameplayArenaSpawnBehaviour> {
public:
    std::shared_ptr<IGameplayArenaSpawnBehaviour> GetInstance(const std::shared_ptr<Data>& data) override {
        const std::shared_ptr<ArenaZoneSpawningBehaviourData>& arena = RequireData(data).gameplayArenaSpawning;
        if (!arena) return std::make_shared<InfiniteArenaSpawn>();
        switch (arena->spawningBehaviour) {
            case GameplayArenaZoneSpawningType::FPSControlled: return std::make_shared<FPSControlledArenaSpawn>(arena);
            case GameplayArenaZoneSpawningType::MaxEnemies:
                return std::make_shared<MaxEnemiesGameplayArenaSpawn>(arena);
            default: return std::make_shared<InfiniteArenaSpawn>();
        }
    }
};

class JailSpawnBremProvider : public BremProvider<ISkinJailService> {
public:
    std::shared_ptr<ISkinJailService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).spawnSkinJails) return std::make_shared<Later::SkinJailProvider>();
        return std::make_shared<DummySkinJailProvider>();
    }
};

class OptionsBremProvider : public BremProvider<IOptionsService> {
public:
    std::shared_ptr<IOptionsService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).optionsProvider != OptionsType::Standalone)
            return std::make_shared<Later::ConsoleOptionsProvider>();
        return std::make_shared<Later::StandaloneOptionsProvider>();
    }
};

class AnalyticsBremProvider : public BremProvider<IAnalyticsService> {
public:
    std::shared_ptr<IAnalyticsService> GetInstance(const std::shared_ptr<Data>&) override {
        return std::make_shared<Later::EngineAnalyticsService>();
    }
};

class SceneBremProvider : public BremProvider<ISceneService> {
public:
    std::shared_ptr<ISceneService> GetInstance(const std::shared_ptr<Data>& data) override {
        const Data& d = RequireData(data);
        if (d.gameMode && d.gameMode->sceneScheme == SceneProviderType::ArcadeMode)
            return std::make_shared<ArcadeModeSceneProvider>();
        return std::make_shared<SceneProvider>();
    }
};

class CardGameEventBremProvider : public BremProvider<ICardGameCampaignService> {
public:
    std::shared_ptr<ICardGameCampaignService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).developersDeadEvent) return std::make_shared<Later::CardGameCampaignProvider>();
        return std::make_shared<DummyCardGameCampaignProvider>();
    }
};

template <class Step, class... Args> std::shared_ptr<IProvider> Make(Args&&... args) {
    return std::make_shared<Step>(std::forward<Args>(args)...);
}

}  // namespace

void ProviderList::AddTo(Services::Bootstrapper::Bootstrapper& b) {
    b.Add(Make<BremProviderClassInstanced<Data>>(b.GetData()))                                                // 1
        .Add(Make<BremProviderInterface<IEventService, EventProvider>>())                                     // 2
        .Add(Make<LogBremProvider>())                                                                         // 3
        .Add(Make<BremProviderInterface<IInputService, Later::RemapInputProvider>>())                         // 4
        .Add(Make<BremProviderInterface<IResourceService, ResourceProvider>>())                               // 5
        .Add(Make<BremProviderInterface<IGlobalCanvasService, Later::GlobalCanvasProvider>>())                // 6
        .Add(Make<BremProviderInterface<IPrototypeService, Later::PrototypeProvider>>())                      // 7
        .Add(Make<BremProviderInterface<IGameplaySceneService, GameplaySceneService>>())                      // 8
        .Add(Make<BremProviderClass<EngineService>>())                                                        // 9
        .Add(Make<BremProviderClass<FPSCounter>>())                                                           // 10
        .Add(Make<BremProviderClass<GameplayArenaZoneService>>())                                             // 11
        .Add(Make<DatabaseBremProvider>())                                                                    // 12
        .Add(Make<DatabaseOptionsBremProvider>())                                                             // 13
        .Add(Make<BremProviderInterface<IMainDatabaseOptionsService, Later::MainDatabaseOptionsProvider>>())  // 14
        .Add(Make<BremProviderInterface<ISaveSlotService, SaveSlotProvider>>())                               // 15
        .Add(Make<BremProviderInterface<ISlotOptionsService, Later::SlotOptionsProvider>>())                  // 16
        .Add(Make<AndroidServicesProvider>())                                                                 // 17
        .Add(Make<UIInputBremProvider>())                                                                     // 18
        .Add(Make<ControllerConnectionPopupBremProvider>())                                                   // 19
        .Add(Make<AchievementsBremProvider>())                                                                // 20
        .Add(Make<ModBremProvider>())                                                                         // 21
        .Add(Make<HeroSkinsBremProvider>())                                                                   // 22
        .Add(Make<VirtualKeyboardBremProvider>())                                                             // 23
        .Add(Make<StreamerBremProvider>())                                                                    // 24
        .Add(Make<GameplayArenaSpawnBremProvider>())                                                          // 25
        .Add(Make<JailSpawnBremProvider>())                                                                   // 26
        .Add(Make<OptionsBremProvider>())                                                                     // 27
        .Add(Make<BremProviderInterface<IStatisticService, Later::SimulatedStatisticProvider>>())             // 28
        .Add(Make<BremProviderInterface<IProgressionService, ProgressionProvider>>())                         // 29
        .Add(Make<BremProviderInterface<IOptionalProgressionService, OptionalProgressionProvider>>())         // 30
        .Add(Make<BremProviderInterface<ILocalizationService, LocalizationLexProvider>>())                    // 31
        .Add(Make<BremProviderInterface<ILocalizationParametersService, LocalizationParametersProvider>>())   // 32
        .Add(Make<BremProviderInterface<ISessionService, SessionProvider>>())                                 // 33
        .Add(Make<AnalyticsBremProvider>())                                                                   // 34
        .Add(Make<BremProviderInterface<IEndingService, EndingProvider>>())                                   // 35
        .Add(Make<SceneBremProvider>())                                                                       // 36
        .Add(Make<BremProviderClass<Later::SkinSelectorService>>())                                           // 37
        .Add(Make<BremProviderInterface<IKilledDevsService, KilledDevsProvider>>())                           // 38
        .Add(Make<CardGameEventBremProvider>());                                                              // 39
}

}  // namespace Brem
