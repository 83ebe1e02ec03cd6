#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "engine/Application.hpp"
#include "engine/FileSystem.hpp"
#include "engine/FrameStepper.hpp"
#include "engine/Json.hpp"
#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/camera/CameraBoundaries.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/localization/LanguageTable.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/platform/InputScript.hpp"
#include "engine/platform/ScriptedEvents.hpp"
#include "engine/platform/SdlEvents.hpp"
#include "engine/render/Screen.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "support/EngineFixture.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kTests = fs::path(PIXELRUN_TEST_SOURCE_DIR);

/// A route of tests/routes/ (or a walk of tests/walks/, a script from the first screen into rooms
/// where no ending is staged) and the camera rooms of the run's level its hero walks through.
struct RouteWalk {
    const char* route;
    std::vector<std::string> rooms;
    const char* folder = "routes";
};

// Together these routes walk every room of the level: the meadow and the pond to the cliff and the
// yard on foot, the workshop and the caves by the start's cannon (whose flight crosses the cliff
// and the yard), the springs beyond the caves under the workshop's cannon, whose flight ends in
// the lever hall, and the regions the hall's portals lead to. Each route lists every room its hero
// stands in, in the air too.
const std::vector<RouteWalk>& Walks() {
    static const std::vector<RouteWalk> walks = {
        {"100", {"cliffedge", "enemyyard", "meadow", "pond"}},
        {"076", {"cliffedge", "enemyyard", "meadow", "paintedcaves", "pond", "workshop"}},
        {"061",
         {"bridges", "cliffedge", "devstage", "enemyyard", "fairyspring", "leverhall", "lookout", "meadow",
          "paintedcaves", "pond", "portalhall", "windmill", "workshop"}},
        {"089",
         {"bridges", "cliffedge", "enemyyard", "fairyglade", "fairyspring", "leverhall", "lookout", "meadow",
          "paintedcaves", "pilgrims", "pond", "portalhall", "windmill", "workshop"}},
        {"025",
         {"altars", "bridges", "cliffedge", "enemyyard", "fairyglade", "fairyspring", "keep", "leverhall",
          "lookout", "meadow", "paintedcaves", "pilgrims", "pond", "portalhall", "windmill", "workshop"}},
        {"064",
         {"bosslair", "bridges", "cliffedge", "enemyyard", "fairyspring", "leverhall", "lookout", "meadow",
          "minionarena", "paintedcaves", "pond", "portalhall", "windmill", "workshop"}},
        {"041",
         {"bridges", "castletown", "cliffedge", "enemyyard", "fairyspring", "keep", "leverhall", "lookout",
          "meadow", "paintedcaves", "pond", "portalhall", "windmill", "workshop"}},
        {"087",
         {"anchorage", "bridges", "cliffedge", "drysands", "enemyyard", "fairyspring", "gorge", "leverhall",
          "lookout", "meadow", "mountain", "paintedcaves", "pond", "portalhall", "shore", "windmill",
          "workshop"}},
        {"044",
         {"bridges", "cliffedge", "darkchapel", "enemyyard", "fairyspring", "leverhall", "liftshaft",
          "lookout", "meadow", "paintedcaves", "pond", "portalhall", "throneroom", "windmill", "workshop"}},
        {"gardens_and_keep", {"gardens", "oldkeep", "portalhall"}, "walks"},
    };
    return walks;
}

std::string Describe(const RouteWalk& walk) { return walk.route; }
void PrintTo(const RouteWalk& walk, std::ostream* os) { *os << "route " << walk.route; }

/// What the hero's walk showed of the level's rooms.
struct Walked {
    std::vector<std::string> levelRooms;  // every room of the run's camera, in its order
    std::set<std::string> entered;        // the rooms the hero stood in
    std::vector<std::string> outside;     // the hero's places outside the level's bounds
    int framesInTheLevel = 0;
};

/// A route played as the game's executable plays it with --headless --input (the same systems,
/// start-up, first scene and fixed steps, scripted keys through SDL's queue), the hero's place
/// looked at after every frame of the run's level.
class RoomWalk : public TestSupport::EngineFixture, public ::testing::WithParamInterface<RouteWalk> {
protected:
    RoomWalk() { Brem::Core::Reset(); }
    ~RoomWalk() override { Brem::Core::Reset(); }
    void TearDown() override {
        Engine::Application::SetPersistentDataPath({});
        Engine::Resources::ClearCache();
        Engine::LayerMask::ResetToDefaults();
    }

    Walked Play(const fs::path& scriptFile);
};

