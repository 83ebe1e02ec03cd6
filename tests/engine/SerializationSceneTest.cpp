/*
 * Builds scenes, templates and data assets from JSON and checks the resulting objects, the
 * references between them, copies made from them and the error texts. The component types below
 * log each Awake to one shared list and sample their own state in it, so a test can tell what was
 * already wired when an object woke. Before each test the fixture registers the types, sets the
 * content path, empties the cache and the log, then gives the world its scene source. Most
 * expected values mirror files in the data folder, so the two must change together; oversized or
 * very deep content is written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/FileSystem.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// Holds one "Type:Object" entry per Awake, in the order they ran. It is global because the loader
// creates the components, so a test has no chance to hand them a list of its own first.
std::vector<std::string> g_awake;

// Door and Switch hold handles to each other, so no order of definitions works without a forward
// declaration.
class Switch;
class Crate;

// Refers to a Switch that can refer back, so a scene holding both can only be wired after both
// exist.
class Door : public Component {
public:
    float speed = 1;
    Handle<SceneObject> target;
    Handle<Switch> trigger;
    // Written only by Awake and not registered as a field, so JSON cannot set it and a true value
    // proves the handle was wired in time.
    bool sawTriggerOnAwake = false;

protected:
    void Awake() override {
        g_awake.push_back("Door:" + Owner().Name());
        // Samples the handle at wake time. Looking at it only after the load could not tell a
        // handle set before Awake from one set afterwards.
        sawTriggerOnAwake = static_cast<bool>(trigger);
    }
};

// Gathers the kinds of reference a field can hold: a component, an object and a shared template,
// so one component can exercise them all.
class Switch : public Component {
public:
    int channel = 0;
    Handle<Door> door;
    Handle<SceneObject> watched;
    Handle<Crate> crate;
    // A shared resource and not a handle into the world. Tests compare the pointer with the result
    // of Resources::Load, so the field has to end up with the cached template itself.
    std::shared_ptr<ObjectTemplate> spawn;

protected:
    void Awake() override { g_awake.push_back("Switch:" + Owner().Name()); }
};

class Crate : public Component {
public:
    // The default differs from the 4 that the tests expect of the crate template, so reading 4
    // proves the value came from the file.
    int weight = 1;
    Handle<SceneObject> lid;
    // Set to the component itself in the tests. A copy must then point at its own crate and not at
    // the one it was copied from.
    Handle<Crate> self;
    bool sawLidOnAwake = false;
    // Name and position are captured at wake time because an instance gets both from the call that
    // makes it. They show whether Awake ran after that was done.
    std::string nameOnAwake;
    Vec3 positionOnAwake;

protected:
    void Awake() override {
        g_awake.push_back("Crate:" + Owner().Name());
        sawLidOnAwake = static_cast<bool>(lid);
        nameOnAwake = Owner().Name();
        positionOnAwake = GetTransform().Position();
    }
};

/// Made only in code: not registered, so it cannot be copied through fields.
class Unregistered : public Component {};

struct GameMode : DataAsset {
    std::string title;
    int lives = 3;
    // Loading an asset loads the one named here through the same cache. A chain that leads back to
    // its start is refused, as the CycleA case checks.
    std::shared_ptr<GameMode> next;
};

// These strings are the type and member names used in the JSON files, and they also appear in the
// expected error texts, so renaming one means changing all three. SetUp calls this before every
// test, so registering the same type again within one process must be accepted.
void RegisterTypes() {
    TypeRegistry::Component<Door>("Door")
        .Field("speed", &Door::speed)
        .Field("target", &Door::target)
        .Field("trigger", &Door::trigger);
    TypeRegistry::Component<Switch>("Switch")
        .Field("channel", &Switch::channel)
        .Field("door", &Switch::door)
        .Field("watched", &Switch::watched)
        .Field("crate", &Switch::crate)
        .Field("spawn", &Switch::spawn);
    TypeRegistry::Component<Crate>("Crate")
        .Field("weight", &Crate::weight)
        .Field("lid", &Crate::lid)
        .Field("self", &Crate::self);
    TypeRegistry::Asset<GameMode>("GameMode")
        .Field("title", &GameMode::title)
        .Field("lives", &GameMode::lives)
        .Field("next", &GameMode::next);
}

class SerializationScene : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        RegisterTypes();
        // Points into the source tree, so an edited data file takes effect without a copying step.
        Application::SetContentPath(std::filesystem::path(PIXELRUN_TEST_SOURCE_DIR) / "engine" / "data");
        // One test switches to another content folder. A cached entry left from there could
        // otherwise answer for the same resource path here.
        Resources::ClearCache();
        g_awake.clear();
        world->SetSceneSource(std::make_shared<JsonSceneSource>());
    }
    void TearDown() override {
        Resources::ClearCache();
        Application::SetContentPath({});
    }

    /// Finds by path among every root, inactive objects included.
    SceneObject* At(const std::string& path) const {
        // Splits at the first slash: "Level/CrateA/Lid" picks the root "Level" and asks its
        // transform for "CrateA/Lid". Without a slash, find gives npos and substr takes the whole
        // path as the root's name.
        auto slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (Transform* r : world->Roots()) {
            if (r->Owner().Name() != first) continue;
            if (slash == std::string::npos) return &r->Owner();
            // A root with the right name but without the rest of the path does not end the search,
            // so a second root of the same name is still tried.
            if (Transform* t = r->Find(path.substr(slash + 1))) return &t->Owner();
        }
        return nullptr;
    }

    // Runs only Prepare, on a source of its own, so the fixture's world is not involved. Any
    // exception other than SerializationError escapes and fails the test. "(no error)" matches
    // none of the expected messages, so a bad scene that is accepted fails the caller's check.
    std::string PrepareError(const std::string& scene) {
        JsonSceneSource source;
        try {
            source.Prepare(scene);
        } catch (const SerializationError& e) { return e.what(); }
        return "(no error)";
    }
};

TEST_F(SerializationScene, SceneBuildsHierarchyComponentsAndReferences) {
    world->LoadSceneImmediate("Scenes/Level");

    SceneObject* door = At("Level/Door");
    SceneObject* goal = At("Level/Goal");
    SceneObject* crateA = At("Level/CrateA");
    SceneObject* panel = At("Panel");
    SceneObject* watcher = At("Watcher");
    ASSERT_TRUE(door && goal && crateA && panel && watcher);
    // The three are Level, Panel and Watcher; the door, the goal and the crate sit below Level.
    ASSERT_EQ(world->Roots().size(), 3u);

    EXPECT_EQ(door->GetTransform().LocalPosition(), Vec3(2, 3, 0));
    EXPECT_EQ(door->Layer(), 4);
    EXPECT_EQ(door->Tag(), "Finish");
    EXPECT_FALSE(goal->ActiveSelf());
    EXPECT_FLOAT_EQ(goal->GetTransform().LocalRotation(), 90);
    EXPECT_EQ(goal->GetTransform().LocalScale(), Vec3(2, 2, 1));

    // The template instance takes the overrides and keeps the rest of the template.
    EXPECT_EQ(crateA->GetTransform().LocalPosition(), Vec3(5, 0, 0));
    Crate* crate = crateA->GetComponent<Crate>();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->weight, 4);
    EXPECT_EQ(crate->lid.Get(), At("Level/CrateA/Lid"));
    EXPECT_EQ(crate->self.Get(), crate);

    Door* d = door->GetComponent<Door>();
    Switch* panelSwitch = panel->GetComponent<Switch>();
    Switch* watcherSwitch = watcher->GetComponent<Switch>();
    ASSERT_TRUE(d && panelSwitch && watcherSwitch);
    EXPECT_EQ(d->TypeName(), "Door");
    EXPECT_FLOAT_EQ(d->speed, 2.5f);
    EXPECT_EQ(d->target.Get(), goal);
    EXPECT_EQ(d->trigger.Get(), panelSwitch);
    EXPECT_EQ(panelSwitch->channel, 7);
    // The panel's switch is disabled, yet "Switch:Panel" is in the wake log below: a component
    // wakes whether or not it is enabled.
    EXPECT_FALSE(panelSwitch->Enabled());
    EXPECT_EQ(panelSwitch->door.Get(), d);
    // Both switches name the same door while the door names only the panel's switch, so references
    // need not be mutual.
    EXPECT_EQ(watcherSwitch->door.Get(), d);
    EXPECT_EQ(watcherSwitch->watched.Get(), At("Level/CrateA/Lid"));
    EXPECT_EQ(watcherSwitch->crate.Get(), crate);

    // Everything woke once the scene was complete, in creation order.
    EXPECT_TRUE(d->sawTriggerOnAwake);
    EXPECT_TRUE(crate->sawLidOnAwake);
    // Comparing the whole log catches a missing, extra or repeated wake as well as a wrong order.
    EXPECT_EQ(g_awake, (std::vector<std::string>{"Door:Door", "Crate:CrateA", "Switch:Panel", "Switch:Watcher"}));
}

TEST_F(SerializationScene, BuildListNamesTheScenesAndSceneChangesReplaceObjects) {
    world->SetBuildList(JsonSceneSource::LoadBuildList());
    EXPECT_EQ(world->BuildList(), (std::vector<std::string>{"Scenes/Level", "Scenes/Second"}));
    world->LoadSceneImmediate("Scenes/Level");
    // The index counts from 0 in the build list, so 1 means "Scenes/Second". The change is looked
    // at only after a Step, unlike LoadSceneImmediate, whose objects can be used at once.
    world->LoadScene(1);
    Step();
    EXPECT_EQ(world->ActiveScene().name, "Scenes/Second");
    // A single root shows that the three roots of the first scene are gone and not merely joined
    // by new ones.
    ASSERT_EQ(world->Roots().size(), 1u);
    EXPECT_EQ(world->Roots()[0]->Owner().GetComponent<Switch>()->channel, 2);
}

TEST_F(SerializationScene, BadSceneFailsNamingFileObjectAndField) {
    struct Case {
        const char* scene;
        // A fragment searched for inside the full error. Paths start at "data/" because the
        // folders before it differ from machine to machine.
        const char* message;
    };
    // Messages run from the outside in: file, object path, component, field, then the reason. For
    // a duplicate id the error is placed at 'B', the second user, and names 'A', which had the id
    // first.
    const Case cases[] = {
        {"Scenes/BadType", "data/Scenes/BadType.json: object 'Level/Door': unknown component type 'Dor'"},
        {"Scenes/BadField",
         "data/Scenes/BadField.json: object 'Level/Door': component 'Door': field 'speed': expected a number, got a string"},
        {"Scenes/BadId",
         "data/Scenes/BadId.json: object 'Level': component 'Door': field 'trigger': no object or component has id 99"},
        {"Scenes/BadRefType",
         "data/Scenes/BadRefType.json: object 'Level': component 'Door': field 'trigger': object 'Level' has no 'Switch'"},
        {"Scenes/BadPath",
         "data/Scenes/BadPath.json: object 'Level': component 'Door': field 'target': no object at path 'Level/Nowhere'"},
        {"Scenes/DuplicateId",
         "data/Scenes/DuplicateId.json: object 'B': field 'id': id 1 is already used by object 'A'"},
        {"Scenes/Malformed", "data/Scenes/Malformed.json: malformed JSON"},
        {"Scenes/UnknownMember", "data/Scenes/UnknownMember.json: object 'Level/Lamp': unknown member 'colour'"},
        {"Scenes/MissingTemplate",
         "data/Scenes/MissingTemplate.json: root object: template 'Templates/Missing' not found"},
        {"Scenes/LoopTemplate", "template 'Broken/Templates/Loop' contains an instance of itself"},
        {"Scenes/BadOverride", "data/Scenes/BadOverride.json: object 'Crate': unknown member 'layer'"},
        {"Scenes/BadLayer", "data/Scenes/BadLayer.json: object 'Deep': field 'layer': a layer is 0 to 31"},
        {"Scenes/NotAComponent", "data/Scenes/NotAComponent.json: object 'Level': 'GameMode' is not a component type"},
        {"Scenes/Nowhere", "Scene 'Scenes/Nowhere' not found (data/Scenes/Nowhere.json)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        std::string error = PrepareError(c.scene);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// A scene that cannot be read leaves the current one untouched, and fails the run with the
// file's name: nothing is left to go to, and a screen waiting for ever tells the player nothing.
TEST_F(SerializationScene, BadSceneLoadIsReportedLeavesTheCurrentSceneAndFailsTheRun) {
    // A good scene comes first, so that there is something for the failed load to leave in place.
    world->LoadSceneImmediate("Scenes/Second");
    EXPECT_TRUE(world->Failure().empty());
    world->LoadScene("Scenes/BadField");
    Step();
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Error,
                         "Loading scene 'Scenes/BadField' failed: data/Scenes/BadField.json: object 'Level/Door': "
                         "component 'Door': field 'speed': expected a number, got a string"));
    EXPECT_EQ(world->ActiveScene().name, "Scenes/Second");
    EXPECT_NE(At("Only"), nullptr);
    EXPECT_TRUE(world->QuitRequested());
    EXPECT_NE(world->Failure().find("data/Scenes/BadField.json: object 'Level/Door'"), std::string::npos)
        << world->Failure();

    // A second load that fails in another way must not overwrite Failure(), which keeps the text
    // from BadField.
    world->LoadSceneAsync("Scenes/Nowhere");
    Step();
    EXPECT_NE(world->Failure().find("data/Scenes/BadField.json"), std::string::npos) << "the first failure is kept";
}

TEST_F(SerializationScene, TemplateInstancesAreIndependentAndWakeComplete) {
    SceneObject* holder = world->CreateObject("Holder");
    // Moves the parent off the origin so that world and local positions differ. The instance asks
    // for (3, 4, 0) in the world; taken as a local position it would end up at (13, 4, 0).
    holder->GetTransform().SetPosition({10, 0, 0});

    SceneObject* a = Templates::Instantiate("Templates/Crate", &holder->GetTransform(), Vec3{3, 4, 0});
    SceneObject* b = Templates::Instantiate("Templates/Crate", nullptr);
    ASSERT_TRUE(a && b);

    EXPECT_EQ(a->Name(), "Crate(Clone)");
    EXPECT_EQ(a->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_EQ(a->GetTransform().Position(), Vec3(3, 4, 0));
    // No position was passed for this one, so the place stored in the template stands.
    EXPECT_EQ(b->GetTransform().LocalPosition(), Vec3(1, 1, 0));

    Crate* ca = a->GetComponent<Crate>();
    Crate* cb = b->GetComponent<Crate>();
    ASSERT_TRUE(ca && cb);
    EXPECT_NE(ca, cb);
    EXPECT_EQ(ca->lid.Get(), &a->GetTransform().Find("Lid")->Owner());
    EXPECT_EQ(cb->lid.Get(), &b->GetTransform().Find("Lid")->Owner());
    EXPECT_EQ(ca->self.Get(), ca);
    // Changes one instance to show that the other does not share its data: the second crate must
    // still weigh 4.
    ca->weight = 9;
    EXPECT_EQ(cb->weight, 4);

    // Awake ran after the name, place and references were final.
    EXPECT_TRUE(ca->sawLidOnAwake);
    EXPECT_EQ(ca->nameOnAwake, "Crate(Clone)");
    EXPECT_EQ(ca->positionOnAwake, Vec3(3, 4, 0));

    // A missing template asked for from code gives null, whereas a scene that names one fails to
    // load, as the MissingTemplate case checks.
    EXPECT_EQ(Templates::Instantiate("Templates/Missing"), nullptr);
}

TEST_F(SerializationScene, TemplateWithNestedInstanceWiresPathsIntoIt) {
    SceneObject* s = Templates::Instantiate("Templates/Spawner");
    ASSERT_NE(s, nullptr);
    Switch* sw = s->GetComponent<Switch>();
    ASSERT_NE(sw, nullptr);
    Transform* box = s->GetTransform().Find("Box");
    ASSERT_NE(box, nullptr);
    // The lid belongs to the nested box instance, so the path can only be resolved once that
    // instance has been expanded.
    EXPECT_EQ(sw->watched.Get(), &box->Find("Lid")->Owner());
    EXPECT_EQ(sw->crate.Get(), box->Owner().GetComponent<Crate>());
    ASSERT_NE(sw->spawn, nullptr);
    EXPECT_EQ(sw->spawn, Resources::Load<ObjectTemplate>("Templates/Crate"));
    EXPECT_EQ(sw->spawn->RootName(), "Crate");

    // A template may name itself (a turret that spawns turrets).
    SceneObject* turret = Templates::Instantiate("Templates/Turret");
    ASSERT_NE(turret, nullptr);
    // The field only refers to the template, so naming itself leads to no endless building. A
    // template that contains an instance of itself is refused, as the LoopTemplate case checks.
    EXPECT_EQ(turret->GetComponent<Switch>()->spawn, Resources::Load<ObjectTemplate>("Templates/Turret"));
}

TEST_F(SerializationScene, TemplateSettingsReadWithoutBuilding) {
    auto tpl = Resources::Load<ObjectTemplate>("Templates/Crate");
    ASSERT_NE(tpl, nullptr);
    // Compared again at the end, together with the empty wake log, to show that reading settings
    // created no object and woke no component.
    size_t before = world->ObjectCount();
    EXPECT_TRUE(tpl->RootHas<Crate>());
    EXPECT_FALSE(tpl->RootHas<Door>());
    EXPECT_EQ(tpl->RootComponentTypes(), std::vector<std::string>{"Crate"});
    auto crate = tpl->ReadRootComponent<Crate>();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->weight, 4);
    // The template gives this crate a lid, but nothing was built that the handle could point to,
    // so it stays empty while plain values such as the weight are filled in.
    EXPECT_FALSE(crate->lid);
    EXPECT_EQ(tpl->ReadRootComponent<Door>(), nullptr);
    // Resources named by the settings are loaded.
    auto turret = Resources::Load<ObjectTemplate>("Templates/Turret");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->ReadRootComponent<Switch>()->spawn, turret);
    EXPECT_EQ(world->ObjectCount(), before);
    EXPECT_TRUE(g_awake.empty());
}

TEST_F(SerializationScene, CopyOfAnObjectRewiresInnerReferencesAndKeepsOuterOnes) {
    SceneObject* panel = world->CreateObject("Panel");
    Switch* outer = panel->AddComponent<Switch>();
    SceneObject* machine = world->CreateObject("Machine");
    machine->GetTransform().SetPosition({1, 2, 0});
    machine->SetLayer(5);
    SceneObject* part = world->CreateObject("Part", &machine->GetTransform());
    // The inactive part and the disabled crate below are not the defaults, so finding them again
    // on the copy proves that both flags are copied.
    part->SetActive(false);
    Door* door = machine->AddComponent<Door>();
    door->speed = 7;
    door->target = part;
    // The panel lies outside the machine, so the copied door must keep this very switch, while its
    // target, which lies inside, must change to the copied part.
    door->trigger = outer;
    Crate* crate = part->AddComponent<Crate>();
    crate->self = crate;
    crate->SetEnabled(false);

    SceneObject* copy = Templates::Instantiate(*machine, nullptr, Vec3{5, 5, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Machine(Clone)");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->GetTransform().Position(), Vec3(5, 5, 0));
    Door* d = copy->GetComponent<Door>();
    ASSERT_NE(d, nullptr);
    SceneObject* copiedPart = &copy->GetTransform().Find("Part")->Owner();
    EXPECT_NE(copiedPart, part);
    EXPECT_FALSE(copiedPart->ActiveSelf());
    EXPECT_FLOAT_EQ(d->speed, 7);
    EXPECT_EQ(d->target.Get(), copiedPart);
    EXPECT_EQ(d->trigger.Get(), outer);
    Crate* c = copiedPart->GetComponent<Crate>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->self.Get(), c);
    EXPECT_FALSE(c->Enabled());

    // Without a parent the copy keeps the original's place in the world.
    SceneObject* partCopy = Templates::Instantiate(*part);
    EXPECT_EQ(partCopy->GetTransform().Parent(), nullptr);
    // The part sits at its parent's origin, so its local position is zero and its world position
    // is (1, 2, 0). Copying the local position alone would put the parentless copy at (0, 0, 0).
    EXPECT_EQ(partCopy->GetTransform().Position(), Vec3(1, 2, 0));
}

TEST_F(SerializationScene, CopyOfAnObjectWithAnUnregisteredComponentBuildsNothing) {
    SceneObject* o = world->CreateObject("Odd");
    // The component that cannot be copied sits on the child, so the error must be found below the
    // root and still leave no half-built copy behind. The object count at the end checks that.
    world->CreateObject("Child", &o->GetTransform())->AddComponent<Unregistered>();
    size_t before = world->ObjectCount();
    try {
        Templates::Instantiate(*o);
        FAIL() << "expected an error";
    } catch (const SerializationError& e) {
        EXPECT_NE(std::string(e.what()).find("object 'Odd/Child'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("is not registered"), std::string::npos) << e.what();
    }
    EXPECT_EQ(world->ObjectCount(), before);
}

TEST_F(SerializationScene, AssetsLoadOnceAndLoadAllIsOrderedByPath) {
    auto normal = Resources::Load<GameMode>("Data/Modes/Normal");
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->title, "Normal");
    EXPECT_EQ(normal->ResourcePath(), "Data/Modes/Normal");
    EXPECT_EQ(normal->ResourceName(), "Normal");
    EXPECT_EQ(normal->AssetTypeName(), "GameMode");
    EXPECT_EQ(Resources::Load<GameMode>("Data/Modes/Normal"), normal);
    // A referenced asset is the cached one.
    ASSERT_NE(normal->next, nullptr);
    EXPECT_EQ(normal->next->title, "Hard");
    EXPECT_EQ(normal->next, Resources::Load<GameMode>("Data/Modes/Hard"));

    auto modes = Resources::LoadAll<GameMode>("Data/Modes");
    std::vector<std::string> titles;
    for (auto& m : modes) titles.push_back(m->title);
    // The order follows the path and not the title: Modes/Hard, Modes/Normal, then
    // Modes/Sub/Extra. "Extra" would come first if titles were sorted.
    EXPECT_EQ(titles, (std::vector<std::string>{"Hard", "Normal", "Extra"}));
    EXPECT_EQ(modes[1], normal);
    auto templates = Resources::LoadAll<ObjectTemplate>("Data/Modes");
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0]->RootName(), "Marker");
    // The path may also name a single resource instead of a folder, which gives a list of one.
    EXPECT_EQ(Resources::LoadAll<GameMode>("Data/Modes/Sub/Extra").size(), 1u);
    EXPECT_TRUE(Resources::LoadAll<GameMode>("Data/Nothing").empty());

    Resources::ClearCache();
    auto again = Resources::Load<GameMode>("Data/Modes/Normal");
    // The old asset is still held by `normal`, so its address cannot be reused and a different
    // pointer really means a fresh load.
    EXPECT_NE(again, normal);
    EXPECT_EQ(again->title, "Normal");
}

TEST_F(SerializationScene, MissingOrOtherResourcesAreNone) {
    EXPECT_EQ(Resources::Load<GameMode>("Data/Modes/Nope"), nullptr);
    EXPECT_EQ(Resources::Load<GameMode>("Data/Modes"), nullptr);
    // A resource that exists but is of another kind gives null and does not throw; the next line
    // checks the opposite pairing.
    EXPECT_EQ(Resources::Load<ObjectTemplate>("Data/Modes/Normal"), nullptr);
    EXPECT_EQ(Resources::Load<GameMode>("Templates/Crate"), nullptr);
    // Scene files and the build list are not resources.
    EXPECT_EQ(Resources::LoadResource("Scenes/Level"), nullptr);
    EXPECT_EQ(Resources::LoadResource("BuildList"), nullptr);
}

TEST_F(SerializationScene, BadAssetFailsEveryTimeNamingFileAndField) {
    struct Case {
        const char* path;
        const char* message;
    };
    // The first "data" is the content folder and "Data" is a folder inside it. In BadNext the
    // error of the inner asset is carried within the outer one, so both files are named.
    const Case cases[] = {
        {"Data/Broken/BadLives",
         "data/Data/Broken/BadLives.json: asset 'GameMode': field 'lives': expected an integer, got a string"},
        {"Data/Broken/UnknownType", "data/Data/Broken/UnknownType.json: unknown data-asset type 'NoSuchAsset'"},
        {"Data/Broken/Syntax", "data/Data/Broken/Syntax.json: malformed JSON"},
        {"Data/Broken/BadNext",
         "data/Data/Broken/BadNext.json: asset 'GameMode': field 'next': cannot load resource "
         "'Data/Broken/BadLives': data/Data/Broken/BadLives.json"},
        {"Data/Broken/ComponentAsAsset", "data/Data/Broken/ComponentAsAsset.json: 'Door' is not a data-asset type"},
        {"Data/Broken/CycleA", "data/Data/Broken/CycleA.json: data assets refer to each other in a cycle"},
        {"Data/Broken/UnknownField",
         "data/Data/Broken/UnknownField.json: asset 'GameMode': field 'titel': no such field in 'GameMode'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The second attempt shows that a failed load leaves nothing in the cache that would make
        // the next one succeed or report something else.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                Resources::Load<GameMode>(c.path);
                // Unlike FAIL, ADD_FAILURE does not leave the test, so the remaining cases still
                // run.
                ADD_FAILURE() << "expected an error";
            } catch (const SerializationError& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        }
    }
}

// Content made to break the reader (or by a tool gone wrong) is refused with the file's name,
// not with a crash or a message that does not say where.
TEST_F(SerializationScene, FilesTooDeepTooLargeOrWithNumbersOutOfRangeAreRefusedNamingTheFile) {
    const std::filesystem::path root = TempDir() / "content";
    Application::SetContentPath(root);
    std::filesystem::create_directories(root / "Scenes");
    std::filesystem::create_directories(root / "Data");
    // Two levels give {"objects": [{"name": "A", "children": [{"name": "A", "children": []}]}]}.
    // Each object opens two brackets and the outer text two more, so 100 levels nest 202 deep,
    // under the limit of 256, and 20000 nest 40002 deep.
    auto nested = [](int levels) {
        std::string text = R"({"objects": [)";
        for (int i = 0; i < levels; ++i) text += R"({"name": "A", "children": [)";
        for (int i = 0; i < levels; ++i) text += "]}";
        return text + "]}";
    };
    FileSystem::WriteAllText(root / "Scenes/Deep.json", nested(20000));
    // 1e999 is beyond the range of a double, so the file is refused although its syntax is valid
    // JSON.
    FileSystem::WriteAllText(root / "Scenes/Overflow.json",
                             R"({"objects": [{"name": "Level", "components": [{"type": "Door", "speed": 1e999}]}]})");
    FileSystem::WriteAllText(root / "Scenes/Huge.json", "{}");
    // Extends the file to one byte over the limit without writing that much data.
    FileSystem::Truncate(root / "Scenes/Huge.json", FileSystem::DefaultMaxReadBytes + 1);  // sparse
    // A title of 300 nested arrays, 301 deep with the object around it, takes the depth limit
    // through Resources and not through the scene source.
    std::string deepAsset = R"({"type": "GameMode", "title": )";
    for (int i = 0; i < 300; ++i) deepAsset += "[";
    for (int i = 0; i < 300; ++i) deepAsset += "]";
    FileSystem::WriteAllText(root / "Data/Deep.json", deepAsset + "}");

    struct Case {
        const char* scene;
        const char* message;
    };
    const Case cases[] = {
        {"Scenes/Deep", "content/Scenes/Deep.json: nested deeper than 256 levels"},
        {"Scenes/Overflow", "content/Scenes/Overflow.json: malformed JSON"},
        {"Scenes/Huge", "content/Scenes/Huge.json: cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        std::string error = PrepareError(c.scene);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    EXPECT_NE(PrepareError("Scenes/Overflow").find("1e999"), std::string::npos);
    EXPECT_NE(PrepareError("Scenes/Huge").find("larger than the 64 MB allowed"), std::string::npos);
    try {
        Resources::Load<GameMode>("Data/Deep");
        ADD_FAILURE() << "expected an error";
    } catch (const SerializationError& e) {
        EXPECT_NE(std::string(e.what()).find("content/Data/Deep.json: nested deeper than 256 levels"),
                  std::string::npos)
            << e.what();
    }
    // A deep hierarchy within the limit is built.
    FileSystem::WriteAllText(root / "Scenes/DeepButFine.json", nested(100));
    world->LoadSceneImmediate("Scenes/DeepButFine");
    const Transform* t = &world->Roots().front()->Owner().GetTransform();
    // Starts at 1 to count the root itself, so the chain of 100 nested objects ends at exactly
    // 100.
    int depth = 1;
    while (t->ChildCount() > 0) {
        t = t->GetChild(0);
        ++depth;
    }
    EXPECT_EQ(depth, 100);
}

TEST_F(SerializationScene, ResourcePathsStayInsideTheContentFolder) {
    // "Data/../../x" begins inside the folder, but its second ".." steps out of it, so looking at
    // the start of a path alone would not be enough.
    for (const char* path : {"../engine/data/Data/Modes/Normal", "/etc/passwd", "Data/../../x", ""}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(Resources::LoadResource(path), std::invalid_argument);
    }
    JsonSceneSource source;
    EXPECT_THROW(source.Prepare("../Scenes/Level"), std::invalid_argument);
}

}  // namespace
