/*
 * Assembles the ordered list of start-up steps that put the services into the container. Many
 * steps bind an interface to one fixed class; the step classes defined here instead read the
 * edition data in GetInstance and return one of several implementations. Where an edition lacks a
 * feature, they mostly return a dummy rather than null, so users of the service need no special
 * case. AddTo creates the steps through Make and chains them onto the bootstrapper, starting with
 * the edition data itself. Changing what an edition uses is therefore a matter of its data, while
 * a new implementation needs a branch in its step.
 */
#include "app/ProviderList.hpp"

#include <memory>

#include "engine/Analytics.hpp"
#include "engine/Application.hpp"

#include "menus/frontend/GlobalCanvasProvider.hpp"
#include "menus/input/ControllerConnectionPopupProviders.hpp"
#include "menus/input/RemapInputProvider.hpp"
#include "menus/input/VirtualKeyboardProviders.hpp"
#include "menus/options/ConsoleOptionsProvider.hpp"
#include "menus/options/MainDatabaseOptionsProvider.hpp"
#include "menus/options/SlotOptionsProvider.hpp"
#include "menus/options/StandaloneOptionsProvider.hpp"
#include "menus/touch/UIInputProvider.hpp"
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
#include "skins/platform/AchievementsProviders.hpp"
#include "skins/platform/EngineAnalyticsService.hpp"
#include "skins/platform/SimulatedStatisticProvider.hpp"
#include "skins/streamer/TwitchService.hpp"
#include "skins/cardgame/CardGameCampaignProvider.hpp"
#include "skins/jails/SkinJailProvider.hpp"
#include "skins/mods/DummyModProvider.hpp"
#include "skins/mods/SteamModProvider.hpp"
#include "skins/selector/SkinSelectorProvider.hpp"
#include "skins/skins/HeroSkinsModProvider.hpp"
#include "skins/skins/HeroSkinsProvider.hpp"
#include "proto/services/PrototypeProvider.hpp"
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
    // Both branches return an object, so an IUIInputService exists even in an edition without
    // screen controls.
    std::shared_ptr<IUIInputService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).usesScreenControls) return std::make_shared<UIInputProvider>();
        return std::make_shared<DummyUIInputProvider>();
    }
};

class ControllerConnectionPopupBremProvider : public BremProvider<IControllerConnectionPopupService> {
public:
    // Switch is the one value tested. Any other, including a value added to the enum later, ends
    // at the dummy until it gets a branch here.
    std::shared_ptr<IControllerConnectionPopupService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).controllerConectionPopupProvider == ControllerConectionPopupType::Switch)
            return std::make_shared<RemapSwitchAppletControllerConnectionPopupProvider>();
        return std::make_shared<DummyControllerConnectionPopupProvider>();
    }
};

class AchievementsBremProvider : public BremProvider<IAchievementService> {
public:
    // One class for each store, with Android and its free edition kept apart. The default branch
    // takes every remaining value, so a new AchievementsType without its own case still starts up,
    // but with the dummy.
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
    // Reads modProvider alone. The hero skins step below reads heroSkinsMode, so the two choices
    // are independent: changing one in the edition data leaves the other as it was.
    std::shared_ptr<IModService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).modProvider == ModType::Steam) return std::make_shared<SteamModProvider>();
        return std::make_shared<DummyModProvider>();
    }
};

class HeroSkinsBremProvider : public BremProvider<IHeroSkinsService> {
public:
    // There is no dummy here: any mode other than Modeable gets HeroSkinsProvider.
    std::shared_ptr<IHeroSkinsService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).heroSkinsMode == HeroSkinsType::Modeable)
            return std::make_shared<HeroSkinsModProvider>();
        return std::make_shared<HeroSkinsProvider>();
    }
};

class VirtualKeyboardBremProvider : public BremProvider<IVirtualKeyboardService> {
public:
    // Follows the same pattern as the connection popup but reads its own field, so an edition for
    // Switch has to set both fields to get both Switch classes.
    std::shared_ptr<IVirtualKeyboardService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).virtualKeyboardProvider == VirtualKeyboardType::Switch)
            return std::make_shared<SwitchVirtualKeyboardProvider>();
        return std::make_shared<DummyVirtualKeyboardProvider>();
    }
};

