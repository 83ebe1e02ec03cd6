/*
 * Exercises Persistable, which keeps a component's data as XML text in Preferences, through two
 * small components: SavedLives, which is also a source of death and game-over events, and
 * SavedNote, which has to find such a source on its character. One group of tests calls Save, Load
 * and Reset directly. The other sets flags, lets the component wake and start, and then raises the
 * scene-exit, death, game-over or loader event. The flags must be set before waking and the events
 * raised after a Step, because the component hooks itself up at start. Preferences are shared by
 * the whole process, so tests that loop over cases clear their keys themselves.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "character/core/Character.hpp"
#include "character/persistence/Persistable.hpp"
#include "character/persistence/PersistableLinks.hpp"
#include "character/persistence/PersistableTypes.hpp"
#include "engine/Application.hpp"
#include "engine/Preferences.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "fakes/CharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using Engine::ConsoleLevel;
using Engine::Preferences;

namespace {

// The key is a fixed prefix followed by Identifier(): "CharacterHealth.Lives" ends up here, and
// "Note" under "SK.Persistent.Note".
const char* const kLivesKey = "SK.Persistent.CharacterHealth.Lives";

/// Lives and health kept as a two-integer list, as the character's health keeps them; it is its
/// own health, with the death and game-over events.
class SavedLives : public Persistable, public ICharacterHealthEvents {
public:
    // The starting 3 and 7 differ from the 5 and 10 of ResetSaveData, so a test can tell an
    // untouched component from a reset one.
    int lives = 3;
    int health = 7;
    Character* character = nullptr;
    std::string identifier = "CharacterHealth.Lives";
    std::vector<std::string> calls;  // "apply" and "reset", in order
    HandlerList<DamageInfoEventArgs> Died;
    HandlerList<DamageInfoEventArgs> GameOver;

    Character* GetCharacter() override { return character; }
    std::any SaveData() override { return std::vector<int>{lives, health}; }
    std::string Identifier() override { return identifier; }
    // The cast throws if the data is not a vector of int, and at() throws if the list is too
    // short. The call is recorded only after both values are in.
    void ApplySaveData(const std::any& data) override {
        const auto& v = std::any_cast<const std::vector<int>&>(data);
        lives = v.at(0);
        health = v.at(1);
        calls.push_back("apply");
    }
    // Has to name the type that SaveData returns and ApplySaveData casts to, since stored text is
    // read back as this type.
    std::type_index SavedObjectType() override { return typeid(std::vector<int>); }
    void ResetSaveData() override {
        lives = 5;
        health = 10;
        calls.push_back("reset");
    }
    HandlerList<DamageInfoEventArgs>& DiedHandlers() override { return Died; }
    HandlerList<DamageInfoEventArgs>& GameOverHandlers() override { return GameOver; }
};

struct Opaque {};

/// A saved text that is not a health; its data can be made unwritable.
class SavedNote : public Persistable {
public:
    std::string note = "start";
    Character* character = nullptr;
    bool handOutData = false;  // SaveData hands out `data` instead of the note
    // Put here by a test to hand out something that cannot be written, such as an Opaque or an
    // empty any.
    std::any data;
    int resets = 0;

    Character* GetCharacter() override { return character; }
    std::any SaveData() override { return handOutData ? data : std::any(note); }
    std::string Identifier() override { return "Note"; }
    void ApplySaveData(const std::any& d) override { note = std::any_cast<std::string>(d); }
    std::type_index SavedObjectType() override { return typeid(std::string); }
    void ResetSaveData() override {
        note = "start";
        ++resets;
    }
};

class FakeLoader : public Engine::Component, public ICharacterLoaderEvents {
public:
    Character* character = nullptr;
    HandlerList<CharacterEventArgs> CharacterLoaded;
    Character* LoadedCharacter() const override { return character; }
    HandlerList<CharacterEventArgs>& CharacterLoadedHandlers() override { return CharacterLoaded; }
    // Raises the event by hand with the loader as sender, so a test decides the moment at which
    // the character counts as loaded.
    void Announce() { CharacterLoaded.Raise(*this, CharacterEventArgs(character)); }
};

class PersistableTest : public TestSupport::EngineFixture {
protected:
    PersistableTest() {
        // Points the preferences at the test's temporary directory, so that Save and Reload work
        // on a file of its own; the destructor takes the path back.
        Engine::Application::SetPersistentDataPath(TempDir());
        hero = CharacterTests::CharacterRig::Make(*world, {0, 0}).character;
    }
    ~PersistableTest() override { Engine::Application::SetPersistentDataPath({}); }

    /// Adds a component with its flags set before it wakes.
    template <class T> T* Add(Engine::SceneObject& object, const std::function<void(T&)>& setUp) {
        // AddComponent inside a batch does not wake the component yet; EndBatch does. That is why
        // setUp can still set loadOnAwake and have it obeyed.
        world->BeginBatch();
        T* p = object.AddComponent<T>();
        setUp(*p);
        world->EndBatch();
        return p;
    }
    SavedLives* AddLives(const std::function<void(SavedLives&)>& setUp) {
        return Add<SavedLives>(hero->Owner(), [&](SavedLives& p) {
            // The character is set before the caller's setUp runs, so a test may still replace it
            // there.
            p.character = hero;
            setUp(p);
        });
    }
    /// Destroys a component (at the end of a frame, as the world does).
    void Remove(Engine::Component* component) {
        world->Destroy(component);
        // Destroy only marks the component; the step carries it out and lets it unhook itself. The
        // pointer must not be used afterwards.
        Step();
    }
    void ExitScene() { hero->WillExitScene.Raise(*hero, SceneEventArgs("Level1", "Level2")); }
    // Keeps the order in which the warnings were logged, since the tests compare the whole list.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& e : console.Entries())
            if (e.level == ConsoleLevel::Warning) out.push_back(e.text);
        return out;
    }

    Character* hero = nullptr;
};

TEST_F(PersistableTest, LivesAreStoredAsTheXmlOfAnIntegerList) {
    SavedLives* saved = AddLives([](SavedLives&) {});
    saved->lives = 3;
    saved->health = 7;
    Persistable::Save(*saved);

    // Opened as binary so that line endings are not translated; the comparison is byte for byte,
    // header and indentation included.
    std::ifstream golden(std::filesystem::path(PIXELRUN_TEST_SOURCE_DIR) / "character/data/PersistableLives.xml",
                         std::ios::binary);
    ASSERT_TRUE(golden) << "golden file";
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(Preferences::GetString(kLivesKey), expected.str());

    // It is in the store's file once the store is written, and reads back in a new run.
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    // Wiped after the reload so that the 3 and 7 checked below can only have come from the file.
    saved->lives = 0;
    saved->health = 0;
    Persistable::Load(*saved);
    EXPECT_EQ(saved->lives, 3);
    EXPECT_EQ(saved->health, 7);
}

TEST_F(PersistableTest, LoadAppliesWhatIsStoredResetsWhenNothingIsAndKeepsTheStateOnUnreadableText) {
    struct Case {
        const char* name;
        const char* stored;  // null: no key
        std::vector<std::string> calls;
        int lives, health;
        bool error;
    };
    const std::vector<Case> cases = {
        {"nothing stored", nullptr, {"reset"}, 5, 10, false},
        {"an empty value", "", {"reset"}, 5, 10, false},
        {"a stored list", "<ArrayOfInt><int>2</int><int>4</int></ArrayOfInt>", {"apply"}, 2, 4, false},
        {"text that is no XML", "lives: 2", {}, 1, 1, true},
        {"a list of another type", "<ArrayOfString><string>2</string></ArrayOfString>", {}, 1, 1, true},
        {"a word for a number", "<ArrayOfInt><int>two</int></ArrayOfInt>", {}, 1, 1, true},
    };
    for (const Case& c : cases) {
        console.Clear();
        SavedLives* saved = AddLives([](SavedLives&) {});
        // 1 and 1 match neither a reset (5, 10) nor the stored list (2, 4), so they show that a
        // failed load left the component alone.
        saved->lives = 1;
        saved->health = 1;
        Preferences::DeleteKey(kLivesKey);
        // A null leaves the key absent while "" stores an empty value. Both end in a reset,
        // without an error in the console.
        if (c.stored) Preferences::SetString(kLivesKey, c.stored);
        Persistable::Load(*saved);
        EXPECT_EQ(saved->calls, c.calls) << c.name;
        EXPECT_EQ(saved->lives, c.lives) << c.name;
        EXPECT_EQ(saved->health, c.health) << c.name;
        EXPECT_EQ(console.Contains(ConsoleLevel::Error, "Saved data for Character ("), c.error) << c.name;
        // The hero is shared by all cases, so each one takes its component off again.
        Remove(saved);
    }
}

TEST_F(PersistableTest, ResetDeletesTheKeySoTheNextLoadResetsToo) {
    SavedLives* saved = AddLives([](SavedLives&) {});
    Persistable::Save(*saved);
    ASSERT_TRUE(Preferences::HasKey(kLivesKey));
    saved->lives = 1;
    Persistable::Reset(*saved);
    EXPECT_FALSE(Preferences::HasKey(kLivesKey));
    // The key is gone, so this load finds nothing and resets a second time; hence two "reset"
    // entries and no "apply".
    Persistable::Load(*saved);
    EXPECT_EQ(saved->calls, (std::vector<std::string>{"reset", "reset"}));
    EXPECT_EQ(saved->lives, 5);
}

TEST_F(PersistableTest, DataThatCannotBeWrittenIsReportedAndStoresNothing) {
    struct Case {
        const char* name;
        std::any data;
        const char* error;
    };
    // The three cases fail for different reasons: Opaque has no XML form, an empty any has no type
    // to write, and the byte 0xff never occurs in UTF-8.
    const std::vector<Case> cases = {
        {"a type without XML form", Opaque{}, "Save data for Notes ("},
        {"no data at all", std::any(), "Save data for Notes ("},
        {"text that is no UTF-8", std::string("bad \xff byte"), "Save data for Notes ("},
    };
    for (const Case& c : cases) {
        console.Clear();
        SavedNote* note = Add<SavedNote>(*world->CreateObject("Notes"), [&](SavedNote& p) {
            p.handOutData = true;
            p.data = c.data;
        });
        Persistable::Save(*note);
        EXPECT_FALSE(Preferences::HasKey("SK.Persistent.Note")) << c.name;
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, c.error)) << c.name;
        // Destroyed at once rather than at the end of a frame, so the next case starts without
        // this object.
        world->DestroyImmediate(&note->Owner());
    }
    SavedNote* note = Add<SavedNote>(*world->CreateObject("Notes"), [](SavedNote&) {});
    console.Clear();
    note->handOutData = true;
    note->data = Opaque{};
    Persistable::Save(*note);
    // Exactly one entry: a failed save logs its error once and nothing besides. The text names the
    // object first and then the component's type.
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].text, "Save data for Notes (" + note->TypeName() + ") is not serializable.");
}

TEST_F(PersistableTest, SceneExitDeathAndGameOverSaveAndResetAsTheFlagsSay) {
    enum class Moment { SceneExit, Death, GameOver };
    struct Case {
        const char* name;
        std::function<void(Persistable&)> flags;
        Moment moment;
        // False where a reset took place as well, because resetting deletes the key. Saving and
        // resetting on the same death therefore ends with no key.
        bool stored;  // the key holds the data afterwards
        bool reset;   // the component went back to its starting state
    };
    const std::vector<Case> cases = {
        {"save on scene exit", [](Persistable& p) { p.saveOnSceneExit = true; }, Moment::SceneExit, true, false},
        {"reset on scene exit", [](Persistable& p) { p.resetOnSceneExit = true; }, Moment::SceneExit, false, true},
        {"save on death", [](Persistable& p) { p.saveOnDeath = true; }, Moment::Death, true, false},
        {"save and reset on death",
         [](Persistable& p) {
             p.saveOnDeath = true;
             p.resetOnDeath = true;
         },
         Moment::Death, false, true},
        {"save on game over", [](Persistable& p) { p.saveOnGameOver = true; }, Moment::GameOver, true, false},
        {"reset on game over", [](Persistable& p) { p.resetOnGameOver = true; }, Moment::GameOver, false, true},
        {"save on death ignores a game over", [](Persistable& p) { p.saveOnDeath = true; }, Moment::GameOver, false,
         false},
        {"save on game over ignores a scene exit", [](Persistable& p) { p.saveOnGameOver = true; }, Moment::SceneExit,
         false, false},
    };
    // Each case runs twice: once with the flags on SavedLives, which raises the events itself, and
    // once on a SavedNote that has to find SavedLives through its character.
    for (const bool ownHealth : {true, false}) {
        for (const Case& c : cases) {
            const std::string name =
                std::string(c.name) + (ownHealth ? " (its own health)" : " (the character's health)");
            Preferences::DeleteAll();
            // The health that raises the events: the persistable itself, or the character's.
            SavedLives* health = AddLives([&](SavedLives& p) {
                // In the second round this component only supplies the events; its flags stay off
                // so that it stores nothing itself.
                if (ownHealth) c.flags(p);
            });
            Persistable* watched = health;
            if (!ownHealth) {
                Engine::SceneObject* child = world->CreateObject("Notes");
                child->GetTransform().SetParent(&hero->Owner().GetTransform());
                watched = Add<SavedNote>(*child, [&](SavedNote& p) {
                    p.character = hero;
                    p.note = "changed";
                    c.flags(p);
                });
            }
            // The hooks are made at start, so without this step the events below would reach
            // nobody.
            Step();
            const DamageInfoEventArgs args;
            if (c.moment == Moment::SceneExit) ExitScene();
            if (c.moment == Moment::Death) health->Died.Raise(*health, args);
            if (c.moment == Moment::GameOver) health->GameOver.Raise(*health, args);

            // Built from the watched component, since the two rounds store under different
            // identifiers.
            const std::string key = Persistable::PreferenceKey(watched->Identifier());
            EXPECT_EQ(Preferences::HasKey(key), c.stored) << name;
            if (ownHealth)
                EXPECT_EQ(health->calls, c.reset ? std::vector<std::string>{"reset"} : std::vector<std::string>{})
                    << name;
            else EXPECT_EQ(static_cast<SavedNote*>(watched)->resets, c.reset ? 1 : 0) << name;
            // Only the note has an object of its own to destroy. In the other round the owner is
            // the hero, which later cases still need. The note goes first, while the health it
            // listens to still exists.
            if (!ownHealth) world->DestroyImmediate(&watched->Owner());
            Remove(health);
        }
    }
}

TEST_F(PersistableTest, MissingCharacterOrHealthIsReportedAtStartAndLeavesTheHookOut) {
    struct Case {
        const char* name;
        bool withCharacter;
        std::function<void(Persistable&)> flags;
        // Compared as a complete list in order, so an empty one demands silence. Saving on death
        // without a character gives two warnings, one for the character and one for its health.
        std::vector<std::string> warnings;  // "{N}" stands for the object's name, "{T}" for its type
    };
    const std::vector<Case> cases = {
        {"save on scene exit, no character",
         false,
         [](Persistable& p) { p.saveOnSceneExit = true; },
         {"Can't save {N} ({T}) on scene exit as no character could be found."}},
        {"reset on scene exit, no character",
         false,
         [](Persistable& p) { p.resetOnSceneExit = true; },
         {"Can't reset {N} on scene exit as no character could be found."}},
        {"load on character load, no character", false, [](Persistable& p) { p.loadOnCharacterLoad = true; }, {}},
        {"save on death, no character",
         false,
         [](Persistable& p) { p.saveOnDeath = true; },
         {"Couldn't find a character", "Can't save {N} on death as no character health could be found."}},
        {"save on game over, no health",
         true,
         [](Persistable& p) { p.saveOnGameOver = true; },
         {"Can't save {N} on game over as no character health could be found."}},
        {"reset on game over, no health",
         true,
         [](Persistable& p) { p.resetOnGameOver = true; },
         {"Can't reset {N} on game over as no character health could be found."}},
        {"reset on death alone, no health", true, [](Persistable& p) { p.resetOnDeath = true; }, {}},
    };
    for (const Case& c : cases) {
        console.Clear();
        Preferences::DeleteAll();
        SavedNote* note = Add<SavedNote>(*world->CreateObject("Notes"), [&](SavedNote& p) {
            if (c.withCharacter) p.character = hero;
            c.flags(p);
        });
        Step();
        std::vector<std::string> expected;
        // Taken by value because the placeholders are replaced in the copy. Each is replaced once,
        // so "Can't save {N} ({T})" becomes "Can't save Notes (" followed by the type name and
        // ")".
        for (std::string w : c.warnings) {
            if (auto at = w.find("{N}"); at != std::string::npos) w.replace(at, 3, "Notes");
            if (auto at = w.find("{T}"); at != std::string::npos) w.replace(at, 3, note->TypeName());
            expected.push_back(w);
        }
        EXPECT_EQ(Warnings(), expected) << c.name;
        // Without a character there is no hook for the hero's event to reach, and the cases that
        // do have one set no scene-exit flag. Either way no key may appear.
        ExitScene();
        EXPECT_FALSE(Preferences::HasKey("SK.Persistent.Note")) << c.name << ": nothing is saved on scene exit";
        world->DestroyImmediate(&note->Owner());
    }
}

TEST_F(PersistableTest, TheHealthOfACharacterStillSwitchedOffIsWatched) {
    // Characters wait switched off for their loader; a saved component elsewhere still finds
    // the health on them when it starts.
    SavedLives* health = AddLives([](SavedLives&) {});
    // Switched off only after the health has been added, and before the note starts and looks for
    // it.
    hero->Owner().SetActive(false);
    SavedNote* note = Add<SavedNote>(*world->CreateObject("Notes"), [&](SavedNote& p) {
        p.character = hero;
        p.note = "kept";
        p.saveOnDeath = true;
    });
    Step();
    EXPECT_TRUE(Warnings().empty());
    health->Died.Raise(*health, DamageInfoEventArgs());
    EXPECT_TRUE(Preferences::HasKey("SK.Persistent.Note"));
    // Changed after the save, so that getting "kept" back proves the stored text was used and not
    // the field's old value.
    note->note = "other";
    Persistable::Load(*note);
    EXPECT_EQ(note->note, "kept");
}

TEST_F(PersistableTest, LoadsOnWakeOnStartAndWhenTheLoaderBringsTheCharacterIn) {
    auto* loader = world->CreateObject("Loader")->AddComponent<FakeLoader>();
    loader->character = hero;
    struct Case {
        const char* name;
        std::function<void(Persistable&)> flags;
        // Running totals, not loads per stage: with all three flags set they read 1, 2 and 3.
        int afterWake, afterStart, afterLoad;  // loads seen by then
    };
    const std::vector<Case> cases = {
        {"on wake", [](Persistable& p) { p.loadOnAwake = true; }, 1, 1, 1},
        {"on start", [](Persistable& p) { p.loadOnStart = true; }, 0, 1, 1},
        {"on character load", [](Persistable& p) { p.loadOnCharacterLoad = true; }, 0, 0, 1},
        {"every time",
         [](Persistable& p) {
             p.loadOnAwake = true;
             p.loadOnStart = true;
             p.loadOnCharacterLoad = true;
         },
         1, 2, 3},
    };
    // With a value stored, each load leads to one "apply", so the length of calls is the number of
    // loads.
    Preferences::SetString(kLivesKey, "<ArrayOfInt><int>1</int><int>2</int></ArrayOfInt>");
    for (const Case& c : cases) {
        SavedLives* saved = AddLives(c.flags);
        // Waking happened inside AddLives when its batch ended; starting waits for the Step below.
        EXPECT_EQ(saved->calls.size(), static_cast<size_t>(c.afterWake)) << c.name;
        Step();
        EXPECT_EQ(saved->calls.size(), static_cast<size_t>(c.afterStart)) << c.name;
        // The loader is looked up only when the flag asks for it; the other components keep a null
        // pointer.
        EXPECT_EQ(saved->Loader() != nullptr, saved->loadOnCharacterLoad) << c.name;
        loader->Announce();
        EXPECT_EQ(saved->calls.size(), static_cast<size_t>(c.afterLoad)) << c.name;
        EXPECT_EQ(saved->lives, c.afterLoad > 0 ? 1 : 3) << c.name;

        // Cleared after the hook was made: the handler may still be called, but it must not load
        // any more.
        saved->loadOnCharacterLoad = false;
        loader->Announce();
        EXPECT_EQ(saved->calls.size(), static_cast<size_t>(c.afterLoad))
            << c.name << ": the flag is read when the loader announces";
        Remove(saved);
    }
}

TEST_F(PersistableTest, AComponentDestroyedBeforeItsCharacterIsNoLongerCalled) {
    SavedLives* saved = AddLives([](SavedLives& p) {
        p.saveOnSceneExit = true;
        p.saveOnDeath = true;
    });
    Step();
    // One handler from this component, and none after it is removed. A handler left behind would
    // be called with a destroyed component when the scene exits.
    EXPECT_EQ(hero->WillExitScene.Count(), 1u);
    Remove(saved);
    EXPECT_EQ(hero->WillExitScene.Count(), 0u);
    ExitScene();
    EXPECT_FALSE(Preferences::HasKey(kLivesKey));
}

TEST_F(PersistableTest, ARegisteredSubclassCarriesEveryFlagInOrder) {
    // Only the type is registered here, none of SavedNote's own members, so AllFields must return
    // exactly the flags that AddPersistableFields adds.
    auto type = Engine::TypeRegistry::Component<SavedNote>("SavedNote");
    AddPersistableFields(type);
    // The order is part of the check: loading, saving and then resetting flags.
    const std::vector<std::string> expected = {
        "loadOnAwake",    "loadOnStart",     "loadOnCharacterLoad", "saveOnChange",    "saveOnDeath",
        "saveOnGameOver", "saveOnSceneExit", "resetOnDeath",        "resetOnGameOver", "resetOnSceneExit"};
    std::vector<std::string> names;
    for (const Engine::FieldInfo* f : Engine::TypeRegistry::Find<SavedNote>()->AllFields()) names.push_back(f->name);
    EXPECT_EQ(names, expected);
    SavedNote* note = Add<SavedNote>(*world->CreateObject("Notes"), [](SavedNote&) {});
    // Sets the flag by its registered name from JSON text, which shows that the entry is bound to
    // the real member and not just listed.
    Engine::FieldAccess::SetJson(*note, "resetOnSceneExit", "true");
    EXPECT_TRUE(note->resetOnSceneExit);
}

TEST_F(PersistableTest, LoadedIsRaisedWithTheComponentAsSender) {
    SavedLives* saved = AddLives([](SavedLives&) {});
    // Raising without handlers has to be harmless, and must not be made up for later: only the
    // second call is recorded.
    saved->OnLoaded();  // nobody listens yet
    std::vector<Engine::Component*> senders;
    saved->Loaded.Add([&](Engine::Component& sender, const EventArgs&) { senders.push_back(&sender); });
    saved->OnLoaded();
    EXPECT_EQ(senders, std::vector<Engine::Component*>{saved});
}

}  // namespace
