/*
 * Pins down small helpers shared across the services: enum names and values, string casing,
 * timestamps, integer comparison, collection formatting and partial transform changes. The pure
 * helpers are called directly with literals, mostly through tables of cases whose failure text
 * names the input. The transform and component tests run on an engine fixture, where objects are
 * built in a world, changed through a helper or a component, and read back from the same objects.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/Transform.hpp"
#include "services/scenes/SceneData.hpp"
#include "services/util/SharedTypes.hpp"
#include "services/util/SmallComponents.hpp"
#include "services/util/StringExtensions.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Brem;

TEST(EnumUtils, CountsNamesAndValuesInAscendingOrder) {
    EXPECT_EQ(EnumUtils<EndingTypes>::Count, 102);
    EXPECT_EQ(EnumUtils<ItemTypes>::Count, 30);
    EXPECT_EQ(EnumUtils<MilestoneTypes>::Count, 16);
    EXPECT_EQ(EnumUtils<Services::SceneTypes>::Count, 9);
    EXPECT_EQ(EnumUtils<PaletteTypes>::AsString(),
              (std::vector<std::string>{"Default", "GreenBoy", "Spectre", "Outline", "Pala8", "Upwell"}));
    const auto& endings = EnumUtils<EndingTypes>::Values();
    // Checks that the values run from 0 without gaps: index 5 must hold the enumerator whose
    // number is 5. A gap or a reordering in the enum would break the match from that point on.
    for (size_t i = 0; i < endings.size(); ++i) EXPECT_EQ(static_cast<int>(endings[i]), static_cast<int>(i));
    EXPECT_EQ(EnumUtils<EndingTypes>::ToString(EndingTypes::PickupAnvil), "PickupAnvil");
    EXPECT_EQ(EnumUtils<EndingTypes>::ToString(EndingTypes::ThankYouForPlaying), "ThankYouForPlaying");
    EXPECT_EQ(EnumUtils<ItemTypes>::ToString(static_cast<ItemTypes>(77)), "77") << "a value outside is its number";
    ItemTypes parsed{};
    EXPECT_TRUE(EnumUtils<ItemTypes>::TryParse("Pellowin", parsed));
    EXPECT_EQ(parsed, ItemTypes::Pellowin);
    // Parsing is case sensitive, so the lower-case spelling is refused although the same word with
    // a capital was accepted just above.
    EXPECT_FALSE(EnumUtils<ItemTypes>::TryParse("pellowin", parsed));
}

// An underscore goes before every capital except a leading one, so "ABC" becomes "a_b_c" while "A"
// stays a plain "a". Raising the first letter leaves the rest alone: "aB" gives "AB".
TEST(StringExtensions, SnakeCaseAndFirstCapital) {
    const struct {
        const char* in;
        const char* snake;
        const char* first;
    } cases[] = {
        {"PickupAnvil", "pickup_anvil", "PickupAnvil"},
        {"A", "a", "A"},
        {"aB", "a_b", "AB"},
        {"ABC", "a_b_c", "ABC"},
        {"", "", ""},
        {"hero", "hero", "Hero"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtensions::ToSnakeCase(c.in), c.snake) << c.in;
        EXPECT_EQ(StringExtensions::FirstCharToUpper(c.in), c.first) << c.in;
    }
}

TEST(DateTimeUtils, UnixTimestampCutsTheFraction) {
    using namespace std::chrono;
    const auto epoch = sys_days{year{1970} / 1 / 1};
    EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(epoch + milliseconds{1900}), 1);
    // Cutting 1.9 seconds before the epoch gives -1; rounding down would give -2.
    EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(epoch - milliseconds{1900}), -1) << "towards zero";
    // 5 March 2024 is 19787 days after the epoch: 19787 * 86400 + 7 * 3600 = 1709622000. The time
    // is taken as UTC, with no local offset.
    EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(sys_days{year{2024} / 3 / 5} + hours{7}), 1709622000);
}

// Operators with an ordering are tried at or next to the boundary, where a strict and an inclusive
// comparison differ: 4 against 4 is false for MoreThan and true for MoreThanEquals. The last row
// casts 9, which is no listed operator, and expects false even though both operands are 3.
TEST(ComparatorUtils, EveryComparator) {
    const struct {
        int a;
        ComparatorType op;
        int b;
        bool result;
    } cases[] = {
        {3, ComparatorType::Equals, 3, true},          {3, ComparatorType::Equals, 4, false},
        {3, ComparatorType::LessThan, 4, true},        {4, ComparatorType::LessThan, 4, false},
        {5, ComparatorType::MoreThan, 4, true},        {4, ComparatorType::MoreThan, 4, false},
        {3, ComparatorType::NotEquals, 3, false},      {3, ComparatorType::NotEquals, 2, true},
        {4, ComparatorType::MoreThanEquals, 4, true},  {3, ComparatorType::MoreThanEquals, 4, false},
        {3, ComparatorType::LessThanEquals, 3, true},  {5, ComparatorType::LessThanEquals, 4, false},
        {3, static_cast<ComparatorType>(9), 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComparatorUtils::Compare(c.a, c.op, c.b), c.result)
            << c.a << " op " << static_cast<int>(c.op) << " " << c.b;
}

TEST(CollectionExtensions, DebugStringAndPopulate) {
    EXPECT_EQ(DictionaryExtensions::ToDebugString(std::map<std::string, int>{{"a", 1}, {"b", 2}}),
              "{\n\ta = 1\n\tb = 2\n}");
    // The line breaks after the opening brace and before the closing one are written even with no
    // entries, which leaves one blank line between them.
    EXPECT_EQ(DictionaryExtensions::ToDebugString(std::map<std::string, int>{}), "{\n\n}");
    std::vector<int> v(3, 0);
    // Comparing addresses proves that the vector is filled in place and handed back by reference,
    // not as a copy.
    EXPECT_EQ(&ArrayExtensions::Populate(v, 7), &v);
    EXPECT_EQ(v, (std::vector<int>{7, 7, 7}));
}

class TransformHelpers : public TestSupport::EngineFixture {};

TEST_F(TransformHelpers, OnlyTheGivenComponentsChange) {
    // An empty optional keeps the old component, so (1, 2, 3) with only y given as 9 becomes (1,
    // 9, 3).
    const Engine::Vec3 v = Vector3Extensions::Set({1, 2, 3}, std::nullopt, 9.0f);
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, 9);
    EXPECT_EQ(v.z, 3);
    Engine::SceneObject* parent = world->CreateObject("Parent");
    parent->GetTransform().SetLocalPosition({1, 2, 3});
    TransformExtensions::SetLocalPosition(parent->GetTransform(), {}, {}, 5.0f);
    EXPECT_EQ(parent->GetTransform().LocalPosition().x, 1);
    EXPECT_EQ(parent->GetTransform().LocalPosition().z, 5);
    Engine::SceneObject* a = world->CreateObject("A", &parent->GetTransform());
    Engine::SceneObject* b = world->CreateObject("B", &parent->GetTransform());
    EXPECT_EQ(TransformExtensions::GetChildren(parent->GetTransform()),
              (std::vector<Engine::Transform*>{&a->GetTransform(), &b->GetTransform()}));
}

TEST_F(TransformHelpers, AwakeEnablerEndsWithObjectsInBothListsInactive) {
    Engine::SceneObject* on = world->CreateObject("On");
    Engine::SceneObject* both = world->CreateObject("Both");
    Engine::SceneObject* off = world->CreateObject("Off");
    on->SetActive(false);
    // The component is added before its lists exist, so the batch holds back its waking until
    // EndBatch, when both lists are filled.
    world->BeginBatch();
    auto* enabler = world->CreateObject("Enabler")->AddComponent<OnAwakeEnabler>();
    enabler->objectsToEnable = {on, both};
    // The object named in both lists ends inactive, so disabling has the last word over enabling.
    enabler->objectsToDisable = {both, off};
    world->EndBatch();
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(both->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
}

TEST_F(TransformHelpers, UnpackPrefabLeavesItsChildrenWhereTheyStand) {
    Engine::SceneObject* pack = world->CreateObject("Pack");
    pack->GetTransform().SetLocalPosition({10, 0, 0});
    Engine::SceneObject* child = world->CreateObject("Child", &pack->GetTransform());
    child->GetTransform().SetLocalPosition({1, 2, 0});
    pack->AddComponent<UnpackPrefab>();
    Step();
    EXPECT_EQ(world->Find("Pack"), nullptr);
    ASSERT_EQ(world->Find("Child"), child);
    EXPECT_EQ(child->GetTransform().Parent(), nullptr);
    // The parent stood at x 10 and the child at local x 1, so the freed child must report world x
    // 11. Keeping its local position instead would move it to 1.
    EXPECT_EQ(child->GetTransform().Position().x, 11);
    EXPECT_EQ(child->GetTransform().Position().y, 2);
}

}  // namespace
