/*
 * Runs the character loaders in a small world with a fake level manager and checks when a prepared
 * character is respawned, switched on and announced. Prepared makes a character that is switched
 * off, Loader attaches a loader and records its announcements in the fixture, and Step then moves
 * the world on. The fake records respawns, so a test can tell the respawn in the start frame from
 * the later activation. The ids chosen for loading are static and outlive a world, so they are
 * cleared around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/persistence/CharacterLoader.hpp"
#include "character/worldkit/KitServices.hpp"
#include "fakes/FakeInput.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;

namespace {

/// The scene's level manager: puts characters at a respawn point and records the order.
class FakeLevelManager : public Engine::Component, public ILevelManager {
public:
    std::vector<Character*> respawned;
    void ClearRespawns() override {}
    void Respawn(Character& character) override {
        respawned.push_back(&character);
        // Prepared puts its characters at the origin, so x = 2 shows that the respawn took place.
        // The position is set before the character's own Respawn runs.
        character.GetTransform().SetPosition(Engine::Vec3(2, 0, 0));
        character.Respawn();
    }
};

class LoaderTest : public TestSupport::EngineFixture {
protected:
    LoaderTest() {
        CharacterLoader::ClearCharactersToLoad();
        FlatFloor(*world);
        levelManager = world->CreateObject("LevelManager")->AddComponent<FakeLevelManager>();
    }
    ~LoaderTest() override { CharacterLoader::ClearCharactersToLoad(); }

    /// A prepared character, switched off until loaded.
    Character* Prepared(const char* name) {
        PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 0});
        hero.character->Owner().SetName(name);
        hero.character->Owner().SetActive(false);
        return hero.character;
    }

    template <class T> T* Loader(Character* character, const std::string& id, float delay) {
        Engine::SceneObject* o = world->CreateObject("Loader");
        world->BeginBatch();
        T* loader = o->AddComponent<T>();
        loader->character = character;
        loader->characterId = id;
        loader->delay = delay;
        // Notes the name as the event is raised, so the list keeps the order of the announcements.
        loader->CharacterLoaded.Add([this](Engine::Component&, const CharacterEventArgs& e) {
            announced.push_back(e.GetCharacter()->Owner().Name());
        });
        world->EndBatch();
        return loader;
    }

    FakeLevelManager* levelManager = nullptr;
    std::vector<std::string> announced;
};

// Frame 1 only respawns; frame 2 activates and announces. Three further steps leave a single
// announcement, so the loader does its work once.
TEST_F(LoaderTest, ADelayOfZeroActivatesInTheNextFrameNeverTheStartFrame) {
    Character* hero = Prepared("Hero");
    Loader<CharacterLoader>(hero, "", 0);
    Step();  // the loader starts: respawned, not yet on
    EXPECT_EQ(levelManager->respawned, std::vector<Character*>{hero});
    EXPECT_FALSE(hero->Owner().ActiveSelf());
    EXPECT_TRUE(announced.empty());
    Step();
    EXPECT_TRUE(hero->Owner().ActiveSelf());
    EXPECT_EQ(announced, std::vector<std::string>{"Hero"});
    Step(3);
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_NEAR(hero->GetTransform().Position().x, 2, 1e-6f);
}

TEST_F(LoaderTest, ADelayWaitsInScaledTime) {
    Character* hero = Prepared("Hero");
    Loader<CharacterLoader>(hero, "", 0.1f);
    Step(5);  // 0.1 s have passed after the start frame's 0.08 s of waiting
    EXPECT_FALSE(hero->Owner().ActiveSelf());
    // The first five steps were the start frame and four waiting frames of 0.02 s. Two more make
    // 0.12 s, clear of the 0.1 s mark, where the rounding of summed floats could decide the
    // outcome.
    Step(2);
    EXPECT_TRUE(hero->Owner().ActiveSelf());
}

TEST_F(LoaderTest, ALoaderWithAnIdLoadsOnlyWhenItsIdIsChosen) {
    struct Case {
        const char* id;
        std::vector<std::string> chosen;
        // False leaves the list of ids unset and chosen unused. A loader without an id loads even
        // then, while one with the id B does not.
        bool setList;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"", {"A"}, true, true}, {"", {}, false, true},    {"B", {"A"}, true, false},
        {"B", {}, false, false}, {"A", {"A"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        world.reset();
        world = std::make_unique<Engine::World>();
        // Both cases without a list come after ones that chose A and would otherwise inherit that
        // choice.
        CharacterLoader::ClearCharactersToLoad();
        levelManager = world->CreateObject("LevelManager")->AddComponent<FakeLevelManager>();
        if (c.setList) CharacterLoader::ShouldLoadCharacters(c.chosen);
        Character* hero = Prepared("Hero");
        Loader<CharacterLoader>(hero, c.id, 0);
        Step(3);
        EXPECT_EQ(hero->Owner().ActiveSelf(), c.loads);
        EXPECT_EQ(levelManager->respawned.size(), c.loads ? 1u : 0u);
    }
}

// Before a choice is made the optional has no value, which differs from an empty list. Adding A
// twice and B once gives A, B; removing A leaves B, and removing the absent C changes nothing.
TEST_F(LoaderTest, TheChosenIdsAreKeptOnceEach) {
    EXPECT_FALSE(CharacterLoader::CharactersToLoad().has_value());
    CharacterLoader::ShouldLoadCharacter("A");
    CharacterLoader::ShouldLoadCharacter("A");
    CharacterLoader::ShouldLoadCharacter("B");
    EXPECT_EQ(*CharacterLoader::CharactersToLoad(), (std::vector<std::string>{"A", "B"}));
    CharacterLoader::ShouldNotLoadCharacter("A");
    CharacterLoader::ShouldNotLoadCharacter("C");
    EXPECT_EQ(*CharacterLoader::CharactersToLoad(), (std::vector<std::string>{"B"}));
}

// The ids are chosen as C, A but handled as A, C, the order of the map. The delay of 0.04 s is two
// frames, so three steps after the start frame are enough for both. B has an entry but was not
// chosen, so it stays off.
TEST_F(LoaderTest, AMultiLoaderRespawnsThenAnnouncesInItsMapOrder) {
    Character* a = Prepared("A");
    Character* b = Prepared("B");
    Character* c = Prepared("C");
    CharacterLoader::ShouldLoadCharacters({"C", "A"});
    auto* multi = Loader<MultiCharacterLoader>(nullptr, "", 0.04f);
    multi->characters = {{"A", a}, {"B", b}, {"C", c}};
    Step();
    EXPECT_EQ(levelManager->respawned, (std::vector<Character*>{a, c}));
    EXPECT_TRUE(announced.empty());
    Step(3);
    EXPECT_EQ(announced, (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(a->Owner().ActiveSelf());
    EXPECT_FALSE(b->Owner().ActiveSelf());
    EXPECT_TRUE(c->Owner().ActiveSelf());
    EXPECT_TRUE(console.Entries().empty());
}

TEST_F(LoaderTest, AMultiLoaderWarnsAboutWhatItCannotUse) {
    struct Case {
        const char* name;
        std::vector<std::string> chosen;
        bool ownCharacter;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"no ids chosen",
         {},
         false,
         "To use MultiCharacterLoader you must set the characters to load via ShouldLoadCharacter/ShouldLoadCharacters"},
        {"own character set",
         {"A"},
         true,
         "MultiCharacterLoader ignores the Character/CharacterId setting, instead use the 'characters' map."},
        {"no id matches", {"Z"}, false, "No characters were loaded. Check character ids!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        world = std::make_unique<Engine::World>();
        console.Clear();
        CharacterLoader::ClearCharactersToLoad();
        levelManager = world->CreateObject("LevelManager")->AddComponent<FakeLevelManager>();
        // With nothing chosen the call is left out, so the ids stay unset, the state that the
        // first warning is about.
        if (!c.chosen.empty()) CharacterLoader::ShouldLoadCharacters(c.chosen);
        Character* a = Prepared("A");
        auto* multi = Loader<MultiCharacterLoader>(c.ownCharacter ? a : nullptr, "", 0);
        multi->characters = {{"A", a}};
        Step(2);
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, c.warning));
    }
}

// No Step is needed: loaders are found once they are added, in the order of creation, and the
// single lookup gives the earliest. An unknown id gives null, and destroying a loader takes it out
// of the list.
TEST_F(LoaderTest, LoadersAreFoundWhileTheyAreInTheScene) {
    Character* a = Prepared("A");
    Character* b = Prepared("B");
    auto* first = Loader<CharacterLoader>(a, "A", 0);
    auto* second = Loader<CharacterLoader>(b, "B", 0);
    EXPECT_EQ(CharacterLoader::GetCharacterLoader(), first);
    EXPECT_EQ(CharacterLoader::GetCharacterLoaders(), (std::vector<CharacterLoader*>{first, second}));
    EXPECT_EQ(CharacterLoader::GetCharacterLoaderForCharacter(b), second);
    EXPECT_EQ(CharacterLoader::GetCharacterLoaderForCharacters("A"), first);
    EXPECT_EQ(CharacterLoader::GetCharacterLoaderForCharacters("Z"), nullptr);
    world->DestroyImmediate(&first->Owner());
    EXPECT_EQ(CharacterLoader::GetCharacterLoaders(), std::vector<CharacterLoader*>{second});
}

}  // namespace
