/*
 * Exercises the level manager through its public calls and through the character engine, then
 * reads the saved record back to see what was really written. The world, the preferences, the
 * console and the hero come from the shared kit fixture, and a manager is either made on demand by
 * Instance() or placed by hand inside a batch. Seeding the preferences has to come before the
 * manager exists, because it loads as it wakes. Respawn, scene and level events are gathered in
 * lists, so a test can check both the end state and what was announced. Scene loads show up after
 * a further Step().
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "character/persistence/Persistable.hpp"
#include "character/persistence/XmlSerializer.hpp"
#include "character/worldkit/KitServices.hpp"
#include "kit/level/LevelManager.hpp"
#include "kit/level/RespawnPoint.hpp"
#include "kit/scores/ScoreManager.hpp"

using namespace Stridekit;
using KitTests::Hero;

namespace {

// Holds the event lists as members because the handlers added by Listen() capture the fixture and
// append to them for as long as the manager raises events.
class LevelManagerTest : public KitTests::KitFixture {
protected:
    // Built through the same PreferenceKey() call as the persistence code, so the tests look at
    // the slot the manager uses without spelling out the key.
    static std::string StoreKey() { return Persistable::PreferenceKey(LevelManager::PLAYER_PREF_KEY); }
    // Empty text becomes nullopt, which keeps "nothing stored" apart from "an empty record
    // stored": comparing Stored() with LevelManagerData() fails for the first and passes for the
    // second. Tests that use Stored()-> directly rely on a save having happened before.
    static std::optional<LevelManagerData> Stored() {
        const std::string text = Engine::Preferences::GetString(StoreKey());
        if (text.empty()) return std::nullopt;
        return std::any_cast<LevelManagerData>(XmlSerializer::Deserialize(typeid(LevelManagerData), text));
    }
    // Call it before the manager is created. A manager that is already awake has done its loading
    // and would not pick this record up.
    static void Store(const LevelManagerData& data) {
        Engine::Preferences::SetString(StoreKey(), XmlSerializer::Serialize(data));
    }

    RespawnPoint* Point(const std::string& id, Engine::Vec2 at, bool isDefault = false) {
        // The batch lets the identifier and the default flag be set before the component wakes;
        // without it the point would wake with its initial values.
        world->BeginBatch();
        auto* p = Object("Point " + id, at)->AddComponent<RespawnPoint>();
        p->identifier = id;
        p->isDefaultStartingPoint = isDefault;
        world->EndBatch();
        return p;
    }

    /// Writes down every respawn the manager reports.
    void Listen(LevelManager& manager) {
        // Only events raised after this call are recorded, so anything raised while the manager
        // was being created is missing from the lists.
        manager.Respawned.Add(
            [this](Engine::Component&, const SceneEventArgs& e) { respawned.push_back(e.RespawnPoint); });
        manager.SceneLoaded.Add([this](Engine::Component&, const SceneEventArgs& e) { loaded.push_back(e.NewScene); });
        manager.LevelComplete.Add(
            [this](Engine::Component&, const LevelEventArgs& e) { completed.push_back(e.LevelName); });
    }
    std::vector<std::string> respawned;
    std::vector<std::string> loaded;
    std::vector<std::string> completed;
};

// The hero has one life and no respawn, so a single Kill() is already a game over. The seeded
// record must be visible straight after Instance(), with no Step() in between.
TEST_F(LevelManagerTest, TheOnDemandInstanceLoadsAtOnceAndRaisesSceneLoadedNowAndNextFrame) {
    Store(LevelManagerData(std::string("Flag 2"), {"Flag 1", "Flag 2"}, {{"L1", true}}));
    Hero hero = MakeHero({0, 0}, /*lives*/ 1, /*respawn*/ false);
    Step();
    LevelManager* manager = LevelManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Owner().Name(), "LevelManager");
    EXPECT_EQ(manager->activeRespawnPoint, std::optional<std::string>("Flag 2")) << "loaded at once";
    EXPECT_TRUE(manager->IsUnlocked("L1"));
    EXPECT_TRUE(manager->loadOnAwake && manager->saveOnChange && manager->resetOnGameOver);
    EXPECT_EQ(LevelManager::Instance(), manager);
    EXPECT_EQ(ILevelManager::Instance(), manager) << "the character engine reaches the same manager";

    // Initialised at once: the game-over reset is hooked before the first frame.
    Listen(*manager);
    // Kill() comes before any Step() that follows the manager's creation, so the stored record can
    // turn empty only if the reset handler was attached during creation.
    hero.health->Kill();
    EXPECT_EQ(Stored(), LevelManagerData()) << "the game over stored the empty record";

    Step();
    // The first SceneLoaded was raised inside Instance(), before Listen() was attached. The one
    // entry seen here is therefore the second raise, and the three further frames must add
    // nothing.
    EXPECT_EQ(loaded, std::vector<std::string>{""}) << "raised again on its first frame (once)";
    Step(3);
    EXPECT_EQ(loaded.size(), 1u);
}