Walked RoomWalk::Play(const fs::path& scriptFile) {
    Walked walked;
    const Engine::InputScript script = Engine::InputScript::Load(scriptFile);
    // A fresh data folder, and none of the player's own files.
    Engine::Application::SetPersistentDataPath(TempDir() / "data");
    setenv("XDG_DATA_HOME", (TempDir() / "xdg").string().c_str(), 1);
    Engine::Repeatable::MakeRepeatable();
    App::RegisterAllTypes();
    App::ApplyPhysicsSettings();
    Engine::Resources::ClearCache();

    Engine::SdlEvents events;
    std::string error;
    EXPECT_TRUE(events.Start(error)) << error;
    const Engine::Vec2 size(static_cast<float>(Engine::kScreenWidth), static_cast<float>(Engine::kScreenHeight));
    events.SetWindowHooks({[size](float x, float y) { return Engine::Vec2(x, size.y - y); }, [size] { return size; }, {}});
    Engine::ScriptedEvents scripted(events, events, script);
    EXPECT_TRUE(scripted.Start(error)) << error;

    const App::GameSystems systems = App::AddGameSystems(*world, nullptr, Engine::AudioOutput::Silent);
    systems.input->SetEventSource(&scripted);
    world->SetSceneSource(std::make_shared<Engine::JsonSceneSource>());
    world->SetBuildList(Engine::JsonSceneSource::LoadBuildList());
    EXPECT_TRUE(Brem::GameInitializer::Load(Brem::ProviderList::AddTo));
    world->LoadSceneImmediate(world->BuildList().front());

    Engine::FrameStepper stepper(*world);
    const long long frames = script.LastFrame() + 1;
    for (long long frame = 0; frame < frames && !world->QuitRequested(); ++frame) {
        stepper.StepOnce();
        Engine::CameraRig* rig = Engine::CameraRig::Instance();
        Engine::CameraRooms* rooms = rig ? rig->GetComponent<Engine::CameraRooms>() : nullptr;
        Engine::SceneObject* hero = world->Find("Hero");
        // The run's level: its camera has rooms and the run's director is there.
        if (!rooms || !hero || !world->Find("GameplayDirector")) continue;
        ++walked.framesInTheLevel;
        if (walked.levelRooms.empty())
            for (const Engine::CameraRoom& room : rooms->rooms) walked.levelRooms.push_back(room.id);
        const Engine::Vec2 at = hero->GetTransform().Position2D();
        for (const Engine::CameraRoom& room : rooms->rooms)
            if (room.rect.Contains(at)) {
                walked.entered.insert(room.id);
                break;
            }
        const Engine::CameraBoundaries* bounds = rig->GetComponent<Engine::CameraBoundaries>();
        if (bounds && (at.x < bounds->leftBoundary || at.x > bounds->rightBoundary ||
                       at.y < bounds->bottomBoundary || at.y > bounds->topBoundary) &&
            walked.outside.size() < 10) {
            std::ostringstream place;
            place << "frame " << frame << ": (" << at.x << ", " << at.y << ")";
            walked.outside.push_back(place.str());
        }
    }
    return walked;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

TEST_P(RoomWalk, TheHeroWalksTheRouteRoomsInsideTheLevelAndEachRoomIsNamedInBothLanguages) {
    const RouteWalk& walk = GetParam();
    const Walked walked = Play(kTests / walk.folder / (std::string(walk.route) + ".input"));
    ASSERT_GT(walked.framesInTheLevel, 0) << "the route never reaches the run's level";
    ASSERT_FALSE(walked.levelRooms.empty()) << "the run's camera has no rooms";
    std::vector<std::string> entered(walked.entered.begin(), walked.entered.end());
    for (const std::string& room : walk.rooms)
        EXPECT_TRUE(walked.entered.count(room)) << "the hero never stands in " << room << "; route " << walk.route << " walks "
                                                << Joined(entered);
    EXPECT_TRUE(walked.outside.empty()) << "the hero leaves the level at " << Joined(walked.outside);

    Engine::Localization texts(Engine::Application::ContentPath() / "Localization");
    texts.Reload();
    for (const char* language : {"en", "es"}) {
        const Engine::LanguageTable* table = texts.FindLanguage(language);
        ASSERT_NE(table, nullptr) << language;
        for (const std::string& room : walked.entered) {
            const std::string* name = table->Find("rooms/" + room);
            EXPECT_TRUE(name && !name->empty()) << "the room " << room << " has no name in " << language;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, RoomWalk, ::testing::ValuesIn(Walks()),
                         [](const ::testing::TestParamInfo<RouteWalk>& info) {
                             return std::string("Route") + Describe(info.param);
                         });

// The rooms of the run's camera, as the level's scene file holds them.
std::vector<std::string> LevelRooms() {
    std::vector<std::string> ids;
    const Engine::JsonValue scene = Engine::JsonValue::Parse(
        Engine::FileSystem::ReadAllText(Engine::Application::ContentPath() / "Scenes" / "Gameplay.json"));
    std::vector<const Engine::JsonValue*> objects;
    for (const Engine::JsonValue& o : scene.Find("objects")->GetArray()) objects.push_back(&o);
    while (!objects.empty()) {
        const Engine::JsonValue* o = objects.back();
        objects.pop_back();
        if (const Engine::JsonValue* components = o->Find("components"))
            for (const Engine::JsonValue& c : components->GetArray())
                if (c.Find("type")->GetString() == "CameraRooms")
                    for (const Engine::JsonValue& room : c.Find("rooms")->GetArray())
                        ids.push_back(room.Find("id")->GetString());
        if (const Engine::JsonValue* children = o->Find("children"))
            for (const Engine::JsonValue& child : children->GetArray()) objects.push_back(&child);
    }
    return ids;
}

TEST(RoomWalks, EveryRoomOfTheLevelIsWalkedByARoute) {
    const std::vector<std::string> rooms = LevelRooms();
    ASSERT_FALSE(rooms.empty()) << "the run's camera has no rooms";
    std::set<std::string> walked;
    for (const RouteWalk& walk : Walks()) walked.insert(walk.rooms.begin(), walk.rooms.end());
    std::vector<std::string> missed;
    for (const std::string& room : rooms)
        if (!walked.count(room)) missed.push_back(room);
    EXPECT_TRUE(missed.empty()) << "no route walks these rooms: " << Joined(missed);
    for (const std::string& room : walked)
        EXPECT_NE(std::find(rooms.begin(), rooms.end(), room), rooms.end()) << room << " is no room of the level";
}

}  // namespace
