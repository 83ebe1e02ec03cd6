#include <gtest/gtest.h>

#include <algorithm>

#include "PlayedLevel.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/items/ItemManager.hpp"
#include "kit/ui/UIDialogTyper.hpp"

namespace {

using namespace Engine;

// The test level's garden behind the yard: the lamp's trigger fires only for a character on the
// ground that holds the yard's key, and goes out when he steps off its pad.
class TestLevelGarden : public TestSupport::PlayedLevel {
protected:
    const SpriteRenderer& Lamp() const { return *world->Find("Garden/Lamp")->GetComponent<SpriteRenderer>(); }
    bool Lit() const { return Lamp().sprite != unlit; }
    /// Walks right from the yard, past the key's place and through the doorway, onto the pad.
    void WalkOntoThePad() {
        Place({228, 0});
        Keys().PressKey(KeyCode::RightArrow);
        ASSERT_TRUE(StepUntil([&] { return At().x > 249.6f; }, 600)) << Where();
        Keys().ReleaseKey(KeyCode::RightArrow);
        Step(20);
    }
    SpriteRef unlit;
};

TEST_F(TestLevelGarden, TheLampLightsForTheHeroOnItsPadWithTheKeyAndGoesOutWhenHeLeaves) {
    unlit = Lamp().sprite;
    WalkOntoThePad();
    auto* items = world->Find("Hero")->GetComponent<Stridekit::ItemManager>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->ItemCount("Key"), 1) << "picked up on the way";
    EXPECT_TRUE(Lit()) << Where();
    // A jump off the pad and away: the lamp goes out as he leaves it.
    Keys().PressKey(KeyCode::RightArrow);
    Press(JumpKey, 10);
    Step(40);
    Keys().ReleaseKey(KeyCode::RightArrow);
    Step(30);
    EXPECT_FALSE(Lit()) << Where();
    ExpectNoErrors();
}

