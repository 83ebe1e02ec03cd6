#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Console.hpp"
#include "engine/Time.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/DatabaseTypes.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "services/database/SaveInProgressController.hpp"
#include "services/database/StateSwitch.hpp"
#include "support/EngineFixture.hpp"

using namespace Brem;
using namespace Brem::Services;
using Engine::ConsoleLevel;

namespace {

/// A file database that counts its completed writes.
struct CountedDatabase {
    std::shared_ptr<BinaryFileDatabase> db;
    int writes = 0;
    CountedDatabase(const std::filesystem::path& path) : db(std::make_shared<BinaryFileDatabase>(path.string(), true)) {
        db->SetWriteStepHook(
            [this](BinaryFileDatabase::WriteStep s) { writes += s == BinaryFileDatabase::WriteStep::Installed; });
    }
};

class SavingIndicator : public TestSupport::EngineFixture {
protected:
    /// A scene "Level" with an indicator showing for exactly `seconds`, started.
    SaveInProgressController* AddIndicator(float seconds) {
        AddScene("Level", [seconds](Engine::World& w) {
            auto* c = w.CreateObject("SaveIndicator")->AddComponent<SaveInProgressController>();
            c->minTimeToDisplayIcon = c->maxTimeToDisplayIcon = seconds;
        });
        AddScene("Other", [](Engine::World& w) { w.CreateObject("Nothing"); });
        world->LoadSceneImmediate("Level");
        Step();
        return SaveInProgressController::Instance();
    }
    /// Steps frames until `seconds` of unscaled time have passed since now.
    void Run(double seconds) {
        const double until = world->GetTime().unscaledTime + seconds - 1e-9;
        while (world->GetTime().unscaledTime < until) Step();
    }
};

TEST_F(SavingIndicator, WithoutAnIndicatorAPersistWritesBeforeItReturns) {
    CountedDatabase data(TempDir() / "data.sav");
    data.db->Set<int>("a", 1);
    data.db->Persist();
    EXPECT_EQ(data.writes, 1);
    EXPECT_FALSE(data.db->IsDirty());
}

TEST_F(SavingIndicator, TheWriteHappensHalfwayThroughTheDisplay) {
    struct Case {
        const char* name;
        float timeScale;
    };
    for (const Case& c : {Case{"running", 1.0f}, Case{"paused", 0.0f}}) {
        SCOPED_TRACE(c.name);
        world = std::make_unique<Engine::World>();
        world->SetSceneSource(scenes);
        SaveInProgressController* indicator = AddIndicator(2.0f);
        ASSERT_NE(indicator, nullptr);
        world->GetTime().timeScale = c.timeScale;
        CountedDatabase data(TempDir() / (std::string(c.name) + ".sav"));
        data.db->Set<int>("a", 1);
        data.db->Persist();
        EXPECT_EQ(data.writes, 0);
        EXPECT_TRUE(indicator->IsDisplaying());
        EXPECT_TRUE(data.db->IsDirty());
        Run(0.9);
        EXPECT_EQ(data.writes, 0);
        Run(0.2);
        EXPECT_EQ(data.writes, 1);
        EXPECT_FALSE(data.db->IsDirty());
        EXPECT_TRUE(indicator->IsDisplaying());
        Run(1.0);
        EXPECT_FALSE(indicator->IsDisplaying());
    }
}

TEST_F(SavingIndicator, TheWriteStillHappensAfterTheIndicatorsSceneIsUnloaded) {
    AddIndicator(2.0f);
    CountedDatabase data(TempDir() / "data.sav");
    data.db->Set<int>("a", 1);
    data.db->Persist();
    world->LoadScene("Other");
    Step();
    EXPECT_EQ(SaveInProgressController::Instance(), nullptr);
    EXPECT_EQ(data.writes, 0);
    Run(1.1);
    EXPECT_EQ(data.writes, 1);
}

TEST_F(SavingIndicator, ASecondRequestDuringTheDisplayWritesAtOnceAndTheFirstStillWritesAtItsTime) {
    SaveInProgressController* indicator = AddIndicator(2.0f);
    CountedDatabase data(TempDir() / "data.sav");
    data.db->Set<int>("a", 1);
    data.db->Persist();
    Run(0.2);
    data.db->Set<int>("a", 2);
    data.db->Persist();
    EXPECT_EQ(data.writes, 1);
    Run(0.9);
    EXPECT_EQ(data.writes, 2);
    // Only one display: it ends at its own time, not later.
    Run(0.95);
    EXPECT_FALSE(indicator->IsDisplaying());
    EXPECT_EQ(data.writes, 2);
}

TEST_F(SavingIndicator, PersistingAllDatabasesDelaysTheMainOneAndWritesTheOptionsAtOnce) {
    Engine::Console::SetEcho(false);
    Core::Reset();
    DatabaseUtils::Reset();
    auto main = std::make_shared<CountedDatabase>(TempDir() / "data.sav");
    auto options = std::make_shared<CountedDatabase>(TempDir() / "options.sav");
    Core::Provide<IDataBase>([main] { return std::static_pointer_cast<IDataBase>(main->db); });
    Core::Provide<IOptionsDatabase>([options] { return std::static_pointer_cast<IOptionsDatabase>(options->db); });
    AddIndicator(1.0f);
    main->db->Set<int>("a", 1);
    options->db->Set<int>("b", 1);
    DatabaseUtils::PersistAllDatabases();
    EXPECT_EQ(main->writes, 0);
    EXPECT_EQ(options->writes, 1);
    Run(0.6);
    EXPECT_EQ(main->writes, 1);
    DatabaseUtils::Reset();
    Core::Reset();
}

TEST_F(SavingIndicator, AWriteWaitingWhenTheGameQuitsIsCarriedOut) {
    AddIndicator(3.0f);
    CountedDatabase data(TempDir() / "data.sav");
    data.db->Set<int>("a", 1);
    data.db->Persist();
    Run(0.5);
    EXPECT_EQ(data.writes, 0);
    world.reset();  // the world ends with the game
    EXPECT_EQ(data.writes, 1);
    EXPECT_FALSE(data.db->IsDirty());
}

TEST_F(SavingIndicator, CompletePendingSavesWritesAtOnce) {
    AddIndicator(3.0f);
    CountedDatabase data(TempDir() / "data.sav");
    data.db->Set<int>("a", 1);
    data.db->Persist();
    SaveInProgressController::CompletePendingSaves();
    EXPECT_EQ(data.writes, 1);
    Run(2.0);
    EXPECT_EQ(data.writes, 1);
}

TEST_F(SavingIndicator, ADatabaseGoneBeforeItsWriteWritesAsItGoes) {
    AddIndicator(2.0f);
    auto path = TempDir() / "data.sav";
    {
        BinaryFileDatabase db(path.string(), true);
        db.Set<int>("a", 7);
        db.Persist();
        EXPECT_TRUE(db.HasPendingWrite());
    }
    Run(2.0);  // the timeline's write finds no database and does nothing
    BinaryFileDatabase reopened(path.string(), false);
    EXPECT_EQ(reopened.Load<int>("a", 0).Value(), 7);
}

TEST_F(SavingIndicator, ScenesSetTheDisplayTimesByName) {
    RegisterDatabaseTypes();
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find("SaveInProgressController");
    ASSERT_NE(type, nullptr);
    auto component = type->CreateComponent();
    auto* indicator = dynamic_cast<SaveInProgressController*>(component.get());
    ASSERT_NE(indicator, nullptr);
    Engine::FieldAccess::SetJson(*indicator, "minTimeToDisplayIcon", "0.5");
    Engine::FieldAccess::SetJson(*indicator, "maxTimeToDisplayIcon", "4");
    EXPECT_EQ(indicator->minTimeToDisplayIcon, 0.5f);
    EXPECT_EQ(indicator->maxTimeToDisplayIcon, 4.0f);
}

// ------------------------------------------------------------------------- the switch

TEST(StateSwitch, TurnsOnAndOffAndRefusesRepeatsWithItsMessages) {
    Engine::Console::SetEcho(false);
    Engine::ConsoleCapture console;
    int on = 0, off = 0;
    StateSwitch s([&] { ++on; }, [&] { ++off; }, SwitchStates::Off);
    EXPECT_EQ(off, 1);  // the initial state's start action runs
    s.TurnOff();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Info, "Can't turn switch off because it's ALREADY OFF"));
    s.TurnOn();
    EXPECT_EQ(on, 1);
    EXPECT_EQ(s.CurrentState(), SwitchStates::On);
    s.TurnOn();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Info, "Can't turn switch on because it's ALREADY ON"));
    EXPECT_EQ(on, 1);
    s.Toggle();
    EXPECT_EQ(s.CurrentState(), SwitchStates::Off);
    Engine::Console::SetEcho(true);
}

TEST(StateSwitch, ToggleFromUndefinedTurnsOnAndALockedSwitchRefusesEverything) {
    Engine::Console::SetEcho(false);
    Engine::ConsoleCapture console;
    StateSwitch s(nullptr, nullptr, SwitchStates::Undefined);
    s.Toggle();
    EXPECT_EQ(s.CurrentState(), SwitchStates::On);
    s.locked = true;
    s.Toggle();
    EXPECT_TRUE(console.Contains("Can't toggle switch because it's LOCKED"));
    s.TurnOff();
    EXPECT_EQ(s.CurrentState(), SwitchStates::On);
    s.locked = false;
    s.TurnOff();
    s.locked = true;
    s.TurnOn();
    EXPECT_TRUE(console.Contains("Can't turn switch ON because it's LOCKED"));
    EXPECT_EQ(s.CurrentState(), SwitchStates::Off);
    Engine::Console::SetEcho(true);
}

}  // namespace
