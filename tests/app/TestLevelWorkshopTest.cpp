#include <gtest/gtest.h>

#include <cmath>

#include "PlayedLevel.hpp"
#include "engine/SceneObject.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/EnemyAI_SeeAndCharge.hpp"
#include "kit/items/ItemManager.hpp"

namespace {

using namespace Engine;

// The test level's workshop past the garden's doorway, walked as a player walks it.
class TestLevelWorkshop : public TestSupport::PlayedLevel {
protected:
    /// One of the workshop's objects, active or not.
    SceneObject& Object(const std::string& name) const {
        Transform* found = world->Find("Workshop")->GetTransform().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found->Owner();
    }
    Color LanternColour() const { return Object("Lantern").GetComponent<SpriteRenderer>()->color; }
    Stridekit::ItemManager& Items() const { return *world->Find("Hero")->GetComponent<Stridekit::ItemManager>(); }
};

// From the garden east: the pad (it fires for a walker facing east) slides the gate up out of the
// way and lights the lantern; the updraft lifts the hero to the loft, its streaks of air drawn
// over him, and turns the mill while he rides it; the gem he takes there is still gone when the
// level is played again. The plank beyond the loft comes and goes.
TEST_F(TestLevelWorkshop, AWalkEastOpensTheGateRidesTheUpdraftToTheLoftAndTheGemStaysTaken) {
    Transform& gate = Object("Gate").GetTransform();
    const float shut = gate.Position().y;
    const Color unlit = LanternColour();
    Place({295, 0});
    Keys().PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > 305; }, 300)) << "through the doorway: " << Where();
    ASSERT_TRUE(StepUntil([&] { return At().x > 314.6f; }, 600)) << "past the gate: " << Where();
    Keys().ReleaseKey(KeyCode::RightArrow);
    EXPECT_NEAR(gate.Position().y, shut + 3.5f, 0.01f) << "slid up out of the way";
    EXPECT_NE(LanternColour().r, unlit.r) << "the lantern is lit";

    // Standing in the updraft: up to the loft's height, the mill turning.
    Transform& mill = Object("Mill").GetTransform();
    ASSERT_TRUE(StepUntil([&] { return At().y > 8.5f; }, 300)) << "lifted: " << Where();
    EXPECT_NE(mill.LocalRotation(), 0) << "the mill turns";
    const ParticleSystem& streaks = *Object("Streaks").GetComponent<ParticleSystem>();
    EXPECT_GT(streaks.ParticleCount(), 0) << "air rising";
    EXPECT_GT(streaks.sortingOrder, world->Find("Hero")->GetComponentInChildren<SpriteRenderer>()->sortingOrder)
        << "drawn over the rider";
    Keys().PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > 322.5f; }, 300)) << "onto the loft: " << Where();
    Keys().ReleaseKey(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return OnTheGround(); }, 120)) << Where();
    EXPECT_NEAR(At().y, 8, 0.05f) << "standing on the loft";
    EXPECT_TRUE(Items().HasItem("Gem"));
    EXPECT_FALSE(Object("Gem").ActiveSelf());
    // Beyond the loft the plank comes and goes on its clock.
    SceneObject& plank = Object("Blinking Plank");
    const bool was = plank.ActiveSelf();
    ASSERT_TRUE(StepUntil([&] { return plank.ActiveSelf() != was; }, 150)) << "changes within its two seconds";
    ASSERT_TRUE(StepUntil([&] { return plank.ActiveSelf() == was; }, 150)) << "and back";
    ExpectNoErrors();

    // The level again: the gem stays taken, while the gate (not remembered) is shut again.
    world->LoadSceneImmediate("Scenes/TestLevel");
    Step(2);
    EXPECT_FALSE(Object("Gem").ActiveSelf()) << "remembered";
    EXPECT_FLOAT_EQ(Object("Gate").GetTransform().Position().y, shut);
}

// The pad fires only for a walker facing east: one walking west over it leaves the gate shut
// and the lantern dark.
TEST_F(TestLevelWorkshop, ThePadLeavesTheGateShutForAWalkerFacingWest) {
    Transform& gate = Object("Gate").GetTransform();
    const float shut = gate.Position().y;
    const Color unlit = LanternColour();
    Place({306.5f, 0});
    Keys().PressKey(KeyCode::LeftArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x < 301; }, 300)) << Where();
    Keys().ReleaseKey(KeyCode::LeftArrow);
    Step(120);
    EXPECT_FLOAT_EQ(gate.Position().y, shut);
    EXPECT_EQ(LanternColour().r, unlit.r) << "the lantern stays dark";
}

}  // namespace
namespace {

// The watchman paces until he sees the hero ahead of him, then charges at him, far faster than he
// paces, and goes back to pacing when the charge is over.
TEST_F(TestLevelWorkshop, TheWatchmanChargesWhenHeSeesTheHeroAhead) {
    SceneObject& watchman = Object("Watchman");
    auto* ai = watchman.GetComponent<Stridekit::EnemyAI_SeeAndCharge>();
    ASSERT_NE(ai, nullptr);
    Step(60);
    EXPECT_EQ(ai->ChargeTimer(), 0) << "nobody in sight";
    const float paced = watchman.GetTransform().Position().x;
    EXPECT_LT(std::abs(paced - 360), 2.5f) << "pacing about his place";
    Place({paced - 5, 0});
    ASSERT_TRUE(StepUntil([&] { return ai->ChargeTimer() > 0; }, 6 * 60)) << "he turns and sees him";
    const float from = watchman.GetTransform().Position().x;
    Step(30);
    EXPECT_LT(watchman.GetTransform().Position().x, from - 2) << "charging west";
    ExpectNoErrors();
}

}  // namespace
