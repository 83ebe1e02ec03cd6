/*
 * Checks how the kit's saved records turn into XML and back. Values are written and read again,
 * written and compared with stored texts, or read from hand-made XML with missing, nil or wrong
 * parts. Together these cover what a round trip alone would miss, since a renamed element still
 * reads back when writer and reader change together. The last tests leave XML aside and check the
 * item counts and the description texts.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "character/persistence/XmlSerializer.hpp"
#include "kit/KitTypes.hpp"
#include "kit/audio/AudioManagerData.hpp"
#include "kit/items/ItemData.hpp"
#include "kit/level/LevelTypes.hpp"
#include "kit/persistence/PersistenceTypes.hpp"

using namespace Stridekit;

namespace {

class KitXmlTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the kit's types are registered before the
    // serializer is asked for one.
    static void SetUpTestSuite() { RegisterKitTypes(); }

    template <class T> static T RoundTrip(const T& value) {
        // Deserialize picks the type at run time and returns a std::any; any_cast throws unless it
        // holds exactly T, so a wrong type fails the test.
        return std::any_cast<T>(XmlSerializer::Deserialize(typeid(T), XmlSerializer::Serialize(value)));
    }
    template <class T> static T Read(const std::string& text) {
        return std::any_cast<T>(XmlSerializer::Deserialize(typeid(T), text));
    }
    static std::string Golden(const std::string& name) {
        // Opened as binary so that line ends are compared as stored. A file that cannot be opened
        // gives an empty text, and the comparison then fails under that file's name.
        std::ifstream in(std::string(PIXELRUN_TEST_SOURCE_DIR) + "/kit/data/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Holds all five characters for which XML has predefined entities, so missing escaping shows up.
const std::string kAwkward = "<door> & \"key\" 'A'";

TEST_F(KitXmlTest, StoredRecordsReadBackAsTheyWereWritten) {
    // Covers an empty guid, empty state and markup characters in both text fields.
    const std::vector<PersistableObjectData> objects{
        {"8e1c0f6a-0000-4000-8000-000000000001", true, ""},
        {"", false, kAwkward},
        {"guid & <more>", true, "opened by \"Bob\""},
    };
    EXPECT_EQ(RoundTrip(objects), objects);
    EXPECT_EQ(RoundTrip(std::vector<PersistableObjectData>{}), std::vector<PersistableObjectData>{});

    // Empty strings must come back as entries of their own; dropping one would shorten the list
    // and shift the rest.
    const std::vector<std::string> strings{"", kAwkward, "", "plain"};
    EXPECT_EQ(RoundTrip(strings), strings);

    ItemData items;
    items.AddStackable("coin", 42);
    // A count of 0 is still an entry and must not be lost on the way.
    items.AddStackable("gem & <ruby>", 0);
    items.AddNonStackable("");
    items.AddNonStackable("key");
    EXPECT_EQ(RoundTrip(items), items);
    EXPECT_EQ(RoundTrip(ItemData{}), ItemData{});

    // Three cases: no respawn point, an empty name and a name that needs escaping.
    for (const std::optional<std::string>& active :
         {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{kAwkward}}) {
        const LevelManagerData level(active, {"", "Checkpoint & <2>"}, {{"L1", true}, {"", false}});
        const LevelManagerData back = RoundTrip(level);
        EXPECT_EQ(back, level) << active.value_or("(absent)");
        EXPECT_EQ(back.activeRespawnPoint.has_value(), active.has_value()) << "\"\" and absent stay apart";
    }

    // Values such as 0.33 and 0.1 have no exact binary form, so the text needs enough digits to
    // give back the same float; EXPECT_EQ allows no tolerance. `muted` is true for 0.6 and 1.0
    // only, so both booleans are covered.
    for (float v : {0.33f, 0.6f, 0.0f, 1.0f, 0.1f}) {
        const AudioManagerData audio{v, 0.33f, v > 0.5f};
        const AudioManagerData back = RoundTrip(audio);
        EXPECT_EQ(back.sfxVolume, v) << "exactly the float that was written";
        EXPECT_EQ(back.musicVolume, 0.33f);
        EXPECT_EQ(back.muted, v > 0.5f);
    }
}

TEST_F(KitXmlTest, GoldenTextsFixElementNamesAndBooleans) {
    struct Case {
        const char* file;
        std::string text;
    };
    ItemData items;
    items.AddStackable("coin", 3);
    items.AddNonStackable("key");
    // LevelManagerData appears twice because an absent respawn point (std::nullopt) and an empty
    // one (std::string()) are written differently.
    const Case cases[] = {
        {"PersistableObjects.xml", XmlSerializer::Serialize(std::vector<PersistableObjectData>{
                                       {"a1", true, ""}, {"b2", false, "<half> & open"}})},
        {"LevelManagerData.xml",
         XmlSerializer::Serialize(LevelManagerData(std::nullopt, {"Start", ""}, {{"L2", true}, {"L3", false}}))},
        {"LevelManagerDataActive.xml", XmlSerializer::Serialize(LevelManagerData(std::string(), {}, {}))},
        {"AudioManagerData.xml", XmlSerializer::Serialize(AudioManagerData{0.6f, 0.33f, false})},
        {"ItemData.xml", XmlSerializer::Serialize(items)},
    };
    // The whole text is compared, so a change of layout or spacing fails here too.
    for (const Case& c : cases) EXPECT_EQ(c.text, Golden(c.file)) << c.file;
}

TEST_F(KitXmlTest, MissingElementsKeepDefaultsAndNilReadsAsAbsent) {
    // Only one list is given: the respawn point stays absent and the lock data empty, without an
    // error.
    const auto level = Read<LevelManagerData>(
        "<?xml version=\"1.0\"?><LevelManagerData><enabledRespawnPoints><string>A</string></enabledRespawnPoints>"
        "</LevelManagerData>");
    EXPECT_FALSE(level.activeRespawnPoint.has_value());
    EXPECT_EQ(level.enabledRespawnPoints, std::vector<std::string>{"A"});
    EXPECT_TRUE(level.levelLockData.empty());

    // Nil means absent, whereas the empty element read next means a present but empty name.
    const auto nil = Read<LevelManagerData>(
        "<LevelManagerData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<activeRespawnPoint xsi:nil=\"true\" /></LevelManagerData>");
    EXPECT_FALSE(nil.activeRespawnPoint.has_value());
    const auto empty = Read<LevelManagerData>("<LevelManagerData><activeRespawnPoint /></LevelManagerData>");
    ASSERT_TRUE(empty.activeRespawnPoint.has_value());
    EXPECT_EQ(*empty.activeRespawnPoint, "");

    // Missing elements are accepted, but text that is no number and a wrong root element throw
    // instead of falling back to defaults.
    EXPECT_THROW(Read<AudioManagerData>("<AudioManagerData><sfxVolume>loud</sfxVolume></AudioManagerData>"),
                 XmlSerializationError);
    EXPECT_THROW(Read<std::vector<PersistableObjectData>>("<ArrayOfSomethingElse />"), XmlSerializationError);
}

TEST_F(KitXmlTest, ItemDataCountsConsumesAndTellsKinds) {
    ItemData data;
    data.AddStackable("coin", 2);
    data.AddNonStackable("key");
    EXPECT_EQ(data.At("coin"), 2);
    EXPECT_EQ(data.At("key"), 1);
    EXPECT_EQ(data.TypeForKey("coin"), ItemClass::STACKABLE);
    EXPECT_EQ(data.TypeForKey("key"), ItemClass::SINGLE);
    EXPECT_EQ(data.TypeForKey("gem"), ItemClass::NONE);
    EXPECT_TRUE(data.ContainsKey("key"));
    EXPECT_FALSE(data.ContainsKey("gem"));
    // An unknown key throws instead of counting as 0, so callers ask ContainsKey first.
    EXPECT_THROW(data.At("gem"), std::out_of_range);
    EXPECT_THROW(data.At(""), std::out_of_range);
    EXPECT_THROW(data.Set("key", 3), std::out_of_range) << "a single item has no count to set";
    // Set replaces the count rather than adding to it: 2 becomes 5, the first Consume leaves 2,
    // and the second gets only those 2.
    data.Set("coin", 5);
    EXPECT_EQ(data.Consume("coin", 3), 3);
    EXPECT_EQ(data.Consume("coin", 3), 2) << "only what is there";
    // A used-up stackable item keeps its entry with count 0, so At does not throw.
    EXPECT_EQ(data.At("coin"), 0);
    // A single item counts as 1 however many are asked for, and consuming it removes its entry.
    EXPECT_EQ(data.Consume("key", 4), 1);
    EXPECT_FALSE(data.ContainsKey("key"));
    // Unlike At, Consume accepts an unknown key and takes nothing.
    EXPECT_EQ(data.Consume("gem", 1), 0);
}

TEST(PersistableObjectTypeTest, DescriptionsAreTheEditorsTexts) {
    // Compared character for character, so any change of wording fails here.
    EXPECT_EQ(PersistableObjectTypeExtensions::GetDescription(PersistableObjectType::DESTROY),
              "Destroy Object is persistence state is false.");
    EXPECT_EQ(PersistableObjectTypeExtensions::GetDescription(PersistableObjectType::DOOR),
              "Open or close door based on persistence state (Door componets only).");
    // The cast gives a value without a text of its own, which must yield the fallback text.
    EXPECT_EQ(PersistableObjectTypeExtensions::GetDescription(static_cast<PersistableObjectType>(9)),
              "No information available.");
}

}  // namespace
