/*
 * Checks how objects in a scene are remembered between visits: the manager keeps a table of
 * records by guid, loads it from the preferences and writes it back on a save. The tests seed the
 * stored text before the first call to Instance(), wake objects that ask for their record, and
 * then look at the objects, at the table in memory and at the stored text separately. Those last
 * two may differ, since changes stay in memory until a save, a hero's death or a scene exit. Small
 * receiver and door components record what they are told.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "character/core/Platform.hpp"
#include "character/persistence/XmlSerializer.hpp"
#include "engine/Messages.hpp"
#include "kit/persistence/IDoor.hpp"
#include "kit/persistence/PersistableObject.hpp"
#include "kit/persistence/PersistableObjectManager.hpp"

using namespace Stridekit;
using KitTests::Hero;

namespace {

/// Takes the remembered state by message.
class StateReceiver : public Engine::Component {
public:
    // Keeps every call in order, so a test can tell one delivery from several and not just see the
    // last value.
    std::vector<bool> received;
    void SetPersistenceState(bool state) { received.push_back(state); }
};

// Stands in for a door and logs the forced calls, so a test sees which one was made and that it
// was made once.
class FakeDoor : public Engine::Component, public IDoor {
public:
    std::vector<std::string> calls;
    void ForceOpen() override { calls.push_back("open"); }
    void ForceClosed() override { calls.push_back("closed"); }
};

class PersistenceTest : public KitTests::KitFixture {
protected:
    PersistenceTest() {
        // The fixture is constructed anew for each test, while the message table outlives it. The
        // function-local static makes the registration run once per process.
        static const bool registered = [] {
            Engine::Messages::Register<StateReceiver>("SetPersistenceState", &StateReceiver::SetPersistenceState);
            return true;
        }();
        (void)registered;
    }

    // Returns the raw text, so a test can tell an emptied store from a stored table; the parsed
    // form below is for tests that expect a table to be there.
    static std::string Stored() {
        return Engine::Preferences::GetString(PersistableObjectManager::UniqueDataIdentifier);
    }
    // The cast throws if the serializer yields another type, so call it only after a save has
    // written a table.
    static std::vector<PersistableObjectData> StoredRecords() {
        return std::any_cast<std::vector<PersistableObjectData>>(
            XmlSerializer::Deserialize(typeid(std::vector<PersistableObjectData>), Stored()));
    }
    // Has to run before the first use of the manager, which reads the text when it is created.
    static void Store(const std::vector<PersistableObjectData>& records) {
        Engine::Preferences::SetString(PersistableObjectManager::UniqueDataIdentifier,
                                       XmlSerializer::Serialize(records));
    }

    /// A remembered object, its persistence set up before it wakes.
    template <class Extra = Engine::Component>
    Engine::SceneObject* Remembered(const std::string& guid, PersistableObjectType kind, bool defaultDisabled = false) {
        Engine::SceneObject* o = Object("Thing " + guid);
        world->BeginBatch();
        // Engine::Component itself serves as the mark for "no extra component". The extra is added
        // ahead of the PersistableObject, so that a receiver, platform or door is already present
        // when the remembered state is applied.
        if constexpr (!std::is_same_v<Extra, Engine::Component>) o->AddComponent<Extra>();
        auto* p = o->AddComponent<PersistableObject>();
        p->guid = guid;
        p->implementation = kind;
        p->defaultStateIsDisabled = defaultDisabled;
        world->EndBatch();
        return o;
    }
};

// Asking for an unknown guid creates its record from the default: "placed" becomes an enabled
// record and "hidden" a disabled one, and the objects follow at once. Asking alone does not write
// to the preferences.
TEST_F(PersistenceTest, AnUnknownGuidGetsItsDefaultRecordInMemoryOnly) {
    MakeHero();
    for (bool defaultDisabled : {false, true}) {
        const std::string guid = defaultDisabled ? "hidden" : "placed";
        Engine::SceneObject* o = Remembered(guid, PersistableObjectType::ACTIVATE_DEACTIVATE, defaultDisabled);
        EXPECT_EQ(o->ActiveSelf(), !defaultDisabled) << guid;
        const PersistableObjectData& record = PersistableObjectManager::Instance()->GetState(guid, defaultDisabled);
        EXPECT_EQ(record, PersistableObjectData(guid, !defaultDisabled, "")) << guid;
    }
    EXPECT_EQ(Stored(), "") << "nothing is written before the next save";
    PersistableObjectManager::Instance()->Save();
    EXPECT_EQ(StoredRecords().size(), 2u) << "records made by asking are written with the table";
}

TEST_F(PersistenceTest, ADeathAndLeavingTheSceneStoreTheTable) {
    Hero hero = MakeHero();
    Step();
    auto* manager = PersistableObjectManager::Instance();
    // Changes the table in memory only; the checks that follow look for the events that carry it
    // to the store.
    manager->SetState("door", false, "jammed");
    EXPECT_EQ(Stored(), "") << "saveOnChange is off";

    hero.health->Kill();
    EXPECT_EQ(StoredRecords(), (std::vector<PersistableObjectData>{{"door", false, "jammed"}}));

    manager->SetState("door", true, "");
    manager->SetState("chest", false, "");
    // Raises the exit notice without loading another scene, which is enough to trigger the save.
    hero.character->AboutToExitScene("Next");
    // The chest was set after the door but is stored before it, so the stored order is not the
    // order of insertion. The door appears once, with its new values.
    EXPECT_EQ(StoredRecords(), (std::vector<PersistableObjectData>{{"chest", false, ""}, {"door", true, ""}}))
        << "the whole table, with the record overwritten in place";
}

TEST_F(PersistenceTest, AGameOverStoresNoTableWhileMemoryKeepsItsValues) {
    // With a single life, one Kill() causes both the death and the game over, and their order
    // decides what is left in the store.
    Hero hero = MakeHero({0, 0}, /*lives*/ 1);
    Step();
    auto* manager = PersistableObjectManager::Instance();
    manager->SetState("gem", false, "taken");
    hero.health->Kill();  // the last life: the death saves, the game over then clears the store
    EXPECT_EQ(Stored(), "");
    EXPECT_TRUE(Engine::Preferences::HasKey(PersistableObjectManager::UniqueDataIdentifier))
        << "the empty text is stored, not the key removed";
    // The game over touches the store, not the manager's table. This is why the next Save() brings
    // the gem back into the preferences.
    EXPECT_EQ(manager->GetState("gem", false), PersistableObjectData("gem", false, "taken"));
    manager->Save();
    EXPECT_EQ(StoredRecords(), (std::vector<PersistableObjectData>{{"gem", false, "taken"}}))
        << "a later save writes the table in memory again";
}

