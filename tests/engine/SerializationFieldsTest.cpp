/*
 * Drives registered types through FieldAccess, which reads and writes fields by name as JSON text
 * or as typed values. The fixture registers the types, points the content path at the test data
 * and builds a Root object with a Child and a Kinds component. The tests then cover round trips,
 * failed writes, typed access, tags, deep copies and refused registrations. Handles are written as
 * scene paths such as "Root/Child" and assets as resource paths, so the expected texts depend on
 * the names the fixture gives its objects and on the data directory it sets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// The one-byte underlying type is what puts the map key 300 out of range in the error table. The
// enum has no registered names, so Angry is written as 5.
enum class Mood : uint8_t { Calm = 0, Angry = 5 };

// The defaults are not zero, so a member left out of the JSON can be told from one that was
// cleared: {"count": 2} must leave the label "default" and the offset (1, 2).
struct Inner {
    int count = 7;
    std::string label = "default";
    Vec2 offset{1, 2};
};

// The virtual destructor makes Step polymorphic, which the dynamic_cast checks on the loaded steps
// need. In JSON the "type" member picks the class to create.
struct Step {
    virtual ~Step() = default;
    float duration = 1;
};
struct WaitStep : Step {
    bool skippable = true;
};
struct SayStep : Step {
    std::string text;
    std::vector<Inner> extras;
};

// The default of 3 differs from the 5 expected from the data file, so a default-built asset can't
// pass for a loaded one.
struct Lives : DataAsset {
    int lives = 3;
};

// The narrow and 64-bit integers are here for their limits, the nested containers for recursion.
// Pointers come in three written forms: Step objects inline with their type name, handles as scene
// paths, and assets and templates as resource paths.
class Kinds : public Component {
public:
    bool b = false;
    int8_t i8 = 0;
    int i = 0;
    uint16_t u16 = 0;
    int64_t i64 = 0;
    uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    std::string s;
    Mood mood = Mood::Calm;
    Vec2 v2;
    Vec3 v3;
    Color color;
    Rect rect;
    std::vector<int> ints;
    std::vector<std::vector<std::string>> nested;
    std::map<std::string, float> byName;
    std::map<int, std::string> byNumber;
    std::map<Mood, Inner> byMood;
    Inner inner;
    std::vector<Inner> inners;
    std::vector<std::shared_ptr<Step>> steps;
    std::shared_ptr<Step> single;
    Handle<SceneObject> target;
    Handle<Kinds> peer;
    std::shared_ptr<Lives> asset;
    std::shared_ptr<ObjectTemplate> objectTemplate;
};

// A movement-like hierarchy whose fields carry tag marks.
class Motion : public Component {
public:
    float speed = 2;
    bool canRun = true;
};
class Walk : public Motion {
public:
    float accel = 10;
    int steps = 0;
};

/// Not registered.
class Plain : public Component {};

// SetUp calls this before each test, so a process that runs several tests makes the same
// registrations again. A second template argument names the registered base, whose fields the
// derived type then offers as well.
void RegisterTypes() {
    TypeRegistry::Record<Inner>("Inner")
        .Field("count", &Inner::count)
        .Field("label", &Inner::label)
        .Field("offset", &Inner::offset);
    TypeRegistry::Record<Step>("Step").Field("duration", &Step::duration);
    TypeRegistry::Record<WaitStep, Step>("WaitStep").Field("skippable", &WaitStep::skippable);
    TypeRegistry::Record<SayStep, Step>("SayStep").Field("text", &SayStep::text).Field("extras", &SayStep::extras);
    TypeRegistry::Asset<Lives>("Lives").Field("lives", &Lives::lives);
    TypeRegistry::Component<Kinds>("Kinds")
        .Field("b", &Kinds::b)
        .Field("i8", &Kinds::i8)
        .Field("i", &Kinds::i)
        .Field("u16", &Kinds::u16)
        .Field("i64", &Kinds::i64)
        .Field("u64", &Kinds::u64)
        .Field("f", &Kinds::f)
        .Field("d", &Kinds::d)
        .Field("s", &Kinds::s)
        .Field("mood", &Kinds::mood)
        .Field("v2", &Kinds::v2)
        .Field("v3", &Kinds::v3)
        .Field("color", &Kinds::color)
        .Field("rect", &Kinds::rect)
        .Field("ints", &Kinds::ints)
        .Field("nested", &Kinds::nested)
        .Field("byName", &Kinds::byName)
        .Field("byNumber", &Kinds::byNumber)
        .Field("byMood", &Kinds::byMood)
        .Field("inner", &Kinds::inner)
        .Field("inners", &Kinds::inners)
        .Field("steps", &Kinds::steps)
        .Field("single", &Kinds::single)
        .Field("target", &Kinds::target)
        .Field("peer", &Kinds::peer)
        .Field("asset", &Kinds::asset)
        .Field("objectTemplate", &Kinds::objectTemplate);
    // The braces hold a field's tags. "runSpeed" marks both Motion::speed and Walk::accel, so code
    // can scale the two without knowing either class.
    TypeRegistry::Component<Motion>("Motion")
        .Field("speed", &Motion::speed, {"runSpeed"})
        .Field("canRun", &Motion::canRun, {"run"});
    TypeRegistry::Component<Walk, Motion>("Walk")
        .Field("accel", &Walk::accel, {"runSpeed", "accel"})
        .Field("steps", &Walk::steps);
}

class SerializationFields : public TestSupport::EngineFixture {
protected:
    // The types are registered before a Kinds is created and used. Clearing the resource cache
    // here and in TearDown keeps assets from crossing between tests that use different content
    // paths. The function uses world at once, so world has to be ready when the fixture has been
    // constructed.
    void SetUp() override {
        RegisterTypes();
        Application::SetContentPath(std::filesystem::path(PIXELRUN_TEST_SOURCE_DIR) / "engine" / "data");
        Resources::ClearCache();
        root = world->CreateObject("Root");
        child = world->CreateObject("Child", &root->GetTransform());
        kinds = root->AddComponent<Kinds>();
    }
    void TearDown() override {
        Resources::ClearCache();
        Application::SetContentPath({});
    }

    SceneObject* root = nullptr;
    SceneObject* child = nullptr;
    Kinds* kinds = nullptr;
};

TEST_F(SerializationFields, EveryFieldKindRoundTripsThroughJson) {
    struct Case {
        const char* field;
        const char* json;
        const char* written;  // nullptr: written back as given
    };
    // Rows with a third text show what reading normalises: 3.0 becomes the integer 3, a Vec3 of
    // two numbers gets z = 0, a color of three gets alpha 1, and map keys come out in std::map
    // order. Infinity is a string because JSON has no number for it. The largest uint64_t has no
    // exact double, so it must be read as an integer to survive.
    const Case cases[] = {
        {"b", "true", nullptr},
        {"i8", "-128", nullptr},
        {"i", "3.0", "3"},
        {"u16", "65535", nullptr},
        {"i64", "-9223372036854775808", nullptr},
        {"u64", "18446744073709551615", nullptr},
        {"f", "0.1", nullptr},
        {"f", "-2.5e-07", nullptr},
        {"f", "\"Infinity\"", nullptr},
        {"f", "\"-Infinity\"", nullptr},
        {"d", "0.30000000000000004", nullptr},
        {"s", "\"h\\u00e9llo \\\"q\\\"\"", "\"h\xc3\xa9llo \\\"q\\\"\""},
        {"mood", "5", nullptr},
        {"v2", "[1.5,-2.0]", nullptr},
        {"v3", "[1.0,2.0,3.0]", nullptr},
        {"v3", "[1,2]", "[1.0,2.0,0.0]"},
        {"color", "[0.5,0.25,1.0,0.75]", nullptr},
        {"color", "[0,0,0]", "[0.0,0.0,0.0,1.0]"},
        {"rect", "[1.0,2.0,3.0,4.0]", nullptr},
        {"ints", "[1,2,3]", nullptr},
        {"ints", "[]", nullptr},
        {"nested", "[[\"a\",\"b\"],[]]", nullptr},
        {"byName", "{\"a\":1.5,\"b\":-0.5}", nullptr},
        {"byNumber", "{\"10\":\"y\",\"-3\":\"x\"}", "{\"-3\":\"x\",\"10\":\"y\"}"},
        {"byMood", "{\"5\":{\"count\":1,\"label\":\"l\",\"offset\":[0.0,1.0]}}", nullptr},
        {"inner", "{\"count\":2,\"label\":\"x\",\"offset\":[3.0,4.0]}", nullptr},
        {"inners", "[{\"count\":1,\"label\":\"a\",\"offset\":[0.0,0.0]}]", nullptr},
        {"steps",
         "[{\"type\":\"WaitStep\",\"duration\":2.0,\"skippable\":false},"
         "{\"type\":\"SayStep\",\"duration\":1.0,\"text\":\"hi\",\"extras\":[]}]",
         nullptr},
        {"single", "{\"type\":\"WaitStep\",\"duration\":0.5,\"skippable\":true}", nullptr},
        {"single", "null", nullptr},
        {"target", "\"Root/Child\"", nullptr},
        {"target", "null", nullptr},
        {"peer", "\"Root\"", nullptr},
        {"asset", "\"Data/Assets/Lives\"", nullptr},
        {"objectTemplate", "\"Data/Modes/Marker\"", nullptr},
        {"objectTemplate", "null", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.json);
        // One component serves all rows, so a row starts from what the row before it left. That
        // makes "[]" after "[1,2,3]" prove that a list is replaced and not appended to, and null
        // after a WaitStep prove that the pointer is cleared.
        FieldAccess::SetJson(*kinds, c.field, c.json);
        EXPECT_EQ(FieldAccess::GetJson(*kinds, c.field), c.written ? c.written : c.json);
    }
}

TEST_F(SerializationFields, ReadValuesLandInTheirFields) {
    const TypeInfo* info = TypeRegistry::Find("Kinds");
    ASSERT_NE(info, nullptr);
    // The TypeInfo and the address must belong to the same class. MostDerived supplies the address
    // of the whole object, as the fields are reached from there.
    FieldAccess::ObjectFromJson(*info, FieldAccess::MostDerived(*kinds), R"({
        "b": true, "i8": -3, "u64": 18446744073709551615, "f": 0.1, "s": "txt", "mood": 5,
        "v2": [1.5, -2], "color": [0.5, 0.25, 1], "rect": [1, 2, 3, 4], "nested": [["a"], []],
        "byNumber": {"-3": "x"}, "byMood": {"5": {"label": "m"}},
        "inner": {"count": 2},
        "steps": [{"type": "WaitStep", "skippable": false}, {"type": "SayStep", "text": "hi", "extras": [{}]}],
        "target": "Root/Child", "peer": "Root", "asset": "Data/Assets/Lives"})");
    EXPECT_TRUE(kinds->b);
    EXPECT_EQ(kinds->i8, -3);
    EXPECT_EQ(kinds->u64, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(kinds->f, 0.1f);
    EXPECT_EQ(kinds->s, "txt");
    EXPECT_EQ(kinds->mood, Mood::Angry);
    EXPECT_EQ(kinds->v2, Vec2(1.5f, -2));
    EXPECT_EQ(kinds->color, Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(kinds->rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(kinds->nested, (std::vector<std::vector<std::string>>{{"a"}, {}}));
    EXPECT_EQ(kinds->byNumber, (std::map<int, std::string>{{-3, "x"}}));
    // Missing members of records keep their defaults.
    ASSERT_EQ(kinds->byMood.count(Mood::Angry), 1u);
    // operator[] adds a default Inner for a missing key, so the presence check has to come first.
    // Without it the count of 7 below could come from an entry that was never read.
    EXPECT_EQ(kinds->byMood[Mood::Angry].label, "m");
    EXPECT_EQ(kinds->byMood[Mood::Angry].count, 7);
    EXPECT_EQ(kinds->inner.count, 2);
    EXPECT_EQ(kinds->inner.label, "default");
    EXPECT_EQ(kinds->inner.offset, Vec2(1, 2));
    ASSERT_EQ(kinds->steps.size(), 2u);
    // The vector holds Step pointers, so the casts show which class the "type" member created. A
    // wrong class gives null, and the assertion after them stops the test before it is
    // dereferenced.
    auto* wait = dynamic_cast<WaitStep*>(kinds->steps[0].get());
    auto* say = dynamic_cast<SayStep*>(kinds->steps[1].get());
    ASSERT_TRUE(wait && say);
    EXPECT_FALSE(wait->skippable);
    EXPECT_EQ(wait->duration, 1);
    EXPECT_EQ(say->text, "hi");
    ASSERT_EQ(say->extras.size(), 1u);
    EXPECT_EQ(say->extras[0].label, "default");
    EXPECT_EQ(kinds->target.Get(), child);
    EXPECT_EQ(kinds->peer.Get(), kinds);
    ASSERT_NE(kinds->asset, nullptr);
    EXPECT_EQ(kinds->asset->lives, 5);
    // This compares pointers, not contents: the field and a later Load of the same path share one
    // asset.
    EXPECT_EQ(kinds->asset, Resources::Load<Lives>("Data/Assets/Lives"));

    // The whole object written and read into a fresh one gives the same values.
    Kinds* other = world->CreateObject("Other")->AddComponent<Kinds>();
    // Comparing the two texts also covers the fields the input above left out. Paths resolve to
    // the same scene objects from any component, so the peer of other is kinds and not other
    // itself.
    std::string json = FieldAccess::ObjectToJson(*info, FieldAccess::MostDerived(*kinds));
    FieldAccess::ObjectFromJson(*info, FieldAccess::MostDerived(*other), json);
    EXPECT_EQ(FieldAccess::ObjectToJson(*info, FieldAccess::MostDerived(*other)), json);
    EXPECT_EQ(other->target.Get(), child);
}

TEST_F(SerializationFields, TheLargestFloatsAreWrittenAndReadBack) {
    // The largest float is about 3.40282347e38, and its short decimal form 3.4028235e38 lies
    // slightly above that. A reader that compared the parsed double directly with the float limit
    // would refuse such a text, so the ends of the range need their own test.
    for (float f : {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()}) {
        kinds->f = f;
        const std::string written = Engine::FieldAccess::GetJson(*kinds, "f");
        // Cleared so that the final comparison can't pass on the value set before writing.
        kinds->f = 0;
        Engine::FieldAccess::SetJson(*kinds, "f", written);
        EXPECT_EQ(kinds->f, f) << written;
    }
}

TEST_F(SerializationFields, BadValueFailsNamingTheFieldAndLeavesItUnchanged) {
    struct Case {
        const char* field;
        const char* json;
        const char* message;
    };
    // The message follows the nesting, with indexes from zero: a bad count in the first extra of
    // the first step is 'steps[0].extras[0].count'. Range rows lie just past a limit, such as
    // 9.3e18 against about 9.22e18 for int64_t. A misspelt member like 'cuont' is an error, while
    // a missing one keeps its default. An unregistered type and a registered type of the wrong
    // base give different messages.
    const Case cases[] = {
        {"f", "\"fast\"", "Kinds: field 'f': expected a number, got a string"},
        {"f", "1e39", "Kinds: field 'f': value 1e+39 is out of range for a float"},
        {"i8", "200", "Kinds: field 'i8': value 200 is out of range (-128..127)"},
        {"i64", "9.3e18", "Kinds: field 'i64': value 9300000000000000000 is out of range"},
        {"u64", "1.9e19", "Kinds: field 'u64': value 1.9e+19 is out of range"},
        {"u16", "-1", "Kinds: field 'u16': value -1 is out of range (0..65535)"},
        {"i", "1.5", "Kinds: field 'i': expected an integer, got 1.5"},
        {"b", "1", "Kinds: field 'b': expected a boolean, got an integer"},
        {"s", "null", "Kinds: field 's': expected a string, got null"},
        {"v2", "[1]", "Kinds: field 'v2': expected an array of 2 numbers [x, y], got an array of 1"},
        {"rect", "{}", "Kinds: field 'rect': expected an array of 4 numbers [x, y, width, height], got an object"},
        {"ints", "[1,\"x\"]", "Kinds: field 'ints[1]': expected an integer, got a string"},
        {"byNumber", "{\"x\":\"y\"}", "Kinds: field 'byNumber': key 'x' is not an integer"},
        {"byMood", "{\"300\":{}}", "Kinds: field 'byMood': key '300' is out of range"},
        {"inner", "{\"cuont\":1}", "Kinds: field 'inner.cuont': no such field in 'Inner'"},
        {"inners", "[{\"label\":2}]", "Kinds: field 'inners[0].label': expected a string, got an integer"},
        {"steps", "[{\"duration\":1}]", "Kinds: field 'steps[0]': expected an object with a \"type\" member"},
        {"steps", "[{\"type\":\"Nope\"}]", "Kinds: field 'steps[0]': unknown type 'Nope'"},
        {"steps", "[{\"type\":\"Inner\"}]", "Kinds: field 'steps[0]': type 'Inner' is not a 'Step'"},
        {"steps", "[{\"type\":\"SayStep\",\"extras\":[{\"count\":\"x\"}]}]",
         "Kinds: field 'steps[0].extras[0].count': expected an integer, got a string"},
        {"asset", "\"Data/Missing\"", "Kinds: field 'asset': resource 'Data/Missing' not found"},
        {"asset", "\"Data/Modes/Marker\"", "Kinds: field 'asset': resource 'Data/Modes/Marker' is not a 'Lives'"},
        {"asset", "3", "Kinds: field 'asset': expected a resource path, got an integer"},
        {"target", "\"Nowhere\"", "Kinds: field 'target': no object at path 'Nowhere'"},
        {"target", "[]", "Kinds: field 'target': expected a reference (null, a local id or a path), got an array"},
        {"peer", "\"Root/Child\"", "Kinds: field 'peer': object 'Root/Child' has no 'Kinds'"},
        {"nope", "1", "Kinds: no field 'nope'"},
        {"f", "{", "Kinds: field 'f': not valid JSON text"},
    };
    // Values other than the defaults make a partial write visible. For "[1,\"x\"]" the first
    // element is valid, yet ints must still be {9} afterwards and not {1}.
    kinds->f = 3;
    kinds->ints = {9};
    kinds->inner.count = 4;
    kinds->steps = {std::make_shared<WaitStep>()};
    kinds->target = root;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.json);
        // 'nope' is not registered, so FindField returns null and GetJson is not asked for it.
        std::string before =
            TypeRegistry::Find("Kinds")->FindField(c.field) ? FieldAccess::GetJson(*kinds, c.field) : "";
        try {
            FieldAccess::SetJson(*kinds, c.field, c.json);
            // ADD_FAILURE records the failure and lets the loop go on, where FAIL would leave the
            // test and skip the remaining rows.
            ADD_FAILURE() << "expected an error";
        } catch (const SerializationError& e) {
            // A substring search lets a row give just the part that matters; the 64-bit rows stop
            // before any range text.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        if (!before.empty()) { EXPECT_EQ(FieldAccess::GetJson(*kinds, c.field), before); }
    }
}

TEST_F(SerializationFields, TypedAccessByNameChecksTheType) {
    Walk* walk = root->AddComponent<Walk>();
    EXPECT_TRUE(FieldAccess::Set<float>(*walk, "speed", 4.0f));  // declared by the base
    EXPECT_EQ(walk->speed, 4.0f);
    EXPECT_TRUE(FieldAccess::Set<int>(*walk, "steps", 3));
    EXPECT_EQ(walk->steps, 3);
    // Typed access does not convert: an int offered to a float field is refused with false, as is
    // an unknown name, and the speed stays 4. SetJson reports such mistakes by throwing instead.
    EXPECT_FALSE(FieldAccess::Set<int>(*walk, "speed", 1));
    EXPECT_FALSE(FieldAccess::Set<float>(*walk, "missing", 1.0f));
    EXPECT_EQ(walk->speed, 4.0f);
    ASSERT_NE((FieldAccess::Get<bool>(*walk, "canRun")), nullptr);
    // Get returns a pointer to the member itself, not to a copy, so writing through it changes the
    // component and it must not outlive that component.
    EXPECT_EQ((FieldAccess::Get<bool>(*walk, "canRun")), &walk->canRun);

    // Through a base reference the object's own class decides the fields.
    Component& asComponent = *walk;
    EXPECT_EQ(FieldAccess::GetJson(asComponent, "accel"), "10.0");
    Kinds plain;  // never on an object: a detached component is still a registered type
    EXPECT_EQ(FieldAccess::GetJson(plain, "i"), "0");
    // Plain has no registration, and the JSON call throws for such a component rather than
    // returning an empty result.
    EXPECT_THROW(FieldAccess::GetJson(*root->AddComponent<Plain>(), "x"), SerializationError);
}

TEST_F(SerializationFields, TaggedFieldsAreFoundThroughTheHierarchy) {
    const TypeInfo* walkType = TypeRegistry::Find("Walk");
    const TypeInfo* motionType = TypeRegistry::Find("Motion");
    ASSERT_TRUE(walkType && motionType);
    // Types are compared by address, so the base of Walk must be the very TypeInfo that Find
    // returns for Motion.
    EXPECT_EQ(walkType->Base(), motionType);
    EXPECT_TRUE(walkType->IsA(*motionType));
    EXPECT_FALSE(motionType->IsA(*walkType));
    std::vector<std::string> names;
    for (const FieldInfo* f : walkType->AllFields()) names.push_back(f->name);
    // Base fields come first, then the type's own, each group in the order of registration.
    EXPECT_EQ(names, (std::vector<std::string>{"speed", "canRun", "accel", "steps"}));

    // Multiply every float tagged "runSpeed", as a character does with its movements.
    Walk* walk = root->AddComponent<Walk>();
    Motion* motion = root->AddComponent<Motion>();
    // The casts give both elements one type, which the braced list needs for its element type to
    // be deduced.
    for (Component* c : {static_cast<Component*>(walk), static_cast<Component*>(motion)}) {
        const TypeInfo* t = TypeRegistry::TypeOf(*c);
        ASSERT_NE(t, nullptr);
        for (const FieldInfo* f : t->AllFields()) {
            if (!f->HasTag("runSpeed")) continue;
            // Get returns null when the field is not a float, so a tag on a field of another type
            // is skipped and not misread.
            if (float* v = t->Get<float>(FieldAccess::MostDerived(*c), *f)) *v *= 2;
        }
    }
    // Walk has two tagged floats: speed goes from 2 to 4 and accel from 10 to 20. The tag on speed
    // was given at Motion, so it holds for derived types too.
    EXPECT_EQ(walk->speed, 4);
    EXPECT_EQ(walk->accel, 20);
    EXPECT_EQ(motion->speed, 4);
    EXPECT_EQ(walkType->FindField("accel")->declaringType, walkType);
    EXPECT_EQ(walkType->FindField("speed")->declaringType, motionType);
}

TEST_F(SerializationFields, CopyIsDeep) {
    kinds->steps = {std::make_shared<SayStep>()};
    static_cast<SayStep&>(*kinds->steps[0]).text = "one";
    kinds->byMood[Mood::Angry].count = 1;
    kinds->target = child;
    kinds->asset = Resources::Load<Lives>("Data/Assets/Lives");
    Kinds copy;
    // The destination comes before the source. Swapping them would overwrite kinds with the
    // defaults of copy.
    FieldAccess::CopyFields(*TypeRegistry::Find("Kinds"), FieldAccess::MostDerived(copy),
                            FieldAccess::MostDerived(*kinds));
    ASSERT_EQ(copy.steps.size(), 1u);
    // The step must be a new object with the same text, and still a SayStep although the vector's
    // element type is Step.
    EXPECT_NE(copy.steps[0], kinds->steps[0]);
    auto* say = dynamic_cast<SayStep*>(copy.steps[0].get());
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(say->text, "one");
    EXPECT_EQ(copy.byMood[Mood::Angry].count, 1);
    // Deep copying stops at references: the handle still points to the same child, and the asset
    // is shared, not cloned.
    EXPECT_EQ(copy.target.Get(), child);
    EXPECT_EQ(copy.asset, kinds->asset);
}

TEST_F(SerializationFields, RegistrationMistakesAreRefused) {
    struct Other : Component {
        int enabled = 0;
        int a = 0;
    };
    // Names and classes pair up one to one: a taken name is refused for another class, and a
    // registered class is refused a second name. Mistakes in registration throw std::logic_error,
    // whereas bad JSON data throws SerializationError.
    EXPECT_THROW(TypeRegistry::Component<Other>("Kinds"), std::logic_error);
    EXPECT_THROW(TypeRegistry::Component<Kinds>("KindsAgain"), std::logic_error);
    // Other really has a member called enabled, so it is the field name that a component may not
    // register.
    EXPECT_THROW(TypeRegistry::Component<Other>("OtherKind").Field("enabled", &Other::enabled), std::logic_error);
    EXPECT_THROW(TypeRegistry::Component<Other>("OtherKind").Field("a", &Other::a).Field("a", &Other::a),
                 std::logic_error);
    EXPECT_THROW(TypeRegistry::Record<Inner>("Inner").Field("", &Inner::count), std::logic_error);
}

}  // namespace
