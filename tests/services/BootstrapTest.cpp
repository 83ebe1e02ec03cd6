/*
 * Checks how the game picks an edition of its start-up data and turns it into registered services.
 * A selector gets its assets and the television flag through a SelectorEnvironment, builds an
 * edition name from the tags asset, and falls back to the vanilla edition when the named one can't
 * be loaded. GameInitializer::Load then passes the chosen data to a caller's list of steps, which
 * register services that are built on lookup. The first tests run on assets made in memory, the
 * log tests drive a single step directly, and the last group reads the shipped assets, so a change
 * to those files can fail them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "ContainerTestFixture.hpp"
#include "engine/Application.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Bootstrapper.hpp"
#include "services/container/BootstrapperSelector.hpp"
#include "services/container/BootstrapperUtils.hpp"
#include "services/container/EngineService.hpp"
#include "services/container/GameInitializer.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "services/log/InFileLog.hpp"
#include "services/log/LogBremProvider.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using namespace Brem::Services::Bootstrapper;
using Engine::ConsoleLevel;

/// Resources by path, made in code.
class FakeResources {
public:
    // Keyed by the full resource path. A path without an entry loads as null, which is how a test
    // makes an asset missing: it simply doesn't add it.
    std::map<std::string, std::shared_ptr<Engine::Resource>> assets;
    // The load function captures this object and searches the map at call time. Assets added after
    // the call are therefore found too, but this object must outlive the environment. The
    // television flag is copied and stays fixed for that environment.
    SelectorEnvironment Environment(bool television = false) {
        return {[this](const std::string& path) -> std::shared_ptr<Engine::Resource> {
                    auto it = assets.find(path);
                    return it == assets.end() ? nullptr : it->second;
                },
                [television] { return television; }};
    }
    // Returns the same pointer the loader will hand out, so a test can fill in the data afterwards
    // and compare the selector's result by identity.
    std::shared_ptr<Data> AddEdition(const std::string& name) {
        auto data = std::make_shared<Data>();
        assets["Data/Bootstrapper/Platforms/" + name] = data;
        return data;
    }
    // The tags keep their default texts unless the test changes them through the returned pointer.
    std::shared_ptr<BootstrapperTags> AddTags() {
        auto tags = std::make_shared<BootstrapperTags>();
        assets["Data/Bootstrapper/BootstrapperTags"] = tags;
        return tags;
    }
};

class BootstrapTest : public ServicesTest::ServicesFixture {
protected:
    FakeResources resources;
};

TEST_F(BootstrapTest, EditionNameFromTheDefaultTags) {
    resources.AddTags();
    struct Case {
        bool television;
        const char* name;
    };
    // On a television the name gains a suffix: "AndroidChineseOnly" becomes
    // "AndroidChineseOnlyAndroidTV". No edition asset is needed, because DataName only builds the
    // text.
    for (Case c : {Case{false, "AndroidChineseOnly"}, Case{true, "AndroidChineseOnlyAndroidTV"}}) {
        AndroidBootstrapperSelector selector(resources.Environment(c.television));
        EXPECT_EQ(selector.DataName(), c.name);
    }
}

TEST_F(BootstrapTest, EditionNameFollowsTheTagsAsset) {
    auto tags = resources.AddTags();
    // Only the first and last parts are changed; the middle one keeps its default. The name is
    // then "Phone" + "ChineseOnly" + "Box", which shows that the texts come from the asset and are
    // not fixed in the selector.
    tags->android = "Phone";
    tags->androidTV = "Box";
    AndroidBootstrapperSelector selector(resources.Environment(true));
    EXPECT_EQ(selector.DataName(), "PhoneChineseOnlyBox");
}

TEST_F(BootstrapTest, ChosenEditionIsAnnounced) {
    resources.AddTags();
    auto edition = resources.AddEdition("AndroidChineseOnly");
    // The fallback is present as well, so getting the other edition proves that it was preferred
    // and not just the only one there.
    resources.AddEdition("Vanilla");
    AndroidBootstrapperSelector selector(resources.Environment());
    EXPECT_EQ(selector.Bootstrapper(), edition);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Info, "Using AndroidChineseOnly bootstrapper"));
}

TEST_F(BootstrapTest, MissingEditionFallsBackToVanilla) {
    resources.AddTags();
    auto vanilla = resources.AddEdition("Vanilla");
    // The television flag makes the selector ask for "AndroidChineseOnlyAndroidTV", which was not
    // added, so it goes on to the vanilla edition and reports the miss as an error.
    AndroidBootstrapperSelector selector(resources.Environment(true));
    EXPECT_EQ(selector.Bootstrapper(), vanilla);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Providers data not found, using Vanilla provider"));
}

TEST_F(BootstrapTest, MissingVanillaToo) {
    // Renaming the vanilla tag shows which message follows it: the first error names "Plain",
    // while the fatal one says "Vanilla" whatever the tag holds. The selector returns null here
    // and does not throw.
    resources.AddTags()->vanilla = "Plain";
    AndroidBootstrapperSelector selector(resources.Environment());
    EXPECT_EQ(selector.Bootstrapper(), nullptr);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Providers data not found, using Plain provider"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error,
                                 "FATAL: Vanilla data not found, the game probably has fatal errors or not working"));
}

TEST_F(BootstrapTest, MissingTagsStopTheStartUpWithNothingRegistered) {
    // The edition itself exists, so the missing tags alone must stop the start-up. Load gives up
    // before it calls the step list, which leaves the container empty.
    resources.AddEdition("AndroidChineseOnly");
    bool listed = false;
    bool loaded = GameInitializer::Load([&](Bootstrapper::Bootstrapper&) { listed = true; }, resources.Environment());
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(listed);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error,
                                 "FATAL: Bootstrapper tags not found on Data/Bootstrapper/BootstrapperTags"));
    EXPECT_EQ(Core::Container().RegistrationCount(), 0u);
}

TEST_F(BootstrapTest, MalformedAssetCountsAsMissingWithItsReason) {
    resources.AddTags();
    resources.AddEdition("Vanilla");
    SelectorEnvironment env = resources.Environment();
    // The original loader is copied out first, because the replacement calls it for the other
    // paths. Reading env.load inside the lambda instead would refer to the function being
    // replaced.
    auto load = env.load;
    env.load = [load](const std::string& path) -> std::shared_ptr<Engine::Resource> {
        // The exception stands for an asset that exists but can't be read. The selector must catch
        // it, log its text and carry on as if the asset were missing, so both the reason and the
        // fallback message appear.
        if (path.ends_with("AndroidChineseOnly")) throw std::runtime_error("bad field 'databaseMode'");
        return load(path);
    };
    AndroidBootstrapperSelector selector(env);
    EXPECT_NE(selector.Bootstrapper(), nullptr);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "bad field 'databaseMode'"));
    EXPECT_TRUE(console.Contains("Providers data not found, using Vanilla provider"));
}

TEST_F(BootstrapTest, StepsRegisterInOrderAndBuildNothingUntilLookedUp) {
    resources.AddTags();
    auto edition = resources.AddEdition("AndroidChineseOnly");
    int built = 0;
    // A type local to this test, so the registration for it can only come from the step below.
    struct Probe {};
    class CountingStep : public BremProvider<Probe> {
    public:
        explicit CountingStep(int& n) : n_(n) {}
        // The counter goes up when an instance is made and not when the step is added, which lets
        // the test tell registration from building.
        std::shared_ptr<Probe> GetInstance(const std::shared_ptr<Data>& data) override {
            RequireData(data);
            ++n_;
            return std::make_shared<Probe>();
        }

    private:
        // Refers to the test's own variable, so the count can still be read after the step has
        // been handed to the bootstrapper.
        int& n_;
    };
    bool ok = GameInitializer::Load(
        [&](Bootstrapper::Bootstrapper& b) {
            // The data is already chosen when the step list is called, so steps may take it from
            // the bootstrapper at this point.
            EXPECT_EQ(b.GetData(), edition);
            b.Add(std::make_shared<BremProviderClassInstanced<Data>>(b.GetData()))
                .Add(std::make_shared<AndroidServicesProvider>())
                .Add(std::make_shared<CountingStep>(built))
                .Add(std::make_shared<BremProviderClass<EngineService>>());
        },
        resources.Environment());
    ASSERT_TRUE(ok);
    // Four steps give three registrations: Data, Probe and EngineService. AndroidServicesProvider
    // adds none to the count.
    EXPECT_EQ(Core::Container().RegistrationCount(), 3u);
    // Load looks up the engine relay itself, which is why one service is built and its scene
    // object exists before the test has asked for anything.
    EXPECT_EQ(Core::Container().BuiltCount(), 1u) << "only the engine relay";
    EXPECT_NE(world->Find("EngineServiceHandler"), nullptr);
    EXPECT_EQ(built, 0);
    // The instanced step registers the object it was given, so the lookup returns that very
    // pointer and not a copy.
    EXPECT_EQ(Core::Get<Data>(), edition) << "the asset the selector chose";
    Core::Get<Probe>();
    EXPECT_EQ(built, 1);
}

TEST_F(BootstrapTest, StepsOverNoEditionDataFailOnTheirFirstLookup) {
    // Neither the named edition nor the vanilla one is added, so GetData() gives null and the
    // steps are registered over no data.
    resources.AddTags();
    bool ok = GameInitializer::Load(
        [](Bootstrapper::Bootstrapper& b) {
            b.Add(std::make_shared<BremProviderClassInstanced<Data>>(b.GetData()))
                .Add(std::make_shared<LogBremProvider>())
                .Add(std::make_shared<BremProviderClass<EngineService>>());
        },
        resources.Environment());
    EXPECT_TRUE(ok) << "steps that ignore the data still work";
    // The log step needs the edition data only when it creates its service. The failure therefore
    // shows at the first lookup and not during Load, which had already succeeded.
    EXPECT_THROW(Core::Get<ILogService>(), ServiceCreationError);
}

TEST_F(BootstrapTest, MissingEngineRelayIsAnOrderlyFatalStop) {
    resources.AddTags();
    resources.AddEdition("AndroidChineseOnly");
    // Tags and edition are fine here; only the step list is empty. Load must turn the failed
    // engine relay lookup into a logged error and a false result, without letting the exception
    // out.
    bool ok = GameInitializer::Load([](Bootstrapper::Bootstrapper&) {}, resources.Environment());
    EXPECT_FALSE(ok) << "no engine relay registered";
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "FATAL: the start-up failed:"));
}

class LogStepTest : public BootstrapTest {
protected:
    // The file log puts its file under the persistent data path, so that path is pointed at a
    // temporary folder. It is a process-wide setting, and TearDown clears it so later tests don't
    // inherit it.
    void SetUp() override { Engine::Application::SetPersistentDataPath(TempDir()); }
    void TearDown() override { Engine::Application::SetPersistentDataPath({}); }
    // Provide only registers the log service and Get creates it. Errors caused by the data
    // therefore come out of this call as ServiceCreationError.
    std::shared_ptr<ILogService> Build(std::shared_ptr<Data> data) {
        auto step = std::make_shared<LogBremProvider>();
        step->Provide(data);
        return Core::Get<ILogService>();
    }
};

TEST_F(LogStepTest, KindFollowsTheLogData) {
    auto data = std::make_shared<Data>();
    data->log = std::make_shared<LogData>();
    data->log->providerType = LogProviderType::InFile;
    data->log->fileName = "Session";
    data->log->logLevel = LogLevel::Notice;
    auto file = std::dynamic_pointer_cast<InFileLog>(Build(data));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->FilePath(), (TempDir() / "Session.log").string());
    EXPECT_EQ(file->MinLogLevel(), LogLevel::Notice);

    // Empties the container so the second kind is built from a fresh registration, with nothing
    // left of the file log.
    Core::Reset();
    data->log->providerType = LogProviderType::Engine;
    // This local hides the fixture's console capture for the rest of the test.
    auto console = Build(data);
    EXPECT_EQ(dynamic_cast<InFileLog*>(console.get()), nullptr);
    ASSERT_NE(dynamic_cast<EngineEditorLog*>(console.get()), nullptr);
}

TEST_F(LogStepTest, MissingLogDataOrUnsafeFileNameFailTheLookup) {
    auto data = std::make_shared<Data>();
    // The data exists but its log part was never set, and that alone must make the creation fail.
    EXPECT_THROW(Build(data), ServiceCreationError);
    for (const char* name : {"../outside", "sub/dir", "..", ""}) {
        // Each name starts with an empty container, so an earlier failed registration can't be the
        // reason for the next error.
        Core::Reset();
        data->log = std::make_shared<LogData>();
        // The file kind is needed for this check, since it is the one that turns the name into a
        // path under the data folder. A name that carries a path part must be refused, not
        // followed.
        data->log->providerType = LogProviderType::InFile;
        data->log->fileName = name;
        EXPECT_THROW(Build(data), ServiceCreationError) << name;
    }
}

TEST(BootstrapUtils, WrongServiceWarningNamesBothClasses) {
    Engine::ConsoleCapture capture;
    // The first type argument is the class in use and the second its replacement; swapping them
    // would still compile but reverse the message. The single entry also shows that nothing else
    // is logged.
    Utils::WarningWrongService<EngineEditorLog, InFileLog>();
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, ConsoleLevel::Warning);
    EXPECT_EQ(capture.Entries()[0].text,
              "You are using EngineEditorLog in incompatible platform! Using InFileLog insthead");
}

// The edition assets shipped in data/, read through the engine's resources.
class ShippedEditionTest : public ServicesTest::ServicesFixture {
protected:
    // The types must be registered before the assets are loaded, so the loader can create them by
    // type. The resource cache is cleared before and after each test, so each one reads the files
    // anew and leaves no loaded object behind.
    void SetUp() override {
        RegisterBootstrapperTypes();
        Engine::Resources::ClearCache();
    }
    void TearDown() override { Engine::Resources::ClearCache(); }
};

TEST_F(ShippedEditionTest, DefaultTagsSelectTheFileSavingEdition) {
    // The load function is left empty, which makes the selector read through the engine's
    // resources. Only the television answer is replaced.
    AndroidBootstrapperSelector selector(SelectorEnvironment{{}, [] { return false; }});
    std::shared_ptr<Data> data = selector.Bootstrapper();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ResourcePath(), "Data/Bootstrapper/Platforms/AndroidChineseOnly");
    EXPECT_EQ(data->databaseMode, DatabaseType::Standard);
    // The log and game mode parts are checked for presence only; their values may change without
    // failing this test.
    ASSERT_NE(data->log, nullptr);
    ASSERT_NE(data->gameMode, nullptr);
}

TEST_F(ShippedEditionTest, ShippedLogsShowNoDebugLinesOnTheConsole) {
    struct Case {
        const char* edition;
        LogLevel console;
    };
    // The editions differ in their console threshold, Info for one and Warning for the other. A
    // debug line lies below both.
    for (Case c : {Case{"AndroidChineseOnly", LogLevel::Info}, Case{"Vanilla", LogLevel::Warning}}) {
        auto data = Engine::Resources::Load<Data>(std::string("Data/Bootstrapper/Platforms/") + c.edition);
        ASSERT_NE(data, nullptr) << c.edition;
        ASSERT_NE(data->log, nullptr) << c.edition;
        // The path is set only around the creation of the log and cleared before the next ASSERT,
        // so a failing check can't leave it set for later tests.
        Engine::Application::SetPersistentDataPath(TempDir());
        auto step = std::make_shared<LogBremProvider>();
        step->Provide(data);
        auto log = std::dynamic_pointer_cast<EngineEditorLog>(Core::Get<ILogService>());
        Engine::Application::SetPersistentDataPath({});
        ASSERT_NE(log, nullptr) << c.edition;
        EXPECT_EQ(log->ConsoleLogLevel(), c.console) << c.edition;
        // Drops whatever the creation logged, so that only the debug line below can make the
        // search succeed.
        console.Clear();
        log->Debug("<color=blue>Triggered message:</color> E_Jump");
        EXPECT_FALSE(console.Contains("Triggered message")) << c.edition;
        // The next edition registers the same service type, so the container is emptied between
        // the rounds.
        Core::Reset();
    }
}

TEST_F(ShippedEditionTest, TelevisionDevicesFallBackToVanilla) {
    AndroidBootstrapperSelector selector(SelectorEnvironment{{}, [] { return true; }});
    std::shared_ptr<Data> data = selector.Bootstrapper();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ResourcePath(), "Data/Bootstrapper/Platforms/Vanilla");
    EXPECT_TRUE(console.Contains("Providers data not found, using Vanilla provider"));
    EXPECT_NE(data->log, nullptr);
    // The vanilla edition ships without this part, so code that reads it has to cope with null.
    EXPECT_EQ(data->gameplayArenaSpawning, nullptr);
}

}  // namespace