TEST_F(PersistenceTest, ProcessStateAppliesTheRememberedStateByKind) {
    MakeHero();
    // One enabled and one disabled record serve all kinds below; the same guid may be used by
    // several objects, each of which applies it in its own way.
    Store({{"on", true, ""}, {"off", false, ""}});
    using K = PersistableObjectType;

    // Activation, either way.
    EXPECT_TRUE(Remembered("on", K::ACTIVATE_DEACTIVATE)->ActiveSelf());
    EXPECT_FALSE(Remembered("off", K::ACTIVATE_DEACTIVATE)->ActiveSelf());

    // Destruction only for false.
    Engine::Handle<Engine::SceneObject> kept(Remembered("on", K::DESTROY));
    // A handle is used because the object will be destroyed: Get() then yields null, where a raw
    // pointer would dangle.
    Engine::Handle<Engine::SceneObject> gone(Remembered("off", K::DESTROY));
    // Destruction is checked after a frame rather than directly after the call.
    Step();
    EXPECT_TRUE(kept.Get());
    EXPECT_FALSE(gone.Get());

    // A message, which needs a receiver.
    for (const char* guid : {"on", "off"}) {
        Engine::SceneObject* o = Remembered<StateReceiver>(guid, K::SEND_MESSAGE);
        // The message arrives while the object wakes, so the list is already filled without a
        // Step(). "on" must deliver one true and "off" one false.
        EXPECT_EQ(o->GetComponent<StateReceiver>()->received, std::vector<bool>{std::string(guid) == "on"}) << guid;
    }
    console.Clear();
    // The same kind without a receiver component: the message is reported as an error rather than
    // silently dropped.
    Remembered("on", K::SEND_MESSAGE);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "SendMessage SetPersistenceState has no receiver!"));

    // Platforms and doors, told without a character.
    Engine::SceneObject* platformOff = Remembered<Platform>("off", K::PLATFORM);
    Platform* platform = platformOff->GetComponent<Platform>();
    EXPECT_FALSE(platform->Activated());
    platform->SetActivated(false);
    Engine::SceneObject* platformOn = Remembered<Platform>("on", K::PLATFORM);
    EXPECT_TRUE(platformOn->GetComponent<Platform>()->Activated());
    EXPECT_EQ(Remembered<FakeDoor>("on", K::DOOR)->GetComponent<FakeDoor>()->calls, std::vector<std::string>{"open"});
    EXPECT_EQ(Remembered<FakeDoor>("off", K::DOOR)->GetComponent<FakeDoor>()->calls,
              std::vector<std::string>{"closed"});

    console.Clear();
    // A kind whose component is missing produces a warning and leaves the object active, even
    // though the remembered state is false. It does not fall back to deactivating the object.
    Engine::SceneObject* noPlatform = Remembered("off", K::PLATFORM);
    Engine::SceneObject* noDoor = Remembered("off", K::DOOR);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "Persistence type set to PLATFORM but no Platform component was found"));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "Persistence type set to DOOR but no Door component was found"));
    EXPECT_TRUE(noPlatform->ActiveSelf() && noDoor->ActiveSelf()) << "nothing else changes";
}

