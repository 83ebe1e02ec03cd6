/*
 * Checks which database classes the two providers register in the shared container for a given
 * mode, by resolving both interfaces and casting down to the concrete class. The container and the
 * persistent data path outlive a single test, so the fixture resets both before and after each
 * one. A test registers a mode first and resolves afterwards, and the file checks look inside the
 * fixture's temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Application.hpp"
#include "services/container/Core.hpp"
#include "services/container/Data.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/DatabaseBremProvider.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/database/NSDatabase.hpp"
#include "support/EngineFixture.hpp"

using namespace Brem;
using namespace Brem::Services;
using namespace Brem::Services::Bootstrapper;

namespace {

class DatabaseProviders : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        Core::Reset();
        Engine::Application::SetPersistentDataPath(TempDir());
    }
    void TearDown() override {
        Core::Reset();
        Engine::Application::SetPersistentDataPath({});
    }
    void Register(DatabaseType mode) {
        auto data = std::make_shared<Data>();
        data->databaseMode = mode;
        std::make_shared<DatabaseBremProvider>()->Provide(data);
        std::make_shared<DatabaseOptionsBremProvider>()->Provide(data);
    }
};

TEST_F(DatabaseProviders, StandardModeKeepsBothDatabasesInTheirFilesWithTheIndicator) {
    Register(DatabaseType::Standard);
    auto main = std::dynamic_pointer_cast<BinaryFileDatabase>(Core::Get<IDataBase>());
    auto options = std::dynamic_pointer_cast<BinaryFileDatabase>(Core::Get<IOptionsDatabase>());
    ASSERT_TRUE(main && options);
    EXPECT_TRUE(main->UsesOverlay());
    EXPECT_EQ(main->FilePath(), TempDir() / "data.sav");
    EXPECT_EQ(options->FilePath(), TempDir() / "options.sav");
    EXPECT_TRUE(std::filesystem::exists(TempDir() / "Backup" / "old_options.sav"));
    EXPECT_EQ(Core::Get<IDataBase>(), Core::Get<IDataBase>());  // one instance
}

TEST_F(DatabaseProviders, OtherModesKeepTheDatabasesInMemory) {
    struct Case {
        DatabaseType mode;
        bool console;
    };
    // The last mode is a bare 7 put through a cast, which must end in memory like the named modes.
    for (const Case c : {Case{DatabaseType::Memory, false}, Case{DatabaseType::NinSwitch, true},
                         Case{static_cast<DatabaseType>(7), false}}) {
        // Without these two calls a case would inherit the registrations and the logged lines of
        // the case before it.
        Core::Reset();
        console.Clear();
        Register(c.mode);
        auto main = Core::Get<IDataBase>();
        auto options = Core::Get<IOptionsDatabase>();
        EXPECT_TRUE(std::dynamic_pointer_cast<MemoryDatabase>(main));
        EXPECT_TRUE(std::dynamic_pointer_cast<MemoryDatabase>(options));
        // An NSDatabase passes the MemoryDatabase casts above too, so only this cast tells the
        // console mode from plain memory.
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<NSDatabase>(main)), c.console);
        // Both databases log the warning once, hence 2; the odd spelling matches the logged text.
        EXPECT_EQ(console.Count("insthead"), c.console ? 2u : 0u);
        EXPECT_FALSE(std::filesystem::exists(TempDir() / "data.sav"));
    }
}

}  // namespace