class StreamerBremProvider : public BremProvider<IStreamerService> {
public:
    // The Twitch service is created only when the edition names it; otherwise the dummy is
    // registered under the same interface.
    std::shared_ptr<IStreamerService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).streamerProvider == StreamerType::Twitch) return std::make_shared<TwitchService>();
        return std::make_shared<DummyStreamerService>();
    }
};

class GameplayArenaSpawnBremProvider : public BremProvider<IGameplayArenaSpawnBehaviour> {
public:
    // Chooses in two stages: first whether the edition has arena data at all, then which behaviour
    // that data names. Missing data and an unlisted behaviour both lead to InfiniteArenaSpawn, so
    // limiting the spawns takes both an arena object and one of the two cases below.
    std::shared_ptr<IGameplayArenaSpawnBehaviour> GetInstance(const std::shared_ptr<Data>& data) override {
        const std::shared_ptr<ArenaZoneSpawningBehaviourData>& arena = RequireData(data).gameplayArenaSpawning;
        // Has to come before the switch, which dereferences the pointer.
        if (!arena) return std::make_shared<InfiniteArenaSpawn>();
        switch (arena->spawningBehaviour) {
            // The limited behaviours are handed the arena data as a shared pointer; the infinite
            // one is built without it.
            case GameplayArenaZoneSpawningType::FPSControlled: return std::make_shared<FPSControlledArenaSpawn>(arena);
            case GameplayArenaZoneSpawningType::MaxEnemies:
                return std::make_shared<MaxEnemiesGameplayArenaSpawn>(arena);
            default: return std::make_shared<InfiniteArenaSpawn>();
        }
    }
};

class JailSpawnBremProvider : public BremProvider<ISkinJailService> {
public:
    // The flag decides once, when the instance is made: the choice between jails and the dummy is
    // not looked at again by this step's returned object.
    std::shared_ptr<ISkinJailService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).spawnSkinJails) return std::make_shared<SkinJailProvider>();
        return std::make_shared<DummySkinJailProvider>();
    }
};

class OptionsBremProvider : public BremProvider<IOptionsService> {
public:
    // This test is for inequality, so the fallback runs the other way: each value except
    // Standalone, including one added later, gets the console options.
    std::shared_ptr<IOptionsService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).optionsProvider != OptionsType::Standalone)
            return std::make_shared<ConsoleOptionsProvider>();
        return std::make_shared<StandaloneOptionsProvider>();
    }
};

// Every edition sends through the engine's analytics; the edition only chooses where the
// events go (by default nowhere: nothing leaves the machine).
class AnalyticsBremProvider : public BremProvider<IAnalyticsService> {
public:
    // Accepts null data, which it treats like an edition without a local file, whereas the other
    // steps here pass their data through RequireData. The sink belongs to Engine::Analytics rather
    // than to the returned service, and both branches set it, so a sink installed earlier is
    // always replaced. The service class is the same in every case.
    std::shared_ptr<IAnalyticsService> GetInstance(const std::shared_ptr<Data>& data) override {
        // The null test must stay first, since the second half dereferences data.
        if (data && data->analyticsSink == AnalyticsSinkType::LocalFile)
            Engine::Analytics::SetSink(std::make_shared<Engine::LocalFileAnalyticsSink>(
                Engine::Application::PersistentDataPath() / "analytics.log"));
        else Engine::Analytics::SetSink(nullptr);
        // Created after the sink is set, so whatever the service sends goes to the edition's
        // choice from the start.
        return std::make_shared<EngineAnalyticsService>();
    }
};

class SceneBremProvider : public BremProvider<ISceneService> {
public:
    // The game mode is optional. An edition without one, or with one whose scheme is not
    // ArcadeMode, gets the ordinary SceneProvider.
    std::shared_ptr<ISceneService> GetInstance(const std::shared_ptr<Data>& data) override {
        const Data& d = RequireData(data);
        // The pointer is tested before sceneScheme is read; swapping the two halves would
        // dereference null for an edition with no game mode.
        if (d.gameMode && d.gameMode->sceneScheme == SceneProviderType::ArcadeMode)
            return std::make_shared<ArcadeModeSceneProvider>();
        return std::make_shared<SceneProvider>();
    }
};

