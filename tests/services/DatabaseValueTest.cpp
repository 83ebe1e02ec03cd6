/*
 * Tests the single values and lists that bind themselves to a key in a database taken from the
 * container. The fixture registers two counting memory databases, one under the main and one under
 * the options interface, so a test can write through a bound object and then read the stored JSON
 * text and the number of sets and persists. Building a bound object loads its key at once, and a
 * list may also write at that point, so tests that count later changes call Reset() after the
 * setup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DatabaseTestSupport.hpp"
#include "engine/Console.hpp"
#include "services/container/Core.hpp"
#include "services/database/DatabaseCollection.hpp"
#include "services/database/DatabaseValue.hpp"
#include "services/database/MemoryDatabase.hpp"

using namespace Brem;
using namespace Brem::Services;
using namespace DatabaseTests;

namespace {

/// A memory database that counts what its bound values do to it.
class CountingDatabase : public MemoryDatabase {
public:
    int sets = 0;
    int persists = 0;
    // Persist only counts and never reaches the base class, so the number shows how often a
    // write-out was asked for.
    void Persist() override { ++persists; }
    std::string Stored(const std::string& key) const {
        auto it = Cache().Data().find(key);
        return it == Cache().Data().end() ? "<none>" : it->second;
    }

protected:
    void SetJson(const std::string& id, std::string json) override {
        ++sets;
        MemoryDatabase::SetJson(id, std::move(json));
    }
};

class BoundValues : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::SetEcho(false);
        Core::Reset();
        // The factory hands out the fixture's own object, so the counts read in a test are those
        // of the database the bound value uses.
        Core::Provide<IDataBase>([this] { return std::static_pointer_cast<IDataBase>(main); });
        Core::Provide<IOptionsDatabase>([this] { return std::static_pointer_cast<IOptionsDatabase>(options); });
    }
    void TearDown() override {
        // The factories capture this fixture, so they must leave the container before it is
        // destroyed.
        Core::Reset();
        Engine::Console::SetEcho(true);
    }
    void Reset() {
        main->sets = 0;
        main->persists = 0;
    }
    std::shared_ptr<CountingDatabase> main = std::make_shared<CountingDatabase>();
    std::shared_ptr<CountingDatabase> options = std::make_shared<CountingDatabase>();
    Engine::ConsoleCapture console;
};

TEST_F(BoundValues, ValueWithAMissingKeyHoldsItsDefaultAndWritesNothingUntilSet) {
    DatabaseValue<int, IDataBase> value("lives", 3, false);
    EXPECT_EQ(value.Value(), 3);
    EXPECT_TRUE(value.IsLoaded());
    int ran = 0;
    value.OnLoaded([&] { ++ran; });
    // A missing key counts as loaded, so a callback added afterwards runs at once.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(main->sets, 0);
    value.SetValue(5);
    EXPECT_EQ(main->Stored("lives"), "5");
    // The false passed to the constructor leaves persisting to the caller: SetValue stores the
    // entry and stops there.
    EXPECT_EQ(main->persists, 0);
    EXPECT_EQ(static_cast<int>(value), 5);
}

TEST_F(BoundValues, PersistableValuePersistsEveryWriteAndUsesItsOwnDatabase) {
    DatabaseValue<float, IOptionsDatabase> value("volume", 1.0f, true);
    value.SetValue(0.5f);
    EXPECT_EQ(options->Stored("volume"), "0.5");
    EXPECT_EQ(options->persists, 1);
    EXPECT_EQ(main->sets, 0);
}

TEST_F(BoundValues, StoredValueIsLoaded) {
    main->Set<std::string>("name", "Ñandú");
    Reset();
    DatabaseValue<std::string, IDataBase> value("name", "", false);
    EXPECT_EQ(value.Value(), "Ñandú");
    EXPECT_EQ(main->sets, 0);
}

TEST_F(BoundValues, UnreadableStoredValueIsLoggedAndKeepsTheDefaultWithoutEverLoading) {
    main->Set<std::string>("lives", "many");
    DatabaseValue<int, IDataBase> value("lives", 3, false);
    EXPECT_EQ(value.Value(), 3);
    // A failed cast, unlike a missing key, leaves the value unloaded, so the callback added below
    // does not run.
    EXPECT_FALSE(value.IsLoaded());
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Entry with id 'lives' is not a int value"));
    bool ran = false;
    value.OnLoaded([&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST_F(BoundValues, CollectionUnderAMissingKeyStartsFromItsInitialValuesAndStoresThem) {
    DatabaseCollection<int, IDataBase> jails("currentJails", {-1, -1, -1}, false);
    EXPECT_EQ(jails.ToArray(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(console.Count("Entry with id 'currentJails' not found in database."), 1u);
    // A list differs from a single value here: it logs the missing key, stores its initial items
    // in one set and still reports itself as not loaded.
    EXPECT_EQ(main->Stored("currentJails"), "[-1,-1,-1]");
    EXPECT_EQ(main->sets, 1);
    EXPECT_FALSE(jails.IsLoaded());
}

TEST_F(BoundValues, CollectionWithAStoredListIgnoresItsInitialValues) {
    struct Case {
        const char* stored;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"[4,5]", {4, 5}},
        {"[]", {}},              // a list emptied earlier stays empty
        {"null", {-1, -1}},      // no list at all: initial values
        {"\"jail\"", {-1, -1}},  // not a list: logged, initial values
    };
    for (const auto& c : cases) {
        main->SetJsonText("currentJails", c.stored);
        DatabaseCollection<int, IDataBase> jails("currentJails", {-1, -1}, false);
        EXPECT_EQ(jails.ToArray(), c.expected) << c.stored;
    }
}

TEST_F(BoundValues, EachChangeOfACollectionStoresTheWholeListOnce) {
    struct Case {
        const char* what;
        std::function<void(DatabaseCollection<int, IDataBase>&)> act;
        int writes;
        const char* stored;
    };
    // Writes follow the call and not a real difference: setting an equal item or clearing an empty
    // list still stores, while a Remove that finds nothing does not.
    const Case cases[] = {
        {"Add", [](auto& c) { c.Add(9); }, 1, "[1,2,3,9]"},
        {"Insert", [](auto& c) { c.Insert(0, 9); }, 1, "[9,1,2,3]"},
        {"RemoveAt", [](auto& c) { c.RemoveAt(1); }, 1, "[1,3]"},
        {"SetItem with an equal value", [](auto& c) { c.SetItem(0, 1); }, 1, "[1,2,3]"},
        {"Remove of a stored item", [](auto& c) { EXPECT_TRUE(c.Remove(2)); }, 1, "[1,3]"},
        {"Remove of an absent item", [](auto& c) { EXPECT_FALSE(c.Remove(7)); }, 0, "[1,2,3]"},
        {"Clear", [](auto& c) { c.Clear(); }, 1, "[]"},
        {"Clear twice",
         [](auto& c) {
             c.Clear();
             c.Clear();
         },
         2, "[]"},
        {"reads and searches",
         [](auto& c) {
             EXPECT_EQ(c.Count(), 3u);
             EXPECT_EQ(c[1], 2);
             EXPECT_EQ(c.IndexOf(3), 2);
             EXPECT_EQ(c.IndexOf(8), -1);
             EXPECT_TRUE(c.Contains(1));
             std::vector<int> out(5, 0);
             // Copying starts at index 2 of the target, so 1, 2 and 3 land in slots 2 to 4 and the
             // first two zeros stay.
             c.CopyTo(out, 2);
             EXPECT_EQ(out, (std::vector<int>{0, 0, 1, 2, 3}));
             int sum = 0;
             for (int v : c) sum += v;
             EXPECT_EQ(sum, 6);
         },
         0, "[1,2,3]"},
    };
    for (const auto& c : cases) {
        main->SetJsonText("list", "[1,2,3]");
        DatabaseCollection<int, IDataBase> list("list", {}, false);
        Reset();
        c.act(list);
        EXPECT_EQ(main->sets, c.writes) << c.what;
        EXPECT_EQ(main->Stored("list"), c.stored) << c.what;
        EXPECT_EQ(main->persists, 0) << c.what;
    }
}

TEST_F(BoundValues, PersistableCollectionPersistsEveryChange) {
    DatabaseCollection<int, IDataBase> list("list", {1}, true);
    Reset();
    list.Add(2);
    list.RemoveAt(0);
    // Add gives [1,2] and RemoveAt(0) gives [2], with one persist for each. Reset() has dropped
    // whatever binding the list counted.
    EXPECT_EQ(main->persists, 2);
}

TEST_F(BoundValues, CollectionIndexesOutsideTheListAreErrors) {
    DatabaseCollection<int, IDataBase> list("list", {1}, false);
    Reset();
    // With one item in the list, index 1 is already outside for SetItem and RemoveAt, and 2 is
    // outside for Insert.
    EXPECT_THROW(list.SetItem(1, 0), std::out_of_range);
    EXPECT_THROW(list.Insert(2, 0), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
    std::vector<int> small;
    EXPECT_THROW(list.CopyTo(small, 0), std::out_of_range);
    // A refused change must leave the database untouched, so the range check has to come before
    // the store.
    EXPECT_EQ(main->sets, 0);
}

}  // namespace
