/*
 * Checks what the enum declaration macros make of their enumerator lists: names, values, aliases
 * and the flags kind. The enums above the tests are declared with awkward input, and the tests
 * read them back by type through EnumUtils and by value or name through the table from
 * EnumNameTableOf. The tests share no changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EnumNames.hpp"

namespace {

// Declared out of order, with an alias and comments between the enumerators.
PIXELRUN_ENUM(Ladder, int,
              Bottom = 4,  // the lowest rung
              Top = 1,
              Middle,      // follows Top: 2
              Roof = 1,    // an alias of Top
              Cellar = -3)

struct Lamp {
    PIXELRUN_NESTED_ENUM(States, uint8_t, Off, Dim, Bright)
    PIXELRUN_NESTED_FLAGS_ENUM(Colours, int, None = 0, Red = 1, Green = 2, Blue = 4, White = 7)
    States state = States::Off;
};

PIXELRUN_ENUM(Lone, int, Only)

using Engine::EnumUtils;

template <class T> std::vector<std::string> NamesOf() { return EnumUtils<T>::AsString(); }

TEST(EnumDeclaration, NamesComeFromTheEnumeratorsInAscendingOrderOfValue) {
    // By value the list is Cellar -3, Top 1, Middle 2, Bottom 4. Roof repeats the value 1 and adds
    // no entry, which is also why Count is 4 for five enumerators.
    EXPECT_EQ(NamesOf<Ladder>(), (std::vector<std::string>{"Cellar", "Top", "Middle", "Bottom"}));
    EXPECT_EQ(static_cast<int>(Ladder::Middle), 2);
    EXPECT_EQ(EnumUtils<Ladder>::Count, 4);
    EXPECT_EQ(EnumUtils<Ladder>::ToString(Ladder::Bottom), "Bottom");
}

TEST(EnumDeclaration, AnAliasIsNamedByTheEnumeratorDeclaredFirst) {
    EXPECT_EQ(EnumUtils<Ladder>::ToString(Ladder::Roof), "Top");
    Ladder read = Ladder::Bottom;
    // Only one name is kept per value, so the text "Roof" cannot be parsed although the enumerator
    // itself can be used in code.
    EXPECT_FALSE(EnumUtils<Ladder>::TryParse("Roof", read));
    ASSERT_TRUE(EnumUtils<Ladder>::TryParse("Cellar", read));
    EXPECT_EQ(read, Ladder::Cellar);
}

TEST(EnumDeclaration, EnumerationsInsideAClassAndFlagsKeepTheirKind) {
    EXPECT_EQ(NamesOf<Lamp::States>(), (std::vector<std::string>{"Off", "Dim", "Bright"}));
    EXPECT_FALSE(Engine::IsFlagsEnum<Lamp::States>());
    EXPECT_TRUE(Engine::IsFlagsEnum<Lamp::Colours>());
    EXPECT_EQ(NamesOf<Lamp::Colours>(), (std::vector<std::string>{"None", "Red", "Green", "Blue", "White"}));
    EXPECT_EQ(sizeof(Lamp::States), 1u);
    EXPECT_EQ(NamesOf<Lone>(), std::vector<std::string>{"Only"});
}

TEST(EnumDeclaration, TheNameTableOfTheSerializationLayerReadsTheDeclaration) {
    const Engine::EnumNameTable* table = Engine::EnumNameTableOf<Lamp::Colours>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->flags);
    EXPECT_EQ(table->NameOf(4), "Blue");
    int64_t value = 0;
    ASSERT_TRUE(table->ValueOf("White", value));
    EXPECT_EQ(value, 7);
    // An enum declared without the macros has no table, and the lookup answers with null.
    enum class Plain { A };
    EXPECT_EQ(Engine::EnumNameTableOf<Plain>(), nullptr);
}

}  // namespace
