// The exact text of the files the game writes: the preferences, scenes written back and the saved
// values. Players keep these files across versions and tools compare them, so the expected texts
// below are the bytes earlier versions wrote for the same values; a change of layout or number
// notation shows up here first.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/FileSystem.hpp"
#include "engine/Json.hpp"
#include "engine/Preferences.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/SceneFile.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

namespace {

// Numbers where the two usual notations part: round numbers from 1e5 up, small ones below 1e-3,
// the limits of a float, a value whose double has many digits, negative zero.
const std::vector<float> kFloats = {0.1f,   100000.0f, 0.0001f, 1e-05f, 1e15f,     1e16f, 3.4028235e38f,
                                    -0.0f,  1.0f / 3,  1e-45f,  16777216.0f, 0.001f, 123456.5f, -2.5e-07f};

// A record with one field of each kind whose notation is compared: a float list, a double, an
// escaped string and a map with string keys.
struct Gauge {
    std::vector<float> readings;
    double precise = 0;
    std::string label;
    std::map<std::string, int> counts;
    static void Describe(Engine::TypeBuilder<Gauge>& t) {
        t.Field("readings", &Gauge::readings)
            .Field("precise", &Gauge::precise)
            .Field("label", &Gauge::label)
            .Field("counts", &Gauge::counts);
    }
};

// Nests the record in a component, so that the scene text also shows how an object inside a
// component is indented.
class Dial : public Engine::Component {
public:
    Gauge gauge;
    float needle = 0;
    float limit = 0;
    // The names given here become the JSON keys, and the expected texts list them in this order.
    static void Describe(Engine::TypeBuilder<Dial>& t) {
        t.Field("gauge", &Dial::gauge).Field("needle", &Dial::needle).Field("limit", &Dial::limit);
    }
};

// The scene test and the saved value test share this value, so differences between their expected
// texts come from the writer and not from the data.
Gauge SampleGauge() {
    Gauge g;
    g.readings = kFloats;
    // Far beyond the range of a float, so a path that narrowed the double would lose it.
    g.precise = 1e300;
    // Mixes what a writer must escape with what it must leave alone. The quote, the backslash, the
    // tab and byte 0x01 come out escaped, while the UTF-8 sequences and byte 0x7f stay as raw
    // bytes.
    g.label = "caf\xc3\xa9 \xe2\x98\x83 \"q\" \\ \t\x01\x7f";
    // Inserted out of order on purpose: the map sorts by unsigned bytes, giving "a", "b" and then
    // the key that starts with 0xc3. The last value is the largest 32-bit int.
    g.counts = {{"b", -3}, {"a", 7}, {"\xc3\xa4", 2147483647}};
    return g;
}

class StoredJsonText : public TestSupport::EngineFixture {
protected:
    // Both types must be registered before a test adds a Dial or looks up Gauge. The name given
    // for Dial is the one that appears as "type" in the scene text.
    StoredJsonText() {
        Engine::TypeRegistry::Record<Gauge>("StoredJsonText.Gauge");
        Engine::TypeRegistry::Component<Dial>("StoredJsonText.Dial");
    }
};

// Each preference is written as an object with a type letter in "t" ("f", "i" or "s") and its
// value in "v", ordered by key and not by the order of the calls.
TEST_F(StoredJsonText, PreferencesFileIsWrittenAsBefore) {
    // The folder is set before Reload, so that the preferences start from the temporary folder;
    // the expected text has room only for the keys set below.
    Engine::Application::SetPersistentDataPath(TempDir());
    Engine::Preferences::Reload();
    // Numbering from 10 gives every key two digits, so the 14 keys f10 to f23 sort in the order of
    // the list. Counting from 0 would place f10 between f1 and f2.
    for (size_t i = 0; i < kFloats.size(); ++i) Engine::Preferences::SetFloat("f" + std::to_string(10 + i), kFloats[i]);
    // JSON has no number for these three, so they are expected as the strings "NaN", "Infinity"
    // and "-Infinity", still with the type letter "f".
    Engine::Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Engine::Preferences::SetFloat("inf", std::numeric_limits<float>::infinity());
    Engine::Preferences::SetFloat("-inf", -std::numeric_limits<float>::infinity());
    Engine::Preferences::SetInt("min", std::numeric_limits<int>::min());
    Engine::Preferences::SetInt("max", std::numeric_limits<int>::max());
    Engine::Preferences::SetString("text", "caf\xc3\xa9 \xe2\x98\x83 \"q\" \\ / \n\t\x01\x1f\x7f");
    Engine::Preferences::SetString("", "");
    // Byte order puts the empty key first, then "-inf" (0x2d), this key (0x42) and the lower-case
    // names from 0x66 on.
    Engine::Preferences::SetString("B \xc3\xa4", "key order is by bytes");
    ASSERT_TRUE(Engine::Preferences::Save());
    const std::string text = Engine::FileSystem::ReadAllText(Engine::Preferences::FilePath());
    Engine::Preferences::Reload();
    // Floats appear here with the digits of the double they widen to: 0.1f becomes
    // 0.10000000149011612 and 1e15f becomes 999999986991104.0. The double of 0.0001f lies just
    // below 1e-4 and takes an exponent, while that of 0.001f is written out in full. The newline
    // after the closing brace belongs to the file.
    EXPECT_EQ(text, "{\n"
        "  \"\": {\n"
        "    \"t\": \"s\",\n"
        "    \"v\": \"\"\n"
        "  },\n"
        "  \"-inf\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": \"-Infinity\"\n"
        "  },\n"
        "  \"B \xc3\xa4\": {\n"
        "    \"t\": \"s\",\n"
        "    \"v\": \"key order is by bytes\"\n"
        "  },\n"
        "  \"f10\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": 0.10000000149011612\n"
        "  },\n"
        "  \"f11\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": 100000.0\n"
        "  },\n"
        "  \"f12\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": 9.999999747378752e-05\n"
        "  },\n"
        "  \"f13\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": 9.999999747378752e-06\n"
        "  },\n"
        "  \"f14\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": 999999986991104.0\n"
        "  },\n"
        "  \"f15\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": 1.0000000272564224e+16\n"
        "  },\n"
        "  \"f16\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": 3.4028234663852886e+38\n"
        "  },\n"
        "  \"f17\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": -0.0\n"
        "  },\n"
        "  \"f18\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": 0.3333333432674408\n"
        "  },\n"
        "  \"f19\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": 1.401298464324817e-45\n"
        "  },\n"
        "  \"f20\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": 16777216.0\n"
        "  },\n"
        "  \"f21\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": 0.0010000000474974513\n"
        "  },\n"
        "  \"f22\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": 123456.5\n"
        "  },\n"
        "  \"f23\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": -2.499999993688107e-07\n"
        "  },\n"
        "  \"inf\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": \"Infinity\"\n"
        "  },\n"
        "  \"max\": {\n"
        "    \"t\": \"i\",\n"
        "    \"v\": 2147483647\n"
        "  },\n"
        "  \"min\": {\n"
        "    \"t\": \"i\",\n"
        "    \"v\": -2147483648\n"
        "  },\n"
        "  \"nan\": {\n"
        "    \"t\": \"f\",\n"
        "    \"v\": \"NaN\"\n"
        "  },\n"
        "  \"text\": {\n"
        "    \"t\": \"s\",\n"
        "    \"v\": \"caf\xc3\xa9 \xe2\x98\x83 \\\"q\\\" \\\\ / \\n\\t\\u0001\\u001f\x7f\"\n"
        "  }\n"
        "}\n");
}

// Covers a scene of two levels: the root has every transform value and component field set, the
// child keeps its defaults. Unlike in the preferences, floats appear with the few digits that
// identify the float, so 1.0f / 3 is 0.33333334 and not 0.3333333432674408.
TEST_F(StoredJsonText, WrittenSceneIsAsBefore) {
    Engine::SceneObject* root = world->CreateObject("Root");
    // One value for each side of the notation limits: 100000.0 and 0.0001 are written out, 1e-05
    // takes an exponent.
    root->GetTransform().SetLocalPosition({100000.0f, 0.0001f, 1e-05f});
    // Many times a full turn, and expected back as 1e+20, so the angle must not be reduced on its
    // way to the file.
    root->GetTransform().SetLocalRotation(1e20f);
    root->GetTransform().SetLocalScale({0.1f, 1.0f / 3, 2});
    auto* dial = root->AddComponent<Dial>();
    dial->gauge = SampleGauge();
    dial->needle = 16777216.0f;
    // Inside a component, too, infinity becomes the string "Infinity".
    dial->limit = std::numeric_limits<float>::infinity();
    // Only the root is handed to Write; the child has to be found through its parent and appears
    // under "children".
    Engine::SceneObject* child = world->CreateObject("Child", &root->GetTransform());
    // The child's untouched transform leaves no position, rotation or scale in the text, but its
    // component lists every field even at the default, with [] and {} for the empty containers.
    child->AddComponent<Dial>();
    // Indented by two spaces per level, and ending at the brace with no newline, unlike the
    // preferences file.
    EXPECT_EQ(Engine::SceneFile::Write({root}), "{\n"
        "  \"objects\": [\n"
        "    {\n"
        "      \"name\": \"Root\",\n"
        "      \"position\": [\n"
        "        100000.0,\n"
        "        0.0001,\n"
        "        1e-05\n"
        "      ],\n"
        "      \"rotation\": 1e+20,\n"
        "      \"scale\": [\n"
        "        0.1,\n"
        "        0.33333334,\n"
        "        2.0\n"
        "      ],\n"
        "      \"components\": [\n"
        "        {\n"
        "          \"type\": \"StoredJsonText.Dial\",\n"
        "          \"gauge\": {\n"
        "            \"readings\": [\n"
        "              0.1,\n"
        "              100000.0,\n"
        "              0.0001,\n"
        "              1e-05,\n"
        "              1e+15,\n"
        "              1e+16,\n"
        "              3.4028235e+38,\n"
        "              -0.0,\n"
        "              0.33333334,\n"
        "              1e-45,\n"
        "              16777216.0,\n"
        "              0.001,\n"
        "              123456.5,\n"
        "              -2.5e-07\n"
        "            ],\n"
        "            \"precise\": 1e+300,\n"
        "            \"label\": \"caf\xc3\xa9 \xe2\x98\x83 \\\"q\\\" \\\\ \\t\\u0001\x7f\",\n"
        "            \"counts\": {\n"
        "              \"a\": 7,\n"
        "              \"b\": -3,\n"
        "              \"\xc3\xa4\": 2147483647\n"
        "            }\n"
        "          },\n"
        "          \"needle\": 16777216.0,\n"
        "          \"limit\": \"Infinity\"\n"
        "        }\n"
        "      ],\n"
        "      \"children\": [\n"
        "        {\n"
        "          \"name\": \"Child\",\n"
        "          \"components\": [\n"
        "            {\n"
        "              \"type\": \"StoredJsonText.Dial\",\n"
        "              \"gauge\": {\n"
        "                \"readings\": [],\n"
        "                \"precise\": 0.0,\n"
        "                \"label\": \"\",\n"
        "                \"counts\": {}\n"
        "              },\n"
        "              \"needle\": 0.0,\n"
        "              \"limit\": 0.0\n"
        "            }\n"
        "          ]\n"
        "        }\n"
        "      ]\n"
        "    }\n"
        "  ]\n"
        "}");
}

// Compares the two compact writers, ToJsonText and ObjectToJson. They agree on everything in the
// sample but two readings: 100000 is 1e+05 in the first and 100000.0 in the second, and 0.0001 is
// 1e-04 against 0.0001.
TEST_F(StoredJsonText, SavedValuesAreWrittenAsBefore) {
    // An exponent is not used for every large number: 1e+05 has one, while 16777216.0 and 123456.5
    // are written out. A whole number without an exponent keeps its ".0", and negative zero keeps
    // its sign.
    EXPECT_EQ(Engine::ToJsonText(kFloats), "[0.1,1e+05,1e-04,1e-05,1e+15,1e+16,3.4028235e+38,-0.0,0.33333334,1e-45,16777216.0,0.001,123456.5,-2.5e-07]");
    // Doubles follow the same notation as floats. 5e-324 is the smallest positive double, so its
    // single digit shows that no surplus digits are added.
    EXPECT_EQ(Engine::ToJsonText(std::vector<double>{1e300, 100000.0, 0.0001, -0.0, 5e-324}),
              "[1e+300,1e+05,1e-04,-0.0,5e-324]");
    // The float notation must stay the same when the list sits inside a record.
    EXPECT_EQ(Engine::ToJsonText(SampleGauge()), "{\"readings\":[0.1,1e+05,1e-04,1e-05,1e+15,1e+16,3.4028235e+38,-0.0,0.33333334,1e-45,16777216.0,0.001,123456.5,-2.5e-07],\"precise\":1e+300,\"label\":\"caf\xc3\xa9 \xe2\x98\x83 \\\"q\\\" \\\\ \\t\\u0001\x7f\",\"counts\":{\"a\":7,\"b\":-3,\"\xc3\xa4\":2147483647}}");
    // ObjectToJson takes a pointer, so the value needs a named object whose address can be passed.
    const Gauge gauge = SampleGauge();
    // Written through the registered field descriptions, this has the number notation of the scene
    // file but without its line breaks and indentation.
    EXPECT_EQ(Engine::FieldAccess::ObjectToJson(*Engine::TypeRegistry::Find<Gauge>(), &gauge), "{\"readings\":[0.1,100000.0,0.0001,1e-05,1e+15,1e+16,3.4028235e+38,-0.0,0.33333334,1e-45,16777216.0,0.001,123456.5,-2.5e-07],\"precise\":1e+300,\"label\":\"caf\xc3\xa9 \xe2\x98\x83 \\\"q\\\" \\\\ \\t\\u0001\x7f\",\"counts\":{\"a\":7,\"b\":-3,\"\xc3\xa4\":2147483647}}");
}

}  // namespace
