/*
 * Checks which services the start-up registers, in what order, and which class each edition
 * setting leads to. Most tests fill the edition data by hand, run the provider list over it and
 * look services up in Core, the container that the tests share. Registering and building are
 * separate steps: a service is built at its first lookup, so its class and any warning about it
 * show up there. The last test takes the whole start-up path over the shipped data instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "engine/Application.hpp"
#include "engine/serialization/Resources.hpp"
#include "menus/frontend/GlobalCanvasProvider.hpp"
#include "menus/input/ControllerConnectionPopupProviders.hpp"
#include "menus/input/RemapInputProvider.hpp"
#include "menus/input/VirtualKeyboardProviders.hpp"
#include "menus/options/ConsoleOptionsProvider.hpp"
#include "menus/options/MainDatabaseOptionsProvider.hpp"
#include "menus/options/SlotOptionsProvider.hpp"
#include "menus/options/StandaloneOptionsProvider.hpp"
#include "menus/touch/UIInputProvider.hpp"
#include "proto/services/PrototypeProvider.hpp"
#include "run/endings/EndingProvider.hpp"
#include "run/gameplay/GameplaySceneService.hpp"
#include "run/optional/OptionalProgressionProvider.hpp"
#include "run/progression/KilledDevsProvider.hpp"
#include "run/progression/ProgressionProvider.hpp"
#include "run/session/SessionProvider.hpp"
#include "services/container/Core.hpp"
#include "services/container/EngineService.hpp"
#include "services/container/GameInitializer.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/contracts/Pending.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/database/NSDatabase.hpp"
#include "services/events/EventProvider.hpp"
#include "services/localization/LocalizationLexProvider.hpp"
#include "services/localization/LocalizationParametersProvider.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "services/log/InFileLog.hpp"
#include "services/scenes/ArcadeModeSceneProvider.hpp"
#include "services/util/ResourceProvider.hpp"
#include "engine/Analytics.hpp"
#include "skins/cardgame/CardGameCampaignProvider.hpp"
#include "skins/jails/SkinJailProvider.hpp"
#include "skins/mods/SpriteModService.hpp"
#include "skins/platform/AchievementsProviders.hpp"
#include "skins/platform/GameEventService.hpp"
#include "skins/platform/EngineAnalyticsService.hpp"
#include "skins/platform/SimulatedStatisticProvider.hpp"
#include "skins/streamer/TwitchService.hpp"
#include "skins/mods/DummyModProvider.hpp"
#include "skins/mods/SteamModProvider.hpp"
#include "skins/skins/HeroSkinsModProvider.hpp"
#include "skins/skins/HeroSkinsProvider.hpp"
#include "support/EngineFixture.hpp"
#include "world/arena/ArenaSpawnRules.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using namespace Brem::Services::Bootstrapper;

class ProviderListTest : public TestSupport::EngineFixture {
protected:
    // The container outlives a single test, so it is emptied on both sides of each one. The
    // destructor of this class runs before that of EngineFixture, so the services are let go while
    // the base fixture still exists.
    ProviderListTest() { Core::Reset(); }
    ~ProviderListTest() override { Core::Reset(); }
    void SetUp() override {
        // Files that the services write, such as databases and logs, go to the test's own
        // directory. TearDown puts an empty path back so that the directory is not used by a later
        // test.
        Engine::Application::SetPersistentDataPath(TempDir());
        // As in the game: the content's types are known before the services read content.
        App::RegisterAllTypes();
    }
    void TearDown() override { Engine::Application::SetPersistentDataPath({}); }

    // The log and game mode parts are created because some cases write through them without a null
    // check. The arena asset is left out on purpose: the row "no arena asset" relies on its
    // absence.
    static std::shared_ptr<Data> NewData() {
        auto data = std::make_shared<Data>();
        data->log = std::make_shared<LogData>();
        data->gameMode = std::make_shared<GameModeData>();
        return data;
    }
    // Registers the whole list over `data`, without the selector.
    void Register(const std::shared_ptr<Data>& data) {
        // Emptying the container first lets one test register several editions in turn, as the
        // table of cases does; services from the row before would otherwise still be there. The
        // bootstrapper is a local and is gone when this returns, so lookups made later depend on
        // what Init left in the container and on the data it shares.
        Core::Reset();
        Bootstrapper::Bootstrapper b(data);
        ProviderList::AddTo(b);
        b.Init();
    }
};

// The services the start-up registers, by full name, in the order of the provider list.
const std::vector<std::string>& ServicesInOrder() {
    // The list is made at the first call and handed out by reference afterwards. Its first entry
    // is the edition data, which is registered like a service. A new provider has to be added here
    // at the place where it registers, because both the order and the number of entries are
    // compared.
    static const std::vector<std::string> names = {
        "Brem.Services.Bootstrapper.Data",
        "Brem.Services.IEventService",
        "Brem.Services.ILogService",
        "Brem.Services.IInputService",
        "Brem.Services.IResourceService",
        "Brem.Services.IGlobalCanvasService",
        "Brem.Services.IPrototypeService",
        "Brem.Services.IGameplaySceneService",
        "Brem.EngineService",
        "Brem.FPSCounter",
        "Brem.GameplayArenaZoneService",
        "Brem.Services.IDataBase",
        "Brem.Services.IOptionsDatabase",
        "Brem.Services.IMainDatabaseOptionsService",
        "Brem.Services.ISaveSlotService",
        "Brem.Services.ISlotOptionsService",
        "Brem.Services.IUIInputService",
        "Brem.Services.IControllerConnectionPopupService",
        "Brem.Services.IAchievementService",
        "Brem.Services.IModService",
        "Brem.Services.IHeroSkinsService",
        "Brem.Services.IVirtualKeyboardService",
        "Brem.Services.IStreamerService",
        "Brem.Services.IGameplayArenaSpawnBehaviour",
        "Brem.Services.ISkinJailService",
        "Brem.Services.IOptionsService",
        "Brem.Services.IStatisticService",
        "Brem.Services.IProgressionService",
        "Brem.Services.IOptionalProgressionService",
        "Brem.Services.ILocalizationService",
        "Brem.Services.ILocalizationParametersService",
        "Brem.Services.ISessionService",
        "Brem.Services.IAnalyticsService",
        "Brem.Services.IEndingService",
        "Brem.Services.ISceneService",
        "Brem.Services.SkinSelectorService",
        "Brem.Services.IKilledDevsService",
        "Brem.Services.ICardGameCampaignService",
    };
    return names;
}

TEST_F(ProviderListTest, EveryStepRegistersItsServiceInTheFixedOrder) {
    std::vector<std::string> order;
    // The listener has to be attached before Init, or the registrations would go by unseen. It
    // refers to the local list, so nothing may be registered through it after this test body has
    // ended.
    Core::Container().OnClassProvided.Add([&](ServiceType t, std::string_view id) {
        EXPECT_EQ(id, "base");
        order.push_back(t.FullName());
    });
    Bootstrapper::Bootstrapper b(NewData());
    ProviderList::AddTo(b);
    // One step per service, and the platform-services step that registers nothing here.
    EXPECT_EQ(b.Providers().size(), ServicesInOrder().size() + 1);
    b.Init();
    EXPECT_EQ(order, ServicesInOrder());
    EXPECT_EQ(Core::Container().RegistrationCount(), ServicesInOrder().size());
    // Building at this point would run services before all of the ones they may look up are
    // registered.
    EXPECT_EQ(Core::Container().BuiltCount(), 0u) << "registering builds nothing";
}

// The implementation a lookup gave, compared by exact type.
template <class I> const std::type_info& Built() {
    // The lookup builds the service if that has not happened yet. Applied to the object, typeid
    // gives its dynamic class, so a class derived from the expected one does not pass. The
    // returned reference stays valid after the local pointer is gone, because type information
    // lives as long as the program.
    auto service = Core::Get<I>();
    return typeid(*service);
}

// One row of the table: set changes fresh edition data, lookup builds one service from it, and
// expected is the class that must come out. Since the lookup is a stored function, nothing is
// built while the table is being written down.
struct Case {
    const char* name;
    std::function<void(Data&)> set;
    std::function<const std::type_info&()> lookup;
    const std::type_info& expected;
    // A warning is written as two class names with a bar between them: the service that does not
    // fit the platform, then its replacement.
    const char* warning;  // "" for none
};

// The full sentence comes from the shared text function, so the table has to spell out just the
// two names. The fragment that the test searches for by itself must still be part of that
// sentence.
std::string Wrong(const char* service, const char* replacement) {
    return Utils::WrongServiceText(service, replacement);
}

TEST_F(ProviderListTest, EditionFieldsChooseTheImplementations) {
    // Makes the arena asset with the given rule, for the rows that need one. The rows hold this
    // helper by reference, which works because they are used up within the same test body.
    auto arena = [](GameplayArenaZoneSpawningType type) {
        auto a = std::make_shared<ArenaZoneSpawningBehaviourData>();
        a->spawningBehaviour = type;
        return a;
    };
    // Each row starts from new data, so a row with an empty setter checks the default of that
    // field. Rows that cast a number to an enum check values without a name: database mode 7 gives
    // the memory database, achievements 9 the dummy and arena 5 the infinite rule. For the options
    // the fallback is not the default, as the value 4 gives the console options while untouched
    // data gives the standalone ones.
    const std::vector<Case> cases = {
        {"memory database", [](Data& d) { d.databaseMode = DatabaseType::Memory; }, Built<IDataBase>,
         typeid(MemoryDatabase), ""},
        {"unknown database mode", [](Data& d) { d.databaseMode = static_cast<DatabaseType>(7); },
         Built<IOptionsDatabase>, typeid(MemoryDatabase), ""},
        {"file database", [](Data& d) { d.databaseMode = DatabaseType::Standard; }, Built<IDataBase>,
         typeid(BinaryFileDatabase), ""},
        {"file options database", [](Data& d) { d.databaseMode = DatabaseType::Standard; }, Built<IOptionsDatabase>,
         typeid(BinaryFileDatabase), ""},
        {"console database", [](Data& d) { d.databaseMode = DatabaseType::NinSwitch; }, Built<IDataBase>,
         typeid(NSDatabase), "NSDatabase|MemoryDatabase"},
        {"file log",
         [](Data& d) {
             // This row sets two fields, since a log that goes to a file is given a file name too.
             d.log->providerType = LogProviderType::InFile;
             d.log->fileName = "Game";
         },
         Built<ILogService>, typeid(InFileLog), ""},
        {"console log", [](Data&) {}, Built<ILogService>, typeid(EngineEditorLog), ""},
        {"screen controls", [](Data& d) { d.usesScreenControls = true; }, Built<IUIInputService>,
         typeid(UIInputProvider), ""},
        {"no screen controls", [](Data&) {}, Built<IUIInputService>, typeid(DummyUIInputProvider), ""},
        {"console controller pop-up",
         [](Data& d) { d.controllerConectionPopupProvider = ControllerConectionPopupType::Switch; },
         Built<IControllerConnectionPopupService>, typeid(RemapSwitchAppletControllerConnectionPopupProvider),
         "RemapSwitchAppletControllerConnectionPopupProvider|DummyControllerConnectionPopupProvider"},
        {"no controller pop-up", [](Data&) {}, Built<IControllerConnectionPopupService>,
         typeid(DummyControllerConnectionPopupProvider), ""},
        {"steam achievements", [](Data& d) { d.achievementsProvider = AchievementsType::Steam; },
         Built<IAchievementService>, typeid(SteamAchievementsProvider),
         "SteamAchievementsProvider|DummyAchievementsProvider"},
        {"gog achievements", [](Data& d) { d.achievementsProvider = AchievementsType::GOG; },
         Built<IAchievementService>, typeid(GOGAchievementsProvider),
         "GOGAchievementsProvider|DummyAchievementsProvider"},
        {"android achievements", [](Data& d) { d.achievementsProvider = AchievementsType::Android; },
         Built<IAchievementService>, typeid(GPGSStandarAchievementsProvider),
         "GPGSStandarAchievementsProvider|DummyAchievementsProvider"},
        {"android free achievements", [](Data& d) { d.achievementsProvider = AchievementsType::AndroidFree; },
         Built<IAchievementService>, typeid(GPGSFreeModeAchievementsProvider),
         "GPGSFreeModeAchievementsProvider|DummyAchievementsProvider"},
        {"ios achievements", [](Data& d) { d.achievementsProvider = AchievementsType::IOS; },
         Built<IAchievementService>, typeid(IOSAchievementsProvider), ""},
        {"unknown achievements", [](Data& d) { d.achievementsProvider = static_cast<AchievementsType>(9); },
         Built<IAchievementService>, typeid(DummyAchievementsProvider), ""},
        {"steam mods", [](Data& d) { d.modProvider = ModType::Steam; }, Built<IModService>, typeid(SteamModProvider),
         "SteamModProvider|DummyModProvider"},
        {"no mods", [](Data&) {}, Built<IModService>, typeid(DummyModProvider), ""},
        {"modeable skins", [](Data& d) { d.heroSkinsMode = HeroSkinsType::Modeable; }, Built<IHeroSkinsService>,
         typeid(HeroSkinsModProvider), ""},
        {"standard skins", [](Data&) {}, Built<IHeroSkinsService>, typeid(HeroSkinsProvider), ""},
        {"console keyboard", [](Data& d) { d.virtualKeyboardProvider = VirtualKeyboardType::Switch; },
         Built<IVirtualKeyboardService>, typeid(SwitchVirtualKeyboardProvider),
         "SwitchVirtualKeyboardProvider|DummyVirtualKeyboardProvider"},
        {"no keyboard", [](Data&) {}, Built<IVirtualKeyboardService>, typeid(DummyVirtualKeyboardProvider), ""},
        {"streaming chat", [](Data& d) { d.streamerProvider = StreamerType::Twitch; }, Built<IStreamerService>,
         typeid(TwitchService), "TwitchService|DummyStreamerService"},
        {"no streaming", [](Data&) {}, Built<IStreamerService>, typeid(DummyStreamerService), ""},
        {"no arena asset", [](Data&) {}, Built<IGameplayArenaSpawnBehaviour>, typeid(InfiniteArenaSpawn), ""},
        {"frame-rate arena",
         [&](Data& d) { d.gameplayArenaSpawning = arena(GameplayArenaZoneSpawningType::FPSControlled); },
         Built<IGameplayArenaSpawnBehaviour>, typeid(FPSControlledArenaSpawn), ""},
        {"capped arena", [&](Data& d) { d.gameplayArenaSpawning = arena(GameplayArenaZoneSpawningType::MaxEnemies); },
         Built<IGameplayArenaSpawnBehaviour>, typeid(MaxEnemiesGameplayArenaSpawn), ""},
        {"infinite arena", [&](Data& d) { d.gameplayArenaSpawning = arena(GameplayArenaZoneSpawningType::Infinite); },
         Built<IGameplayArenaSpawnBehaviour>, typeid(InfiniteArenaSpawn), ""},
        {"unknown arena",
         [&](Data& d) { d.gameplayArenaSpawning = arena(static_cast<GameplayArenaZoneSpawningType>(5)); },
         Built<IGameplayArenaSpawnBehaviour>, typeid(InfiniteArenaSpawn), ""},
        {"skin jails", [](Data& d) { d.spawnSkinJails = true; }, Built<ISkinJailService>,
         typeid(SkinJailProvider), ""},
        {"no skin jails", [](Data&) {}, Built<ISkinJailService>, typeid(DummySkinJailProvider), ""},
        {"console options", [](Data& d) { d.optionsProvider = OptionsType::Console; }, Built<IOptionsService>,
         typeid(ConsoleOptionsProvider), ""},
        {"other options value", [](Data& d) { d.optionsProvider = static_cast<OptionsType>(4); },
         Built<IOptionsService>, typeid(ConsoleOptionsProvider), ""},
        {"standalone options", [](Data&) {}, Built<IOptionsService>, typeid(StandaloneOptionsProvider), ""},
        {"analytics", [](Data&) {}, Built<IAnalyticsService>, typeid(EngineAnalyticsService), ""},
        {"arcade scenes", [](Data& d) { d.gameMode->sceneScheme = SceneProviderType::ArcadeMode; },
         Built<ISceneService>, typeid(ArcadeModeSceneProvider), ""},
        {"standard scenes", [](Data&) {}, Built<ISceneService>, typeid(SceneProvider), ""},
        {"card-game campaign", [](Data& d) { d.developersDeadEvent = true; }, Built<ICardGameCampaignService>,
         typeid(CardGameCampaignProvider), ""},
        {"no card-game campaign", [](Data&) {}, Built<ICardGameCampaignService>, typeid(DummyCardGameCampaignProvider),
         ""},
    };
    for (const Case& c : cases) {
        auto data = NewData();
        c.set(*data);
        Register(data);
        // The console is cleared between registering and looking up. Messages of the previous row
        // are dropped, and a warning counts only if it comes while the service is being built.
        console.Clear();
        // GoogleTest evaluates the streamed message only when the check fails, so the second
        // lookup in it does not run on a passing row.
        EXPECT_EQ(c.lookup(), c.expected) << c.name << ": " << Engine::DemangledName(c.lookup());
        std::string w = c.warning;
        if (w.empty()) {
            EXPECT_FALSE(console.Contains("in incompatible platform")) << c.name;
        } else {
            // For "NSDatabase|MemoryDatabase" the bar is at index 10, so the text before it is
            // NSDatabase and the text from index 11 is MemoryDatabase. In the rows with a warning
            // the class expected above is the first name, so the message does not mean that the
            // lookup returns the second class.
            size_t bar = w.find('|');
            // Exactly one is asked for: a second one would mean that a single lookup reports the
            // same service twice.
            EXPECT_EQ(console.Count("in incompatible platform"), 1u) << c.name;
            // The pieces cut out here are temporaries that live until the end of the whole
            // expression, long enough for Wrong to read their characters.
            EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                         Wrong(w.substr(0, bar).c_str(), w.substr(bar + 1).c_str())))
                << c.name;
        }
    }
}

TEST_F(ProviderListTest, NoSpriteModOrSeasonServiceIsRegistered) {
    Register(NewData());
    EXPECT_EQ(SpriteModService::Registered(), nullptr);
    // The check for a duplicate serves as a question here: false means that no service of this
    // type is registered under the default id.
    EXPECT_FALSE(Core::Container().CheckDuplicatedClass(TypeOf<IGameEventService>(), Container::DEFAULT_ID));
    EXPECT_FALSE(Core::Container().LoadingFirstScene());
}

TEST_F(ProviderListTest, TheEditionChoosesWhereAnalyticsEventsGo) {
    auto data = NewData();
    Register(data);
    (void)Core::Get<IAnalyticsService>();
    EXPECT_EQ(Engine::Analytics::Sink(), nullptr);

    data = NewData();
    data->analyticsSink = AnalyticsSinkType::LocalFile;
    Register(data);
    // The event must be accepted, and it must also reach the file, which lies in the persistent
    // data path that SetUp pointed at the test's directory.
    EXPECT_TRUE(Core::Get<IAnalyticsService>()->SendFTUXEvent("StartGame"));
    EXPECT_TRUE(std::filesystem::exists(TempDir() / "analytics.log"));
    // The sink belongs to the engine and not to the container, so it is taken away by hand.
    // Otherwise the next test could start with the local file still attached.
    Engine::Analytics::SetSink(nullptr);
}

TEST_F(ProviderListTest, StepsThatIgnoreTheEditionBuildTheirOneImplementation) {
    Register(NewData());
    // The prototype service steps through the per-frame registry of the first scene.
    world->CreateObject("GlobalUpdate")->AddComponent<GlobalUpdate>();
    // The expected classes are held by pointer because type information cannot be copied into the
    // pairs.
    const std::vector<std::pair<std::function<const std::type_info&()>, const std::type_info*>> cases = {
        {Built<IInputService>, &typeid(RemapInputProvider)},
        {Built<IResourceService>, &typeid(ResourceProvider)},
        {Built<IGlobalCanvasService>, &typeid(GlobalCanvasProvider)},
        {Built<IPrototypeService>, &typeid(Proto::Services::PrototypeProvider)},
        {Built<IGameplaySceneService>, &typeid(GameplaySceneService)},
        {Built<IMainDatabaseOptionsService>, &typeid(MainDatabaseOptionsProvider)},
        {Built<ISlotOptionsService>, &typeid(SlotOptionsProvider)},
        {Built<IStatisticService>, &typeid(SimulatedStatisticProvider)},
        {Built<IProgressionService>, &typeid(ProgressionProvider)},
        {Built<IOptionalProgressionService>, &typeid(OptionalProgressionProvider)},
        {Built<ILocalizationService>, &typeid(LocalizationLexProvider)},
        {Built<ILocalizationParametersService>, &typeid(LocalizationParametersProvider)},
        {Built<ISessionService>, &typeid(SessionProvider)},
        {Built<IEndingService>, &typeid(EndingProvider)},
        {Built<IKilledDevsService>, &typeid(KilledDevsProvider)},
        {Built<IEventService>, &typeid(EventProvider)},
    };
    for (const auto& [lookup, expected] : cases) EXPECT_EQ(lookup(), *expected) << expected->name();
    // Two of these three are registered under their own class and not under an interface. For all
    // three the test asks no more than that the lookup gives an object.
    EXPECT_NE(Core::Get<GameplayArenaZoneService>(), nullptr);
    EXPECT_NE(Core::Get<SkinSelectorService>(), nullptr);
    EXPECT_NE(Core::Get<ISaveSlotService>(), nullptr);
}

TEST_F(ProviderListTest, LoadOverTheShippedDataRegistersEverythingAndBuildsOnlyTheRelay) {
    RegisterBootstrapperTypes();
    // Emptying the cache makes the start-up read its data anew instead of getting objects that an
    // earlier test loaded. The same call at the end keeps this test's objects from the ones after
    // it.
    Engine::Resources::ClearCache();
    // This goes through the real entry point, with an environment whose first part is empty and
    // whose callback answers false. The shipped data then decides which edition is chosen, and its
    // path is compared below.
    ASSERT_TRUE(GameInitializer::Load(ProviderList::AddTo, SelectorEnvironment{{}, [] { return false; }}));
    EXPECT_EQ(Core::Container().RegistrationCount(), ServicesInOrder().size());
    // The one service built is EngineService, and the object it needs in the scene is checked with
    // it. Everything else waits for its first lookup.
    EXPECT_EQ(Core::Container().BuiltCount(), 1u);
    EXPECT_TRUE(Core::Container().IsBuilt(TypeOf<EngineService>(), "base"));
    EXPECT_NE(world->Find("EngineServiceHandler"), nullptr);

    // The data is looked up after the counts, because a lookup can build a service and so change
    // the number compared above.
    auto data = Core::Get<Data>();
    EXPECT_EQ(data->ResourcePath(), "Data/Bootstrapper/Platforms/AndroidChineseOnly");
    EXPECT_EQ(data->databaseMode, DatabaseType::Standard) << "saves go to files";
    Engine::Resources::ClearCache();
}

}  // namespace
