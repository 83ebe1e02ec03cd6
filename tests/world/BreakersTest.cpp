/*
 * Breaks pots, a crate and sign posts by sending their objects the messages that gameplay sends,
 * then checks what is left. A break removes the breaker component but leaves its object, so the
 * tests hold on to the object and look the component up again. Pots also throw their pieces and
 * count down a manager on their parent, which asks for an ending after the last one. A post hands
 * its text to two child balloons in halves, and plain tests of PostBraker's static functions cover
 * the splitting and the removal of characters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "presentation/balloons/DisplayChat.hpp"
#include "world/breakers/Braker.hpp"
#include "world/breakers/PostBraker.hpp"
#include "world/breakers/PotBraker.hpp"

namespace {

using namespace Brem;
using Engine::SceneObject;
using Engine::Vec2;

class Breakers : public WorldTests::WorldFixture {
protected:
    /// A pot at x under `parent`, with two pieces beside its centre that the burst throws.
    PotBraker* MakePot(float x, Engine::Transform* parent = nullptr, bool excludeNull = false) {
        SceneObject* o = world->CreateObject("Pot", parent);
        o->GetTransform().SetPosition({x, 0.5f, 0});
        world->BeginBatch();
        o->AddComponent<Engine::SpriteRenderer>();
        // The pieces start inactive, and the left one is created first; the burst test relies on
        // that order.
        for (float side : {-0.3f, 0.3f}) {
            SceneObject* piece = world->CreateObject("Piece", &o->GetTransform());
            piece->GetTransform().SetLocalPosition({side, 0.1f, 0});
            piece->AddComponent<Engine::Rigidbody2D>();
            piece->AddComponent<Engine::BoxCollider2D>()->SetSize({0.25f, 0.25f});
            piece->SetActive(false);
        }
        auto* pot = o->AddComponent<PotBraker>();
        pot->excludeNullMessages = excludeNull;
        world->EndBatch();
        return pot;
    }
    // Puts the pots in a row from x = 20 under one PotManager and takes a step before the test
    // reads its count. It hands out objects rather than breakers, since a breaker pointer is no
    // use once its pot is broken.
    SceneObject* MakeGroup(int pots, std::vector<SceneObject*>& out) {
        SceneObject* group = world->CreateObject("Pots");
        group->AddComponent<PotManager>();
        for (int i = 0; i < pots; ++i) out.push_back(&MakePot(20.0f + i, &group->GetTransform())->Owner());
        Step();
        return group;
    }
};

// Describes one message sent to a fresh pot and whether it must break. With the filter on, only a
// damage record that names an item gets through.
struct FilterCase {
    const char* name;
    bool excludeNull;
    const char* message;  // "Break", "OnDamage" bare, or "Sword"/"None" as a record's item
    bool breaks;
};

TEST_F(Breakers, BreakFiltersOfNullMessages) {
    const FilterCase cases[] = {
        {"headbutt, no filter", false, "Break", true},
        {"bare OnDamage, no filter", false, "OnDamage", true},
        {"sword, no filter", false, "Sword", true},
        {"record of no item, no filter", false, "None", true},
        {"headbutt, filtered", true, "Break", false},
        {"bare OnDamage, filtered", true, "OnDamage", false},
        {"record of no item, filtered", true, "None", false},
        {"sword, filtered", true, "Sword", true},
    };
    float x = 10;
    for (const FilterCase& c : cases) {
        // Each case gets its own pot, 2 units from the last (12, 14 and so on), so pieces from one
        // burst stay clear of the next pot.
        PotBraker* pot = MakePot(x += 2, nullptr, c.excludeNull);
        Step();
        SceneObject& o = pot->Owner();
        const std::string m = c.message;
        // A bare message carries no record at all, while "None" sends a record whose item is none.
        // The filter must refuse both.
        if (m == "Break" || m == "OnDamage") o.SendMessage(m);
        else o.SendMessage("OnDamage", Hit(m == "Sword" ? ItemTypes::Sword : ItemTypes::None));
        Step();
        // Two signs of a break must agree: the breaker is gone and the pot's sprite is off.
        EXPECT_EQ(o.GetComponent<PotBraker>() == nullptr, c.breaks) << c.name;
        EXPECT_EQ(o.GetComponent<Engine::SpriteRenderer>()->Enabled(), !c.breaks) << c.name;
    }
}

TEST_F(Breakers, AFilteredBreakLeavesThePotReadyForARealHit) {
    PotBraker* pot = MakePot(12, nullptr, true);
    Step();
    SceneObject& o = pot->Owner();
    // The refused message must leave no mark; a pot that noted itself as broken here would ignore
    // the shotgun below.
    o.SendMessage("Break");
    Step();
    ASSERT_NE(o.GetComponent<PotBraker>(), nullptr);
    o.SendMessage("OnDamage", Hit(ItemTypes::Shotgun));
    Step();
    EXPECT_EQ(o.GetComponent<PotBraker>(), nullptr);
}

TEST_F(Breakers, TheBurstActivatesThePiecesAndThrowsThemOutwardsOnTheirOwn) {
    PotBraker* pot = MakePot(12);
    Step();
    SceneObject& o = pot->Owner();
    std::vector<Engine::Rigidbody2D*> bodies;
    // The flag includes inactive children; without it the still inactive pieces would not be
    // found. They are gathered before the hit because the burst takes them off the pot.
    o.GetComponentsInChildren<Engine::Rigidbody2D>(bodies, true);
    ASSERT_EQ(bodies.size(), 2u);
    o.SendMessage("OnDamage", Hit(ItemTypes::Sword));
    Step(20);
    for (Engine::Rigidbody2D* body : bodies) {
        EXPECT_TRUE(body->Owner().ActiveInHierarchy());
        EXPECT_EQ(body->GetTransform().Parent(), nullptr) << "the piece falls freely";
    }
    // The pieces start at 12 - 0.3 and 12 + 0.3 and at a height of 0.5 + 0.1 = 0.6, so each
    // comparison shows real movement from the start.
    EXPECT_LT(bodies[0]->GetTransform().Position().x, 12 - 0.3f) << "the left piece flies left";
    EXPECT_GT(bodies[1]->GetTransform().Position().x, 12 + 0.3f) << "the right piece flies right";
    EXPECT_LT(bodies[0]->GetTransform().Position().y, 0.6f) << "and falls";
    EXPECT_NE(world->Find("Pot"), nullptr) << "the pot's object stays, only the breaker goes";
}

TEST_F(Breakers, TheLastPotOfAGroupAsksForItsEndingHalfASecondLater) {
    std::vector<SceneObject*> pots;
    SceneObject* group = MakeGroup(3, pots);
    auto* manager = group->GetComponent<PotManager>();
    EXPECT_EQ(manager->childCount, 3);
    pots[0]->SendMessage("OnDamage", Hit(ItemTypes::Sword));
    Step();
    // The first pot has already lost its breaker, so this hit must leave the count at 2.
    pots[0]->SendMessage("OnDamage", Hit(ItemTypes::Sword));
    Step();
    EXPECT_EQ(manager->childCount, 2) << "a second hit on a broken pot counts nothing";
    // A headbutt counts like a hit and leaves one pot. The full second that follows is longer than
    // the request's delay, so a request made too early would show.
    pots[1]->SendMessage("Break");
    StepSeconds(1);
    EXPECT_TRUE(Endings().empty());
    pots[2]->SendMessage("OnDamage", Hit(ItemTypes::Sword));
    // 0.4 seconds is short of the half second, and the further 0.3 brings the total to 0.7, past
    // it.
    StepSeconds(0.4f);
    EXPECT_TRUE(Endings().empty()) << "the request waits half a second";
    StepSeconds(0.3f);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::DestroyAllPots});
}

TEST_F(Breakers, APotWithoutAManagerBreaksWithoutCounting) {
    PotBraker* pot = MakePot(12);
    Step();
    pot->Owner().SendMessage("OnDamage", Hit(ItemTypes::Sword));
    // Waits beyond the half second a group's request takes, so that the empty list means none was
    // made.
    StepSeconds(1);
    EXPECT_EQ(world->Find("Pot")->GetComponent<PotBraker>(), nullptr);
    EXPECT_TRUE(Endings().empty());
}

TEST_F(Breakers, AManualBrakerBreaksWhenTriggered) {
    SceneObject* o = world->CreateObject("Crate");
    auto* crate = o->AddComponent<ManualBraker>();
    int raised = 0;
    crate->onBrake.AddListener([&raised] { ++raised; });
    Step();
    // Both messages arrive before the next step, while the component may still be there, and the
    // event must be raised only once.
    o->SendMessage("TriggerBrake");
    o->SendMessage("Break");
    Step();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(o->GetComponent<ManualBraker>(), nullptr);
}

// --- sign posts ---

TEST(PostHalves, AnOddTextGivesTheShorterHalfFirst) {
    // Eight units split into 4 and 4. Seven give 7 / 2 = 3 on the left and the remaining 4 on the
    // right.
    EXPECT_EQ(PostBraker::Halves("Go back!"), (std::pair<std::string, std::string>{"Go b", "ack!"}));
    EXPECT_EQ(PostBraker::Halves("1234567"), (std::pair<std::string, std::string>{"123", "4567"}));
    EXPECT_EQ(PostBraker::Halves(""), (std::pair<std::string, std::string>{"", ""}));
}

TEST(PostHalves, ACharacterOfTwoUnitsIsNeverCut) {
    // "ab" + U+1F600 + "cd": six UTF-16 units, the cut at 3 would fall inside the face.
    const std::string text = "ab\xF0\x9F\x98\x80" "cd";
    // The literal above is split before "cd" because c and d are hex digits and would be read as
    // part of the escape.
    const auto [left, right] = PostBraker::Halves(text);
    // The cut moves behind the face, so the left half has four units and the right half two.
    EXPECT_EQ(left, "ab\xF0\x9F\x98\x80");
    EXPECT_EQ(right, "cd");
    // Letters of two bytes in UTF-8 but one unit in UTF-16 are counted as one.
    EXPECT_EQ(PostBraker::Halves("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"),
              (std::pair<std::string, std::string>{"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"}));
}

TEST(PostHalves, ExclusionsRemoveEverywhereOrAtOnePlace) {
    auto plain = std::make_shared<PostBraker::CharacterExclussion>();
    plain->character = u' ';
    EXPECT_EQ(PostBraker::ExcludeCharacters(" a b c ", {plain}), "abc");
    auto indexed = std::make_shared<PostBraker::IndexedCharacterExclussion>();
    indexed->character = u'!';
    indexed->index = 3;
    // The index starts at 0, so 3 is the first '!'; the one at 5 stays.
    EXPECT_EQ(PostBraker::ExcludeCharacters("abc!d!", {indexed}), "abcd!") << "only the unit at the index";
    EXPECT_EQ(PostBraker::ExcludeCharacters("ab!", {indexed}), "ab!") << "an index past the end changes nothing";
    // The unit at index 3 is 'd', not '!', so nothing is removed.
    EXPECT_EQ(PostBraker::ExcludeCharacters("abcd!", {indexed}), "abcd!") << "another character at the index stays";
    // In order: the plain exclusion first moves the '!' onto the index.
    EXPECT_EQ(PostBraker::ExcludeCharacters("a bc!", {plain, indexed}), "abc");
}

class Posts : public WorldTests::WorldFixture {
protected:
    // Keeps the object and both balloons, which outlast the PostBraker that a break removes.
    struct Post {
        SceneObject* post;
        DisplayChat* left;
        DisplayChat* right;
    };
    // Builds a sign with its own text and trigger box, plus two child balloons for the halves. The
    // children are handed to the breaker before the batch closes.
    Post MakePost(const std::string& text) {
        SceneObject* o = TriggerAt("Post", {12, 1}, {1, 2});
        world->BeginBatch();
        auto* sign = o->AddComponent<DisplayChat>();
        sign->useString = true;
        sign->textToDisplay = text;
        SceneObject* l = world->CreateObject("Left", &o->GetTransform());
        SceneObject* r = world->CreateObject("Right", &o->GetTransform());
        auto* left = l->AddComponent<DisplayChat>();
        auto* right = r->AddComponent<DisplayChat>();
        left->useString = right->useString = true;
        auto* post = o->AddComponent<PostBraker>();
        post->SignMessageLeft = l;
        post->SignMessageRight = r;
        world->EndBatch();
        Step();
        return {o, left, right};
    }
};

TEST_F(Posts, ABrokenPostShowsItsTextInTwoHalvesAndGoesQuiet) {
    Post p = MakePost("1234567");
    p.post->SendMessage("OnDamage", Hit(ItemTypes::Sword));
    Step();
    // The dots stand on the torn side of each half: after the left text and before the right one.
    EXPECT_EQ(p.left->textToDisplay, "123...");
    EXPECT_EQ(p.right->textToDisplay, "...4567");
    EXPECT_FALSE(p.post->GetComponent<DisplayChat>()->Enabled());
    EXPECT_FALSE(p.post->GetComponent<Engine::BoxCollider2D>()->Enabled());
    EXPECT_EQ(p.post->GetComponent<PostBraker>(), nullptr);
}

TEST_F(Posts, ASignWithoutTextGivesTwoEllipses) {
    Post p = MakePost("");
    // Both halves of an empty text are empty, so the dots are all that is left to show.
    p.post->SendMessage("Break");
    Step();
    EXPECT_EQ(p.left->textToDisplay, "...");
    EXPECT_EQ(p.right->textToDisplay, "...");
}

TEST_F(Posts, TheHalvesAreMadeAgainThroughTheirBalloonsAfterThePostIsGone) {
    Post p = MakePost("abcdef");
    p.post->SendMessage("Break");
    Step();
    ASSERT_EQ(p.post->GetComponent<PostBraker>(), nullptr);
    // The sign's text changes (as a new language would) and the balloons ask again.
    p.post->GetComponent<DisplayChat>()->textToDisplay = "uvwxyz!";
    // The balloons read the sign's present text although its DisplayChat is switched off and the
    // breaker is gone, so their listeners must not depend on either. The new text has seven units,
    // which split into 3 and 4.
    p.left->onLocalizationChange.Invoke();
    p.right->onLocalizationChange.Invoke();
    EXPECT_EQ(p.left->textToDisplay, "uvw...");
    EXPECT_EQ(p.right->textToDisplay, "...xyz!");
}

}  // namespace
