#include <gtest/gtest.h>

#include "PlayedLevel.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "kit/items/ItemManager.hpp"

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
