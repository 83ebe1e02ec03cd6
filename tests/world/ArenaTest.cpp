/*
 * Runs the arena zone service against real providers held in the service container, with an
 * in-memory database and a scene service that just relays scene changes. Each test first picks a
 * spawn rule through UseRule, then reports spawns and kills to the service and reads its answers.
 * Requests for an ending and for the floor's collapse travel over the event bus and land in the
 * fixture's members, where the tests count them. The container is static, so the fixture empties
 * it both before and after a test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/EngineTypes.hpp"
#include "run/RunEvents.hpp"
#include "run/RunTypes.hpp"
#include "run/progression/ProgressionProvider.hpp"
#include "services/container/Core.hpp"
#include "services/container/EngineService.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/database/SaveSlotProvider.hpp"
#include "services/events/EventProvider.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "services/util/FPSCounter.hpp"
#include "support/EngineFixture.hpp"
#include "world/arena/ArenaSpawnRules.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// Scene flow that only reports scene changes.
class SceneChanges : public ISceneService {
public:
    MulticastEvent<SceneData> changed;
    // Not part of the interface: a test calls it to announce a scene. Nothing is loaded and
    // CurrentScene stays Undefined, so a listener learns the scene from the event's argument
    // alone.
    void Load(SceneData scene) { changed.Invoke(scene); }
    EventToken AddOnSceneChanged(std::function<void(SceneData)> a) override { return changed.Add(std::move(a)); }
    bool RemoveOnSceneChanged(EventToken t) override { return changed.Remove(t); }
    bool GalleryOnlyView() const override { return false; }
    SceneFamilies SceneFamily() const override { return SceneFamilies::Main; }
    void SetSceneFamily(SceneFamilies) override {}
    SceneData PreviousScene() const override { return SceneData::Undefined(); }
    SceneData CurrentScene() const override { return SceneData::Undefined(); }
    std::shared_ptr<SceneAsyncLoader> GetAsyncLoader(SceneTypes) override { return nullptr; }
    void GoTo(SceneTypes) override {}
    void GoToInitialScreen() override {}
    void GoToTitle() override {}
    void GoToGallery(bool) override {}
    void GoToGameplayAsync() override {}
    void GoToGameplay() override {}
    void GoToEnding() override {}
    void GoToWhistleOfTime() override {}
    void GoToPrototype() override {}
    void ExitGallery() override {}
    void ExitEnding() override {}
    void ExitGameplay() override {}
    void StartGame() override {}
    void TryShowGallery() override {}
};

class ArenaTest : public TestSupport::EngineFixture {
protected:
    ArenaTest() {
        Core::Reset();
        Engine::RegisterEngineTypes();
        RegisterRunTypes();
        // The clock is fixed at the epoch, so log entries do not depend on when the test runs.
        auto log = std::make_shared<EngineEditorLog>(LogLevel::Warning,
                                                     [] { return std::chrono::system_clock::time_point{}; });
        Core::Provide<ILogService>([log] { return log; });
        // The bus is made once and captured, so whoever asks for IEventService shares one bus; a
        // factory making a new one would part senders from listeners.
        auto bus = std::make_shared<EventProvider>();
        Core::Provide<IEventService>([bus] { return bus; });
        world->CreateObject("Events")->AddComponent<SimpleEventController>();
        // The save slots are built on this same database, so both services see one store and
        // nothing is written to disk.
        auto db = std::make_shared<MemoryDatabase>();
        Core::Provide<IDataBase>([db] { return db; });
        Core::Provide<ISaveSlotService>([db] { return std::make_shared<SaveSlotProvider>(db); });
        Core::Provide<IAchievementService>([] { return std::make_shared<DummyAchievementsProvider>(); });
        Core::Provide<IProgressionService>([] { return std::make_shared<ProgressionProvider>(); });
        // Members are initialised before the constructor's body, so scenes already exists here
        // although it is declared further down. The container hands out the very object on which
        // the tests call Load.
        Core::Provide<ISceneService>([s = scenes] { return s; });
        Core::Provide<EngineService>([] { return std::make_shared<EngineService>(); });
        Core::Provide<FPSCounter>([] { return std::make_shared<FPSCounter>(); });
        Core::Provide<GameplayArenaZoneService>([] { return std::make_shared<GameplayArenaZoneService>(); });
        // Keeps the whole event in order of arrival, so a test can check the ending and the delay
        // as well as the count.
        Events::Subscribe<E_TriggerEndingOnGameplay>(
            world->CreateObject("Listener"), [this](const E_TriggerEndingOnGameplay& e) { endings.push_back(e); });
        Events::Subscribe<E_CollapseArenaBridge>(world->CreateObject("Floor"), [this] { ++collapses; });
    }
    ~ArenaTest() override { Core::Reset(); }

    // Registers the spawn rule that matches the type. Both limits are filled in whatever the type:
    // UseRule(MaxEnemies, 30, 20) gives a MaxEnemiesGameplayArenaSpawn whose data also carries the
    // frame limit of 30.
    void UseRule(GameplayArenaZoneSpawningType type, int fpsLimit, int maxEnemies) {
        auto data = std::make_shared<ArenaZoneSpawningBehaviourData>();
        data->spawningBehaviour = type;
        data->fpsLimit = fpsLimit;
        data->maxEnemiesAlive = maxEnemies;
        // The return type is spelled out because the two branches return different pointer types,
        // which a lambda cannot deduce.
        Core::Provide<IGameplayArenaSpawnBehaviour>([data]() -> std::shared_ptr<IGameplayArenaSpawnBehaviour> {
            if (data->spawningBehaviour == GameplayArenaZoneSpawningType::FPSControlled)
                return std::make_shared<FPSControlledArenaSpawn>(data);
            return std::make_shared<MaxEnemiesGameplayArenaSpawn>(data);
        });
    }
    GameplayArenaZoneService& Arena() { return *Core::Get<GameplayArenaZoneService>(); }

    std::shared_ptr<SceneChanges> scenes = std::make_shared<SceneChanges>();
    std::vector<E_TriggerEndingOnGameplay> endings;
    int collapses = 0;
};

TEST_F(ArenaTest, TheFrameRateRuleSpawnsWhileTheGameKeepsItsRate) {
    UseRule(GameplayArenaZoneSpawningType::FPSControlled, 30, 20);
    ASSERT_TRUE(Core::Get<FPSCounter>());
    // Sixty steps of 1/60 make one second at 60 frames per second, well above the limit of 30.
    dt = 1.0f / 60;
    Step(60);
    EXPECT_TRUE(Arena().CanSpawnEnemy()) << Core::Get<FPSCounter>()->Average();
    // Three seconds at 20 frames per second pull the average below 30.
    dt = 1.0f / 20;
    Step(60);
    EXPECT_FALSE(Arena().CanSpawnEnemy()) << Core::Get<FPSCounter>()->Average();
    // A refusal does not stick: at 40 frames per second the rule allows spawning again.
    dt = 1.0f / 40;
    Step(60);
    EXPECT_TRUE(Arena().CanSpawnEnemy()) << Core::Get<FPSCounter>()->Average();
}

TEST_F(ArenaTest, TheCappedRuleLetsTheNextMinionWaitUntilOneIsKilled) {
    UseRule(GameplayArenaZoneSpawningType::MaxEnemies, 30, 20);
    // At the last pass 19 enemies are alive and one more is allowed; with 20 alive the cap is
    // reached.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(Arena().CanSpawnEnemy()) << i;
        Arena().NotifyEnemySpawned();
    }
    EXPECT_FALSE(Arena().CanSpawnEnemy());
    EXPECT_EQ(Arena().EnemiesAlive(), 20);
    Arena().NotifyEnemyKilled();
    EXPECT_TRUE(Arena().CanSpawnEnemy());
}

TEST_F(ArenaTest, FromTheHundredAndTwentiethKillTheMassacreEndsTheRunWhileItIsLocked) {
    UseRule(GameplayArenaZoneSpawningType::MaxEnemies, 30, 200);
    // 119 is the highest count that still asks for nothing. No spawns are reported here, as the
    // kill count alone matters.
    for (int i = 0; i < 119; ++i) Arena().NotifyEnemyKilled();
    EXPECT_TRUE(endings.empty());
    Arena().NotifyEnemyKilled();
    Arena().NotifyEnemyKilled();
    ASSERT_EQ(endings.size(), 2u) << "every kill from the 120th asks again";
    EXPECT_EQ(endings[0].ending, EndingTypes::HundredMinionsMassacre);
    EXPECT_EQ(endings[0].delay, 0.5f);
    EXPECT_EQ(collapses, 0);

    // Unlocked, and a new gameplay scene: the counters start over and the floor collapses.
    Core::Get<IProgressionService>()->UnlockEnding(EndingTypes::HundredMinionsMassacre);
    // A gameplay scene of another family keeps the count at 119 + 2 = 121.
    scenes->Load({SceneFamilies::Prototype, SceneTypes::Gameplay});
    EXPECT_EQ(Arena().EnemiesKilled(), 121) << "only the main game's gameplay scene starts over";
    scenes->Load({SceneFamilies::Main, SceneTypes::Gameplay});
    EXPECT_EQ(Arena().EnemiesKilled(), 0);
    EXPECT_FALSE(Arena().EnableMassacreEnding());
    // The count restarted at 0, so these kills reach 120 once: one collapse, and the two earlier
    // requests stay the only ones.
    for (int i = 0; i < 120; ++i) Arena().NotifyEnemyKilled();
    EXPECT_EQ(collapses, 1);
    EXPECT_EQ(endings.size(), 2u);
}

TEST_F(ArenaTest, AnEndingDisablerMakesTheKillCollapseTheFloor) {
    UseRule(GameplayArenaZoneSpawningType::MaxEnemies, 30, 200);
    // The ending is still locked here, so the flag alone sends the 120th kill to the collapse
    // instead of the ending.
    Arena().SetEnableMassacreEnding(false);
    for (int i = 0; i < 120; ++i) Arena().NotifyEnemyKilled();
    EXPECT_TRUE(endings.empty());
    EXPECT_EQ(collapses, 1);
}

}  // namespace
