/*
 * Checks XmlSerializer on its own, without components or preferences: a value goes in as std::any,
 * comes out as XML text, and is read back by its type_index. The two record types are registered
 * once for the suite, and that registration decides their element names and order. The tests cover
 * exact round trips, the shape of the text, lenient reading of incomplete records, and refusal of
 * text that does not fit the type.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "character/persistence/XmlSerializer.hpp"
#include "engine/Xml.hpp"

using namespace Stridekit;

namespace {

struct Slot {
    std::string item;
    int count = 0;
    bool operator==(const Slot&) const = default;
};

// The member initializers matter: an element missing from the text leaves them in place. The
// defaulted comparison covers every member, so a field lost on the way shows up.
struct Inventory {
    std::string owner = "nobody";
    std::vector<Slot> slots;
    std::vector<int> keys;
    float weight = 1.5f;
    bool open = false;
    bool operator==(const Inventory&) const = default;
};

class PersistableXmlTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The order of the Field calls is the order of
    // the elements in the text.
    static void SetUpTestSuite() {
        XmlSerializer::Record<Slot>("Slot").Field("item", &Slot::item).Field("count", &Slot::count);
        XmlSerializer::Record<Inventory>("Inventory")
            .Field("owner", &Inventory::owner)
            .Field("slots", &Inventory::slots)
            .Field("keys", &Inventory::keys)
            .Field("weight", &Inventory::weight)
            .Field("open", &Inventory::open);
    }

    // The any_cast throws if Deserialize returns a type other than T, so the type is checked
    // together with the value.
    template <class T> static T RoundTrip(const T& value) {
        return std::any_cast<T>(XmlSerializer::Deserialize(typeid(T), XmlSerializer::Serialize(value)));
    }
};

TEST_F(PersistableXmlTest, ValuesReadBackAsTheyWereWritten) {
    EXPECT_EQ(RoundTrip(std::vector<int>{3, 7}), (std::vector<int>{3, 7}));
    EXPECT_EQ(RoundTrip(std::vector<int>{}), std::vector<int>{});
    EXPECT_EQ(RoundTrip(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());
    // 2 to the power of 40 does not fit in 32 bits, so a detour through int would show.
    EXPECT_EQ(RoundTrip(int64_t{1} << 40), int64_t{1} << 40);
    // Compared for equality without a tolerance: the text must hold enough digits to give back the
    // same float, down to the smallest denormal.
    for (float f : {0.1f, -2.5e-7f, 3.4e38f, std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::denorm_min()})
        EXPECT_EQ(RoundTrip(f), f) << f;
    // NaN is unequal to itself, so it cannot go through the loop above.
    EXPECT_TRUE(std::isnan(RoundTrip(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(RoundTrip(0.1), 0.1);
    EXPECT_EQ(RoundTrip(std::vector<bool>{true, false, true}), (std::vector<bool>{true, false, true}));
    // Characters that need escaping, outer blanks, a line break, multi-byte UTF-8 and the "]]>"
    // sequence all have to survive unchanged.
    for (const std::string s : {"", "plain", "<tag> & \"quotes\" 'single'", "  padded  ", "line\nbreak",
                                "\xc3\xbc \xe2\x86\x92 \xe6\x97\xa5\xe6\x9c\xac", "]]>"})
        EXPECT_EQ(RoundTrip(s), s) << s;
    EXPECT_EQ(RoundTrip(std::vector<std::string>{"a", "", "c"}), (std::vector<std::string>{"a", "", "c"}));

    Inventory inventory;
    inventory.owner = "Hero";
    inventory.slots = {{"key", 2}, {"gem", 0}};
    inventory.keys = {1, 2};
    inventory.weight = 0.25f;
    inventory.open = true;
    EXPECT_EQ(RoundTrip(inventory), inventory);
    EXPECT_EQ(RoundTrip(std::vector<Inventory>{inventory, Inventory{}}),
              (std::vector<Inventory>{inventory, Inventory{}}));
}

TEST_F(PersistableXmlTest, ElementsAreNamedAfterTypesAndFieldsInFieldOrder) {
    struct Case {
        const char* name;
        std::any value;
        std::string root;
        std::vector<std::string> children;
        // The direct text of each child only. A child that holds further elements, such as
        // "slots", gives an empty string.
        std::vector<std::string> texts;
    };
    Inventory inventory;
    inventory.slots = {{"key", 2}};
    const std::vector<Case> cases = {
        {"integer list", std::vector<int>{3, 7}, "ArrayOfInt", {"int", "int"}, {"3", "7"}},
        {"float list", std::vector<float>{0.25f, -1}, "ArrayOfFloat", {"float", "float"}, {"0.25", "-1"}},
        {"boolean list", std::vector<bool>{true, false}, "ArrayOfBoolean", {"boolean", "boolean"}, {"true", "false"}},
        {"string list", std::vector<std::string>{"x"}, "ArrayOfString", {"string"}, {"x"}},
        {"long", int64_t{-5}, "long", {}, {}},
        {"record",
         inventory,
         "Inventory",
         {"owner", "slots", "keys", "weight", "open"},
         {"nobody", "", "", "1.5", "false"}},
        {"record list", std::vector<Slot>{{"a", 1}}, "ArrayOfSlot", {"Slot"}, {""}},
    };
    for (const Case& c : cases) {
        const std::string text = XmlSerializer::Serialize(c.value);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the text begins with the declaration.
        EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-16\"?>", 0), 0u) << c.name;
        const Engine::XmlDocument doc = Engine::XmlDocument::Parse(text);
        EXPECT_EQ(doc.Root().Name(), c.root) << c.name;
        std::vector<std::string> names, texts;
        for (const auto& child : doc.Root().Children()) {
            names.push_back(child.Name());
            texts.push_back(child.Text());
        }
        EXPECT_EQ(names, c.children) << c.name;
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

TEST_F(PersistableXmlTest, MissingElementsKeepTheirStartingValuesAndUnknownOnesAreSkipped) {
    // Tests several allowances at once: blanks around a number, an unknown field, a Slot without
    // its item, and a foreign element inside a list.
    const auto read = std::any_cast<Inventory>(XmlSerializer::Deserialize(
        typeid(Inventory),
        "<Inventory><weight> 2 </weight><extra>9</extra><slots><Slot><count>4</count></Slot><Other/></slots></Inventory>"));
    Inventory expected;
    expected.weight = 2;
    // One slot only: <Other/> adds none, and the missing item stays empty.
    expected.slots = {{"", 4}};
    EXPECT_EQ(read, expected);
}

TEST_F(PersistableXmlTest, TextThatIsNoValueOfTheTypeIsRefused) {
    struct Case {
        const char* name;
        std::type_index type;
        std::string text;
    };
    // The integer out of range is 2147483648, one more than an int32_t can hold; it must be
    // refused, not wrapped to a negative number.
    const std::vector<Case> cases = {
        {"not XML", typeid(std::vector<int>), "lives=3"},
        {"another type's root", typeid(std::vector<int>), "<ArrayOfFloat><float>1</float></ArrayOfFloat>"},
        {"a word for a number", typeid(std::vector<int>), "<ArrayOfInt><int>three</int></ArrayOfInt>"},
        {"a fraction for an integer", typeid(std::vector<int>), "<ArrayOfInt><int>3.5</int></ArrayOfInt>"},
        {"an integer out of range", typeid(int32_t), "<int>2147483648</int>"},
        {"an empty number", typeid(float), "<float></float>"},
        {"a word for a boolean", typeid(bool), "<boolean>yes</boolean>"},
        {"a bad field of a record", typeid(Inventory), "<Inventory><open>maybe</open></Inventory>"},
        {"a type without XML form", typeid(std::vector<char>), "<ArrayOfChar/>"},
    };
    // EXPECT_THROW also accepts exceptions derived from std::runtime_error, so the cases may
    // differ in the exact type thrown.
    for (const Case& c : cases) EXPECT_THROW(XmlSerializer::Deserialize(c.type, c.text), std::runtime_error) << c.name;

    EXPECT_FALSE(XmlSerializer::CanSerialize(typeid(std::vector<char>)));
    EXPECT_THROW(XmlSerializer::Serialize(std::vector<char>{'a'}), XmlSerializationError);
    // An empty any holds no value and so no type to look up; it is refused like an unregistered
    // type.
    EXPECT_THROW(XmlSerializer::Serialize(std::any()), XmlSerializationError);
}

}  // namespace