// Unlocking is idempotent, and locking erases the entry instead of keeping it with a false flag.
// That is why a level that was never mentioned reads the same as a locked one.
TEST_F(LevelManagerTest, UnlockingTwiceGivesOneEntryAndLockingRemovesIt) {
    LevelManager* manager = LevelManager::Instance();
    manager->UnlockLevel("L2");
    manager->UnlockLevel("L2");
    EXPECT_EQ(manager->levelLockData, (std::vector<LevelLockData>{{"L2", true}}));
    EXPECT_EQ(Stored()->levelLockData, (std::vector<LevelLockData>{{"L2", true}})) << "saved on change";
    EXPECT_TRUE(manager->IsUnlocked("L2"));
    manager->LockLevel("L2");
    EXPECT_FALSE(manager->IsUnlocked("L2"));
    EXPECT_TRUE(Stored()->levelLockData.empty());
    EXPECT_FALSE(manager->IsUnlocked("never"));
}

// Follows the lookup order of Respawn(): the identifier passed in, or the active one if none is
// passed, and then the default point when no point matches.
TEST_F(LevelManagerTest, RespawnAtAnUnknownIdGoesToTheDefaultPoint) {
    Hero hero = MakeHero({9, 9});
    Point("Start", {1, 0}, /*default*/ true);
    Point("Flag", {5, 2});
    Step();
    LevelManager* manager = LevelManager::Instance();
    Listen(*manager);

    // "Nowhere" matches no point, so the hero lands on Start at (1, 0). The event carries the
    // identifier of the point really used, not the one asked for.
    manager->Respawn(*hero.character, std::string("Nowhere"));
    EXPECT_EQ(hero.object->GetTransform().Position2D(), Engine::Vec2(1, 0));
    EXPECT_EQ(respawned, std::vector<std::string>{"Start"});
    EXPECT_EQ(manager->activeRespawnPoint, std::nullopt) << "the default point is not activated";

    // Activation does not check that a point with this identifier exists. The following Respawn()
    // uses the active identifier, finds no match and falls back to Start again, yet leaves the
    // active identifier as it was.
    manager->ActivateRespawnPoint("Nowhere");
    manager->Respawn(*hero.character);
    EXPECT_EQ(hero.object->GetTransform().Position2D(), Engine::Vec2(1, 0));
    EXPECT_EQ(manager->activeRespawnPoint, std::optional<std::string>("Nowhere"))
        << "the identifier that matched no point is kept";

    // A respawn at a point found by its identifier also activates it. Flag is thus appended to the
    // enabled list after "Nowhere", while Start, reached twice as the fallback, never enters that
    // list.
    manager->Respawn(*hero.character, std::string("Flag"));
    EXPECT_EQ(hero.object->GetTransform().Position2D(), Engine::Vec2(5, 2));
    EXPECT_EQ(manager->activeRespawnPoint, std::optional<std::string>("Flag"));
    EXPECT_EQ(manager->EnabledRespawnPoints(), (std::vector<std::string>{"Nowhere", "Flag"}));
    EXPECT_EQ(respawned, (std::vector<std::string>{"Start", "Start", "Flag"}));
}

// With neither a matching point nor a default one, the respawn is abandoned: the position stays at
// (3, 4), no event is raised, and the warning names the requested identifier.
TEST_F(LevelManagerTest, RespawnWithoutAnyPointLeavesTheCharacterAndWarns) {
    Hero hero = MakeHero({3, 4});
    Step();
    LevelManager* manager = LevelManager::Instance();
    Listen(*manager);
    manager->Respawn(*hero.character, std::string("Gone"));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Could not find Gone or default respawn point."));
    EXPECT_EQ(hero.object->GetTransform().Position2D(), Engine::Vec2(3, 4));
    EXPECT_TRUE(respawned.empty());
}