TEST_F(TestLevelGarden, WithoutTheKeyTheLampStaysDark) {
    unlit = Lamp().sprite;
    world->Find("Yard/Key")->SetActive(false);
    WalkOntoThePad();
    EXPECT_FALSE(Lit()) << Where();
}

}  // namespace
namespace {

TEST_F(TestLevelGarden, TheGateRisesAsTheHeroComesNearAndClosesBehindHim) {
    Transform& gate = world->Find("Garden/Gate")->GetTransform();
    const float shut = gate.Position().y;
    Place({255, 0});
    EXPECT_FLOAT_EQ(gate.Position().y, shut) << "shut while nobody is near";
    Keys().PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > 266; }, 600)) << "walked through: " << Where();
    EXPECT_GT(gate.Position().y, shut + 2) << "risen over the hero's head";
    ASSERT_TRUE(StepUntil([&] { return At().x > 272; }, 600)) << Where();
    Keys().ReleaseKey(KeyCode::RightArrow);
    Step(180);
    EXPECT_FLOAT_EQ(gate.Position().y, shut) << "closed behind him";
}

}  // namespace
namespace {

// The star makes the hero proof against the spikes after it for its four seconds; after them the
// spikes hurt again.
TEST_F(TestLevelGarden, TheStarKeepsTheSpikesFromHurtingTheHeroForItsTime) {
    const int full = health->CurrentHealth();
    Place({267, 0});
    Keys().PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > 278; }, 300)) << "over the spikes: " << Where();
    Keys().ReleaseKey(KeyCode::RightArrow);
    EXPECT_EQ(health->CurrentHealth(), full) << "the star held";
    EXPECT_TRUE(health->IsInvulnerable());
    Step(5 * 60);
    EXPECT_FALSE(health->IsInvulnerable()) << "the star's time is over";
    // Back over the spikes without it.
    Keys().PressKey(KeyCode::LeftArrow);
    ASSERT_TRUE(StepUntil([&] { return health->CurrentHealth() < full; }, 180)) << Where();
    Keys().ReleaseKey(KeyCode::LeftArrow);
    ExpectNoErrors();
}

}  // namespace
namespace {

// Two bells of one activation group: the flag rises once both pads have been stepped on, in any
// order, and not before.
TEST_F(TestLevelGarden, BothBellsRungRaiseTheFlagAndOneDoesNot) {
    Transform* found = world->Find("Garden")->GetTransform().Find("Bell Flag");
    ASSERT_NE(found, nullptr);
    SceneObject* flag = &found->Owner();
    ASSERT_NE(flag, nullptr);
    Place({286, 0});
    Keys().PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > 288.5f; }, 300)) << Where();
    Keys().ReleaseKey(KeyCode::RightArrow);
    Step(30);
    EXPECT_FALSE(flag->ActiveSelf()) << "only the high bell rung";
    Keys().PressKey(KeyCode::LeftArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x < 281.5f; }, 300)) << Where();
    Keys().ReleaseKey(KeyCode::LeftArrow);
    Step(30);
    EXPECT_TRUE(flag->ActiveSelf()) << "both rung";
    ExpectNoErrors();
}

}  // namespace
namespace {

// The garden sign's kit dialog: it opens over the sign while the hero stands at it, types its
// text in the current language, and closes when he walks on.
TEST_F(TestLevelGarden, TheSignsDialogOpensAtTheSignTypesItsTextAndClosesWhenTheHeroWalksOn) {
    Transform* panel = world->Find("Garden/Sign Dialog")->GetTransform().Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->Owner().ActiveSelf()) << "hidden at the start";
    Place({240.5f, 0});
    Keys().PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > 243.5f; }, 300)) << Where();
    Keys().ReleaseKey(KeyCode::RightArrow);
    Step(3 * 60);
    ASSERT_TRUE(panel->Owner().ActiveSelf()) << "open while he reads it";
    auto* text = panel->Find("Text")->Owner().GetComponent<Stridekit::Extras::UIDialogTyper>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->Complete()) << "typed out";
    EXPECT_EQ(panel->Find("Text")->Owner().GetComponent<TextLabel>()->text, "Ring both bells.");
    Keys().PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > 247; }, 300)) << Where();
    Keys().ReleaseKey(KeyCode::RightArrow);
    Step(5);
    EXPECT_FALSE(panel->Owner().ActiveSelf()) << "closed behind him";
    ExpectNoErrors();
}

}  // namespace
namespace {

// The yard's prize block throws one coin for each hit from below, three in all; the coins land
// on the floor, where the hero picks them up.
TEST_F(TestLevelGarden, ThePrizeBlockThrowsACoinAHitThreeInAllForTheHeroToPickUp) {
    auto* items = world->Find("Hero")->GetComponent<Stridekit::ItemManager>();
    ASSERT_NE(items, nullptr);
    auto thrown = [&] {
        int n = 0;
        for (Transform* child : world->Roots())
            n += child->Owner().Name().rfind("Thrown Coin", 0) == 0;
        return n;
    };
    Place({212, 0});
    for (int hit = 1; hit <= 4; ++hit) {
        Press(JumpKey, 12);
        ASSERT_TRUE(StepUntil([&] { return OnTheGround(); }, 120)) << Where();
        Step(10);
        EXPECT_EQ(thrown(), std::min(hit, 3)) << "after hit " << hit;
    }
    Step(60);
    // Along the floor under the blocks, both ways.
    Keys().PressKey(KeyCode::LeftArrow);
    StepUntil([&] { return At().x < 207; }, 300);
    Keys().ReleaseKey(KeyCode::LeftArrow);
    Keys().PressKey(KeyCode::RightArrow);
    StepUntil([&] { return At().x > 217; }, 300);
    Keys().ReleaseKey(KeyCode::RightArrow);
    EXPECT_EQ(items->ItemCount("Coin"), 3) << Where();
    ExpectNoErrors();
}

}  // namespace
namespace {

// The burrow lets a beetle out every three seconds but never has more than two about; one that
// is gone makes room for the next.
TEST_F(TestLevelGarden, TheBurrowKeepsAtMostTwoBeetlesAboutAndReplacesOneThatIsGone) {
    auto beetles = [&] {
        std::vector<SceneObject*> about;
        for (Transform* root : world->Roots())
            if (root->Owner().Name().rfind("Beetle", 0) == 0 && root->Owner().ActiveSelf()) about.push_back(&root->Owner());
        return about;
    };
    Step(2 * 60);
    EXPECT_EQ(beetles().size(), 1u) << "the first at once";
    Step(10 * 60);
    ASSERT_EQ(beetles().size(), 2u) << "never more than two";
    beetles().front()->SetActive(false);
    EXPECT_EQ(beetles().size(), 1u);
    Step(4 * 60);
    EXPECT_EQ(beetles().size(), 2u) << "the next one out";
    ExpectNoErrors();
}

}  // namespace