class CardGameEventBremProvider : public BremProvider<ICardGameCampaignService> {
public:
    // The campaign is tied to the developersDeadEvent flag; with the flag off, the dummy answers
    // for the interface.
    std::shared_ptr<ICardGameCampaignService> GetInstance(const std::shared_ptr<Data>& data) override {
        if (RequireData(data).developersDeadEvent) return std::make_shared<CardGameCampaignProvider>();
        return std::make_shared<DummyCardGameCampaignProvider>();
    }
};

// Returns the step as a pointer to IProvider, so steps of different classes fit the same chain.
// Step must therefore convert to IProvider. Arguments are forwarded to its constructor; in the
// list below only the edition data step passes one, the others are built with none.
template <class Step, class... Args> std::shared_ptr<IProvider> Make(Args&&... args) {
    return std::make_shared<Step>(std::forward<Args>(args)...);
}

}  // namespace

// GetData is called while the list is being built, so the bootstrapper must hold its edition data
// before AddTo runs. The chain adds the steps from top to bottom, which makes the position of a
// line its place in the start-up order. When moving a step, check first whether its class relies
// on a service from a line above.
void ProviderList::AddTo(Services::Bootstrapper::Bootstrapper& b) {
    // The start-up runs these steps in this order; a new service adds its step where it belongs.
    b.Add(Make<BremProviderClassInstanced<Data>>(b.GetData()))
        .Add(Make<BremProviderInterface<IEventService, EventProvider>>())
        .Add(Make<LogBremProvider>())
        .Add(Make<BremProviderInterface<IInputService, RemapInputProvider>>())
        .Add(Make<BremProviderInterface<IResourceService, ResourceProvider>>())
        .Add(Make<BremProviderInterface<IGlobalCanvasService, GlobalCanvasProvider>>())
        .Add(Make<BremProviderInterface<IPrototypeService, Proto::Services::PrototypeProvider>>())
        .Add(Make<BremProviderInterface<IGameplaySceneService, GameplaySceneService>>())
        .Add(Make<BremProviderClass<EngineService>>())
        .Add(Make<BremProviderClass<FPSCounter>>())
        .Add(Make<BremProviderClass<GameplayArenaZoneService>>())
        .Add(Make<DatabaseBremProvider>())
        .Add(Make<DatabaseOptionsBremProvider>())
        .Add(Make<BremProviderInterface<IMainDatabaseOptionsService, MainDatabaseOptionsProvider>>())
        .Add(Make<BremProviderInterface<ISaveSlotService, SaveSlotProvider>>())
        .Add(Make<BremProviderInterface<ISlotOptionsService, SlotOptionsProvider>>())
        .Add(Make<AndroidServicesProvider>())
        .Add(Make<UIInputBremProvider>())
        .Add(Make<ControllerConnectionPopupBremProvider>())
        .Add(Make<AchievementsBremProvider>())
        .Add(Make<ModBremProvider>())
        .Add(Make<HeroSkinsBremProvider>())
        .Add(Make<VirtualKeyboardBremProvider>())
        .Add(Make<StreamerBremProvider>())
        .Add(Make<GameplayArenaSpawnBremProvider>())
        .Add(Make<JailSpawnBremProvider>())
        .Add(Make<OptionsBremProvider>())
        .Add(Make<BremProviderInterface<IStatisticService, SimulatedStatisticProvider>>())
        .Add(Make<BremProviderInterface<IProgressionService, ProgressionProvider>>())
        .Add(Make<BremProviderInterface<IOptionalProgressionService, OptionalProgressionProvider>>())
        .Add(Make<BremProviderInterface<ILocalizationService, LocalizationLexProvider>>())
        .Add(Make<BremProviderInterface<ILocalizationParametersService, LocalizationParametersProvider>>())
        .Add(Make<BremProviderInterface<ISessionService, SessionProvider>>())
        .Add(Make<AnalyticsBremProvider>())
        .Add(Make<BremProviderInterface<IEndingService, EndingProvider>>())
        .Add(Make<SceneBremProvider>())
        .Add(Make<BremProviderInterface<SkinSelectorService, SkinSelectorProvider>>())
        .Add(Make<BremProviderInterface<IKilledDevsService, KilledDevsProvider>>())
        .Add(Make<CardGameEventBremProvider>());
}

}  // namespace Brem
