/*
 * Checks the form of JSON meant for people: layers and enum keys by name, and a record that
 * converts between two shapes. Records pass through the fixture's Write and Read, which look up
 * the TypeInfo by C++ type. Scenes pass through SceneFile, which writes a tree of objects and
 * builds a new one from the text. Layer names are state shared through LayerMask, so the fixture
 * sets them before each test and resets them afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/EnumNames.hpp"
#include "engine/Json.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/SceneFile.hpp"
#include "engine/serialization/SerializationError.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

namespace {

PIXELRUN_ENUM(Season, int, Spring = 0, Autumn = 2)

}  // namespace

namespace {

using Engine::LayerMask;

struct Sight {
    LayerMask sees;
    std::map<Season, int> harvest;
    static void Describe(Engine::TypeBuilder<Sight>& t) {
        t.Field("sees", &Sight::sees).Field("harvest", &Sight::harvest);
    }
};

// A record whose files may give its pair of numbers as {"pair": {"first": a, "second": b}}
// instead of the stored list "values".
struct Pair {
    std::vector<int> values;
    // Puts "values" in place of "pair" and keeps the other members, because a derived type stores
    // its own fields in the same object. {"third": 7, "pair": {"first": 1, "second": 2}} becomes
    // {"third": 7, "values": [1, 2]}.
    static void ToStored(Engine::JsonValue& object) {
        const Engine::JsonValue* pair = object.Find("pair");
        // Without a "pair" the object is already in the stored form and is left as it is, which
        // lets both forms be read.
        if (!pair) return;
        Engine::JsonValue::ArrayType values{*pair->Find("first"), *pair->Find("second")};
        Engine::JsonValue::ObjectType rest;
        for (auto& [name, value] : object.GetObject())
            if (name != "pair") rest.emplace_back(name, value);
        rest.emplace_back("values", Engine::JsonValue::Array(std::move(values)));
        // Assigned last, since pair and the loop's references point into the old object until
        // here.
        object = Engine::JsonValue::Object(std::move(rest));
    }
    static void ToReadable(Engine::JsonValue& object) {
        const Engine::JsonValue* values = object.Find("values");
        if (!values || values->GetArray().size() != 2) return;  // no readable form for other lengths
        Engine::JsonValue pair =
            Engine::JsonValue::Object({{"first", values->GetArray()[0]}, {"second", values->GetArray()[1]}});
        object = Engine::JsonValue::Object({{"pair", pair}});
    }
    static void Describe(Engine::TypeBuilder<Pair>& t) {
        t.Field("values", &Pair::values).FileForm(&ToStored, &ToReadable);
    }
};
// This Describe hides the one in Pair and sets no file form. The conversion comes from naming Pair
// as the base at registration.
struct Pair3 : Pair {
    int third = 0;
    static void Describe(Engine::TypeBuilder<Pair3>& t) { t.Field("third", &Pair3::third); }
};

// Holds one handle to a component and one to an object, so the scene test can follow both kinds of
// reference.
class Beacon : public Engine::Component {
public:
    LayerMask shinesOn;
    Season season = Season::Spring;
    Engine::Handle<Beacon> partner;
    Engine::Handle<Engine::SceneObject> watched;
    static void Describe(Engine::TypeBuilder<Beacon>& t) {
        t.Field("shinesOn", &Beacon::shinesOn)
            .Field("season", &Beacon::season)
            .Field("partner", &Beacon::partner)
            .Field("watched", &Beacon::watched);
    }
};

class ReadableForm : public TestSupport::EngineFixture {
protected:
    ReadableForm() {
        Engine::TypeRegistry::Record<Sight>("ReadableForm.Sight");
        Engine::TypeRegistry::Record<Pair>("ReadableForm.Pair");
        Engine::TypeRegistry::Record<Pair3, Pair>("ReadableForm.Pair3");
        Engine::TypeRegistry::Component<Beacon>("ReadableForm.Beacon");
        // The reset comes before the naming so that no layer name from elsewhere remains. After
        // this layer 0 is "Default", 8 is "Ground" and 11 is "Ladders"; layer 9 must stay unnamed,
        // as several checks use it for the fallback to a number.
        LayerMask::ResetToDefaults();
        LayerMask::SetLayerName(8, "Ground");
        LayerMask::SetLayerName(11, "Ladders");
    }
    ~ReadableForm() override { LayerMask::ResetToDefaults(); }

    // T must be registered, since the result of Find is dereferenced; the constructor does this
    // for the records used here.
    template <class T> static std::string Write(const T& value) {
        return Engine::FieldAccess::ObjectToJson(*Engine::TypeRegistry::Find<T>(), &value);
    }
    // Starts from a default T, so members the text leaves out keep their defaults.
    template <class T> static T Read(const std::string& json) {
        T value;
        Engine::FieldAccess::ObjectFromJson(*Engine::TypeRegistry::Find<T>(), &value, json);
        return value;
    }
};

TEST_F(ReadableForm, LayerMasksAreWrittenAsTheNamesOfTheirLayers) {
    struct Case {
        int mask;
        const char* json;
    };
    // 768 is 256 + 512, the bits of layers 8 and 9. One unnamed layer turns the whole mask into a
    // number, so no bit is dropped. -1 has all bits set and gets a single word instead of a list.
    const Case cases[] = {
        {0, "[]"},
        {1 << 8, "[\"Ground\"]"},
        {(1 << 8) | (1 << 11) | 1, "[\"Default\",\"Ground\",\"Ladders\"]"},
        {-1, "\"Everything\""},
        {(1 << 8) | (1 << 9), "768"},  // layer 9 has no name: the bits stay a number
    };
    for (const Case& c : cases) {
        Sight s;
        s.sees = c.mask;
        const std::string written = Write(s);
        EXPECT_EQ(written, std::string("{\"sees\":") + c.json + ",\"harvest\":{}}");
        EXPECT_EQ(Read<Sight>(written).sees, c.mask) << c.json;
    }
}

TEST_F(ReadableForm, LayerMasksReadANameANumberOrAList) {
    EXPECT_EQ(Read<Sight>(R"({"sees": "Ladders"})").sees, 1 << 11);
    // 2304 is 256 + 2048, layers 8 and 11, the same mask as the list of two names below.
    EXPECT_EQ(Read<Sight>(R"({"sees": 2304})").sees, 2304);
    EXPECT_EQ(Read<Sight>(R"({"sees": ["Ground", "Ladders"]})").sees, 2304);
    try {
        Read<Sight>(R"({"sees": ["Ground", "Lava"]})");
        FAIL() << "an unknown layer was accepted";
    } catch (const Engine::SerializationError& e) {
        const std::string what = e.what();
        // The error lists the names that would have been accepted, and the check after it wants
        // the field named as well.
        EXPECT_NE(what.find("\"Lava\" names no layer (Default, Ground, Ladders)"), std::string::npos) << what;
        EXPECT_NE(what.find("sees"), std::string::npos) << what;
    }
}

TEST_F(ReadableForm, EnumKeysAreWrittenByNameAndReadByNameOrNumber) {
    Sight s;
    // 5 has no name in Season, so its key falls back to the number. The keys follow the enum
    // values 0, 2, 5, not the alphabet.
    s.harvest = {{Season::Spring, 3}, {Season::Autumn, 9}, {static_cast<Season>(5), 1}};
    EXPECT_EQ(Write(s), R"({"sees":[],"harvest":{"Spring":3,"Autumn":9,"5":1}})");
    EXPECT_EQ(Read<Sight>(Write(s)).harvest, s.harvest);
    EXPECT_EQ(Read<Sight>(R"({"harvest": {"2": 4}})").harvest, (std::map<Season, int>{{Season::Autumn, 4}}));
    EXPECT_THROW(Read<Sight>(R"({"harvest": {"Winter": 4}})"), Engine::SerializationError);
}

TEST_F(ReadableForm, ATypeWithTwoFormsReadsBothAndWritesTheReadableOne) {
    Pair p = Read<Pair>(R"({"pair": {"first": 4, "second": 5}})");
    EXPECT_EQ(p.values, (std::vector<int>{4, 5}));
    EXPECT_EQ(Read<Pair>(R"({"values": [4, 5]})").values, p.values) << "the stored form still reads";
    EXPECT_EQ(Write(p), R"({"pair":{"first":4,"second":5}})");
    // A third number has no place in first and second, so this list is written in the stored form.
    p.values = {1, 2, 3};
    EXPECT_EQ(Write(p), R"({"values":[1,2,3]})") << "kept as stored when the readable form would lose values";

    // A derived type takes its base's forms.
    Pair3 d = Read<Pair3>(R"({"third": 7, "pair": {"first": 1, "second": 2}})");
    EXPECT_EQ(d.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(d.third, 7);
}

TEST_F(ReadableForm, AWrittenSceneNamesItsLayersAndLoadsToTheSameObjects) {
    Engine::SceneObject* holder = world->CreateObject("Holder");
    holder->SetActive(false);  // nothing built under it wakes
    Engine::SceneObject* a = world->CreateObject("A", &holder->GetTransform());
    a->SetLayer(8);
    a->SetTag("Player");
    a->GetTransform().SetLocalPosition({1, 2, 0});
    Engine::SceneObject* b = world->CreateObject("B", &a->GetTransform());
    b->SetActive(false);
    b->SetLayer(9);
    auto* first = a->AddComponent<Beacon>();
    auto* second = b->AddComponent<Beacon>();
    first->shinesOn = (1 << 8) | (1 << 11);
    first->season = Season::Autumn;
    // The two beacons refer to each other, so neither can be fully linked until both exist.
    first->partner = second;
    first->watched = b;
    second->partner = first;
    second->SetEnabled(false);

    // Only a is passed; b is written as its child.
    const std::string written = Engine::SceneFile::Write({a});
    const Engine::JsonValue json = Engine::JsonValue::Parse(written);
    // The references taken from here on point into json, which must stay alive while they are
    // used.
    const Engine::JsonValue& root = json.Find("objects")->GetArray().at(0);
    EXPECT_EQ(root.Find("layer")->GetString(), "Ground");
    const Engine::JsonValue& beacon = root.Find("components")->GetArray().at(0);
    EXPECT_EQ(beacon.Find("shinesOn")->Dump(), R"(["Ground","Ladders"])");
    EXPECT_EQ(beacon.Find("season")->GetString(), "Autumn");
    const Engine::JsonValue& child = root.Find("children")->GetArray().at(0);
    EXPECT_EQ(child.Find("layer")->GetInteger(), 9) << "an unnamed layer keeps its number";

    Engine::SceneObject* holder2 = world->CreateObject("Holder2");
    holder2->SetActive(false);
    // Built under a second inactive holder, so the copies don't wake either.
    std::vector<Engine::SceneObject*> built = Engine::SceneFile::Build(written, "written", &holder2->GetTransform());
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(Engine::SceneFile::Write(built), written);
    auto* copy = built[0]->GetComponent<Beacon>();
    ASSERT_NE(copy, nullptr);
    // The rebuilt handles must lead to the rebuilt objects. The originals still exist in the same
    // world, so a link back to them would otherwise go unnoticed.
    auto* copyB = built[0]->GetTransform().Children().at(0)->Owner().GetComponent<Beacon>();
    EXPECT_EQ(copy->partner.Get(), copyB);
    EXPECT_EQ(copyB->partner.Get(), copy);
    EXPECT_EQ(copy->watched.Get(), &copyB->Owner());
    // A component's enabled flag and its object's active flag are stored separately, and both were
    // switched off on B.
    EXPECT_FALSE(copyB->Enabled());
    EXPECT_FALSE(copyB->Owner().ActiveSelf());
    EXPECT_EQ(built[0]->Tag(), "Player");
}

TEST_F(ReadableForm, AnObjectsLayerIsReadByName) {
    // No parent is passed here, so the object itself is marked inactive in the text.
    const char* text = R"({"objects": [{"name": "L", "active": false, "layer": "Ladders"}]})";
    std::vector<Engine::SceneObject*> built = Engine::SceneFile::Build(text, "text");
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]->Layer(), 11);
    try {
        Engine::SceneFile::Build(R"({"objects": [{"name": "L", "layer": "Lava"}]})", "text");
        FAIL() << "an unknown layer was accepted";
    } catch (const Engine::SerializationError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Lava\" names no layer"), std::string::npos) << e.what();
    }
}

}  // namespace