TEST_F(LevelManagerTest, ADeathRespawnsAtTheActivePointThroughTheCharacterEngine) {
    Hero hero = MakeHero({0, 0});
    Point("Start", {0, 0}, true);
    RespawnPoint* flag = Point("Flag", {7, 1});
    Step();
    // Activating the point itself must reach the manager and be saved, although the test never
    // asks for the manager directly.
    flag->SetActive();
    // Moved far from both points, so that ending at (7, 1) can only come from a respawn, and from
    // Flag rather than the default at (0, 0).
    hero.object->GetTransform().SetPosition({20, 0, 0});
    hero.health->Kill();
    EXPECT_EQ(hero.object->GetTransform().Position2D(), Engine::Vec2(7, 1));
    EXPECT_EQ(Stored()->activeRespawnPoint, std::optional<std::string>("Flag"));
}

// Activating "A" also enables it, and enabling "B" twice leaves one entry. Since no level was
// unlocked, the record after clearing equals a default one in full.
TEST_F(LevelManagerTest, ClearingForgetsEveryPoint) {
    LevelManager* manager = LevelManager::Instance();
    manager->ActivateRespawnPoint("A");
    manager->EnableRespawnPoint("B");
    manager->EnableRespawnPoint("B");
    EXPECT_EQ(manager->EnabledRespawnPoints(), (std::vector<std::string>{"A", "B"}));
    ILevelManager::Instance()->ClearRespawns();
    EXPECT_EQ(manager->activeRespawnPoint, std::nullopt);
    EXPECT_TRUE(manager->EnabledRespawnPoints().empty());
    EXPECT_EQ(Stored(), LevelManagerData());
}

TEST_F(LevelManagerTest, CompletingALevelUnlocksItAndLoadsTheNextScene) {
    AddScene("Level2", [](Engine::World& w) { w.CreateObject("Level2 marker"); });
    Hero hero = MakeHero();
    std::vector<std::string> exits;
    hero.character->WillExitScene.Add(
        [&](Engine::Component&, const SceneEventArgs& e) { exits.push_back(e.NewScene); });
    // Placed in a batch so that the level name is set before the manager wakes.
    world->BeginBatch();
    auto* manager = Object("Manager")->AddComponent<LevelManager>();
    manager->levelName = "L1";
    world->EndBatch();
    Step();
    Listen(*manager);

    // With no scene to load, completion still raises the event and unlocks the level, but the
    // characters are not told of an exit and the world remains after the next frame.
    manager->LevelCompleted();
    EXPECT_EQ(completed, std::vector<std::string>{"L1"});
    EXPECT_TRUE(manager->IsUnlocked("L1"));
    Step();
    EXPECT_NE(world->Find("Manager"), nullptr) << "no scene to load: the level stays";
    EXPECT_TRUE(exits.empty());

    manager->sceneToLoadOnLevelComplete = "Level2";
    manager->LevelCompleted();
    // The characters hear of the exit during LevelCompleted() itself. The scene change is checked
    // after the next Step(), through an object that the Level2 builder creates.
    EXPECT_EQ(exits, std::vector<std::string>{"Level2"});
    Step();
    EXPECT_NE(world->Find("Level2 marker"), nullptr);
}

TEST_F(LevelManagerTest, ExitTellsTheCharactersAndLoadsTheMenu) {
    AddScene("Menu", [](Engine::World& w) { w.CreateObject("Menu marker"); });
    Hero hero = MakeHero();
    std::vector<std::string> exits;
    hero.character->WillExitScene.Add(
        [&](Engine::Component&, const SceneEventArgs& e) { exits.push_back(e.NewScene); });
    LevelManager* manager = LevelManager::Instance();
    manager->exitMenuScene = "Menu";
    // Given a different value first, so the later comparison shows that Exit() overwrote it with
    // the name of the scene being left.
    ILevelManager::PreviousLevel = "somewhere";
    manager->Exit();
    EXPECT_EQ(exits, std::vector<std::string>{"Menu"});
    EXPECT_EQ(ILevelManager::PreviousLevel, world->ActiveScene().name);
    Step();
    EXPECT_NE(world->Find("Menu marker"), nullptr);

    // Asked for again instead of reusing the old pointer, because the scene has changed since and
    // the former manager may be gone with it.
    manager = LevelManager::Instance();
    manager->exitMenuScene = "No such scene";
    console.Clear();
    manager->Exit();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "LevelManager could not load the scene 'No such scene'"));
}