// Runs the other direction, from the platform to the table. Both calls pass no character, and the
// last one decides. An unknown guid would have yielded an enabled record here, so the false value
// must have come from the platform.
TEST_F(PersistenceTest, AStateSetByAPlatformIsRemembered) {
    MakeHero();
    Engine::SceneObject* o = Remembered<Platform>("lift", PersistableObjectType::PLATFORM);
    Platform* platform = o->GetComponent<Platform>();
    platform->Activate(nullptr);
    platform->Deactivate(nullptr);
    EXPECT_EQ(PersistableObjectManager::Instance()->GetState("lift", false), PersistableObjectData("lift", false, ""));
}

TEST_F(PersistenceTest, AskingForTheInstanceMakesOneThatLoadsAtOnce) {
    Store({{"bridge", false, "burnt"}});
    // Without a character in the scene the manager would log a warning on creation, and the check
    // for an empty console at the end would fail.
    MakeHero();
    console.Clear();
    PersistableObjectManager* manager = PersistableObjectManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Owner().Name(), "PersistableObjectManager");
    // Checked straight after the call, with no frame in between: whoever asks for the instance may
    // use the loaded table at once.
    EXPECT_TRUE(manager->Initialised());
    EXPECT_EQ(manager->GetState("bridge", false), PersistableObjectData("bridge", false, "burnt"));
    EXPECT_EQ(PersistableObjectManager::Instance(), manager) << "one per scene";
    EXPECT_TRUE(console.Entries().empty());
}

TEST_F(PersistenceTest, ASecondManagerPlacedInTheSceneTakesOver) {
    MakeHero();
    PersistableObjectManager* first = PersistableObjectManager::Instance();
    // Added outside a batch, so it wakes immediately. The duplicate is reported as an error, yet
    // the newcomer becomes the instance; pointers fetched earlier still refer to the first
    // manager.
    auto* second = Object("Placed")->AddComponent<PersistableObjectManager>();
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Error, "More than one PersistableObjectManager found in the scene."));
    EXPECT_EQ(PersistableObjectManager::Instance(), second);
    EXPECT_NE(first, second);
}

TEST_F(PersistenceTest, SaveOnChangeWritesEverySetState) {
    MakeHero();
    auto* manager = Object("Placed")->AddComponent<PersistableObjectManager>();
    // Set after the manager woke and still effective, since the flag is consulted when SetState()
    // is called. No death, exit or explicit save is involved in the write below.
    manager->saveOnChange = true;
    manager->SetState("lever", true, "down");
    EXPECT_EQ(StoredRecords(), (std::vector<PersistableObjectData>{{"lever", true, "down"}}));
}

// No hero is made here, so there is nobody whose death or exit could trigger a save. The manager
// warns but keeps working, and an explicit Save() still writes the table.
TEST_F(PersistenceTest, ASceneWithoutCharacterOrLoaderIsReportedAndTheManagerCarriesOn) {
    PersistableObjectManager* manager = PersistableObjectManager::Instance();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "PersistableObjectManager couldn't find a Character or CharacterLoader."));
    manager->SetState("a", true, "");
    manager->Save();
    EXPECT_EQ(StoredRecords().size(), 1u);
}

TEST_F(PersistenceTest, AStoredTextThatCannotBeReadCountsAsNoTable) {
    MakeHero();
    // The text breaks off inside a tag, so parsing it fails. The manager must turn that into a
    // warning and an empty table instead of letting the failure escape.
    Engine::Preferences::SetString(PersistableObjectManager::UniqueDataIdentifier, "<ArrayOfPersistableObjectData><");
    PersistableObjectManager* manager = PersistableObjectManager::Instance();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "PersistableObjectManager could not read"));
    EXPECT_TRUE(manager->GetSaveData().empty());
    manager->SetState("a", false, "");
    manager->Save();
    EXPECT_EQ(StoredRecords(), (std::vector<PersistableObjectData>{{"a", false, ""}})) << "the next save replaces it";
}

// The components are built without a world, so the guid has to come from construction and not from
// waking. In the usual 8-4-4-4-12 text form of 36 characters, index 8 is the first hyphen and
// index 14 opens the third group, where a 4 marks a random UUID.
TEST_F(PersistenceTest, EachNewComponentHasItsOwnGuid) {
    PersistableObject a;
    PersistableObject b;
    EXPECT_NE(a.guid, b.guid);
    ASSERT_EQ(a.guid.size(), 36u);
    EXPECT_EQ(a.guid[8], '-');
    EXPECT_EQ(a.guid[14], '4');
}

}  // namespace