TEST_F(LevelManagerTest, AResetStoresTheEmptyRecord) {
    LevelManager* manager = LevelManager::Instance();
    manager->ActivateRespawnPoint("A");
    manager->UnlockLevel("L1");
    // A reset writes a default record rather than deleting the key. HasKey() is asserted first, so
    // a missing key ends the test before the record is read.
    Persistable::Reset(*manager);
    ASSERT_TRUE(Engine::Preferences::HasKey(StoreKey())) << "written back, not absent";
    EXPECT_EQ(Stored(), LevelManagerData());
}

// The order on waking matters: the record is loaded first and the points are cleared afterwards.
// Seeded with point "A" and level "L1", the store ends up with no points and "L1" still unlocked.
TEST_F(LevelManagerTest, APlacedManagerWarnsOfUnsupportedFlagsAndClearsPointsWhenAsked) {
    Store(LevelManagerData(std::string("A"), {"A"}, {{"L1", true}}));
    world->BeginBatch();
    auto* manager = Object("Manager")->AddComponent<LevelManager>();
    manager->loadOnAwake = true;
    manager->clearRespawnPointsOnAwake = true;
    // This is the flag outside the supported three, and so the cause of the warning expected after
    // the first frame.
    manager->saveOnDeath = true;
    world->EndBatch();
    EXPECT_EQ(manager->activeRespawnPoint, std::nullopt);
    EXPECT_EQ(Stored(), LevelManagerData(std::nullopt, {}, {{"L1", true}})) << "cleared and saved, locks kept";
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "Level Manager only supports load on awake, reset on game over, and save on change."));

    console.Clear();
    // Added outside a batch, so it wakes at once and the duplicate is reported without a Step().
    Object("Second")->AddComponent<LevelManager>();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "More than one LevelManager found in the scene."));
}

TEST_F(LevelManagerTest, ResetOnGameOverWaitsForTheLoadedCharacter) {
    // The character is switched off until its loader brings it in.
    Hero hero = MakeHero({0, 0}, /*lives*/ 1, /*respawn*/ false);
    // An inactive hero cannot be found by a plain search at start, which leaves the loader as the
    // manager's way to its character.
    hero.object->SetActive(false);
    world->BeginBatch();
    auto* loader = Object("Loader")->AddComponent<CharacterLoader>();
    loader->character = hero.character;
    auto* manager = Object("Manager")->AddComponent<LevelManager>();
    manager->resetOnGameOver = true;
    world->EndBatch();
    Step(2);
    EXPECT_EQ(manager->GetCharacter(), hero.character) << "taken from the loader's event";
    // Puts a record with "L1" into the store first, so the empty record found after the game over
    // is a change and not a leftover.
    manager->UnlockLevel("L1");
    Persistable::Save(*manager);
    hero.health->Kill();
    EXPECT_EQ(Stored(), LevelManagerData()) << "the game over reset it";

    console.Clear();
    world->BeginBatch();
    auto* lonely = Object("Lonely")->AddComponent<LevelManager>();
    lonely->resetOnGameOver = true;
    world->EndBatch();
    // Both sources of a character are removed before the Step() in which the new manager looks for
    // one: the hero is switched off and the loader is deregistered.
    hero.object->SetActive(false);
    CharacterLoader::Deregister(loader);
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "Level Manager screen has saveOnGameOver but it cannot find a Character."));
}

// Asks through the engine's interface and through the kit's class for the same score type. Both
// must yield one object, or points added on one side would be missing on the other.
TEST_F(LevelManagerTest, TheCharacterEngineGetsTheKitsScoreKeepers) {
    IScoreManager* hooked = IScoreManager::GetInstanceForType("hook-coins");
    EXPECT_EQ(hooked, ScoreManager::GetInstanceForType("hook-coins"));
}

}  // namespace
