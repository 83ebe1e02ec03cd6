/*
 * Plays the keep beyond x 1600, which the hero enters through a portal at x 554. Every test goes
 * in by that portal first, then walks to one set piece: the way back, the second chicken, the
 * gate's lever or the falling slab. A listener made in the set-up counts the events that destroy
 * the game, separately from the recorded endings, so a test can tell the two outcomes apart. The
 * time scale is shared by the whole process and is put back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/scenes/ISceneService.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// The keep at the east end of the shipped gameplay scene, played with the keys.
class GameplayKeep : public TestSupport::PlayedRunLevel {
protected:
    void SetUp() override {
        TestSupport::PlayedRunLevel::SetUp();
        // A failed assertion in the base set-up only leaves that function. Without this check the
        // lines below would go on with a world that may not be ready.
        if (HasFatalFailure()) return;
        listener = world->CreateObject("Listener");
        Events::Subscribe<E_DestroyGame>(listener, std::function<void()>([this] { ++destroyed; }));
    }
    void TearDown() override {
        // One test stops time altogether. The scale is global, so it is reset before the base
        // class tears down and before another test starts.
        Time::SetTimeScale(1);
        TestSupport::PlayedRunLevel::TearDown();
    }
    /// Through the lever hall's portal at x 554, into the keep beside its west wall.
    bool EnterTheKeep() {
        if (!WalkOntoThePortalAndUseIt(554)) return false;
        // The result is taken before the extra half second, which lets the arrival settle and does
        // not change the answer.
        const bool arrived = StepUntil([&] { return At().x > 1600; }, 3);
        Step(30);
        return arrived;
    }
    /// Walks right from a unit west of the portal at x onto it, and X.
    bool WalkOntoThePortalAndUseIt(float x) {
        Place({x - 1, 0});
        Hold(KeyCode::RightArrow);
        // For the portal at 554 the walk runs from 553 to past 553.6. The result says that the
        // hero got there; whether the portal carried him off is left to the caller, who looks at
        // his position.
        const bool there = StepUntil([&] { return At().x > x - 0.4f; }, 2);
        Let(KeyCode::RightArrow);
        Step(5);
        Press(KeyCode::X, 2);
        return there;
    }
    SceneTypes CurrentScene() const { return Core::Get<ISceneService>()->CurrentScene().type; }

    SceneObject* listener = nullptr;
    int destroyed = 0;
};

TEST_F(GameplayKeep, TheHallsPortalLeadsInAndThePortalByTheWestWallLeadsBack) {
    ASSERT_TRUE(EnterTheKeep()) << "at " << At().x;
    EXPECT_LT(At().x, 1608);
    ASSERT_TRUE(WalkOntoThePortalAndUseIt(1604));
    EXPECT_TRUE(StepUntil([&] { return std::abs(At().x - 554) < 1; }, 3)) << "at " << At().x;
}

TEST_F(GameplayKeep, TheSecondChickenEndsTheWorldAndTheTitleComesInRealTimeWithoutAnEnding) {
    ASSERT_TRUE(EnterTheKeep());
    SceneObject* keeper = world->Find("Level World/Keeper/Fire");
    ASSERT_NE(keeper, nullptr);
    auto* fire = keeper->GetComponent<ParticleSystem>();
    ASSERT_NE(fire, nullptr);
    // The key stays down through the pick-up, so the hero walks onto the first chicken by himself.
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Chicken); }, 6)) << "at " << At().x;
    Let(KeyCode::RightArrow);
    // Picking the first one up changes nothing.
    StepSeconds(3);
    EXPECT_EQ(destroyed, 0);
    EXPECT_FALSE(fire->IsPlaying());
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return destroyed > 0; }, 6)) << "at " << At().x;
    Let(KeyCode::RightArrow);
    // The count must be exactly one although the key was still held when the event came.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
    StepSeconds(1.5f);
    EXPECT_TRUE(fire->IsPlaying()) << "the keeper burns a second after";
    // Slowed to a stop, the game still goes on to the title in real time.
    Time::SetTimeScale(0);
    // With the scale at 0, a wait measured in game time would not end. Reaching the title within
    // the limit therefore shows that the rest of the sequence runs on unscaled time.
    EXPECT_TRUE(StepUntil([&] { return CurrentScene() == SceneTypes::Title; }, 20));
    EXPECT_TRUE(endings->finalized.empty()) << "the end of the world is no ending";
}

TEST_F(GameplayKeep, TheGateLeverLiftsTheGateOnePixelEachThrow) {
    ASSERT_TRUE(EnterTheKeep());
    SceneObject* gate = world->Find("Level World/Keeper's Gate");
    ASSERT_NE(gate, nullptr);
    const float y0 = gate->GetTransform().Position().y;
    for (int throwNumber = 1; throwNumber <= 3; ++throwNumber) {
        // The hero is put back west of the lever for each throw and walks through it to the right
        // again.
        Place({1628, 0});
        Hold(KeyCode::RightArrow);
        StepSeconds(0.6f);
        Let(KeyCode::RightArrow);
        Step(20);
        // A pixel is an eighth of a unit. The height is measured from the start, so the throws add
        // up: 0.125, 0.25, then 0.375.
        EXPECT_NEAR(gate->GetTransform().Position().y - y0, throwNumber * 0.125f, 0.001f) << "throw " << throwNumber;
    }
}

TEST_F(GameplayKeep, SteppingUnderTheSlabBringsItDownOnTheHeroAndEndsTheRun) {
    ASSERT_TRUE(EnterTheKeep());
    Place({1656, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->InputState() == HeroInputState::Blocked; }, 5)) << "at " << At().x;
    Let(KeyCode::RightArrow);
    // Losing the controls comes first and the ending follows, so the two are awaited one after the
    // other.
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 10));
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::ElevatorCrush});
    // The hero's object is switched off, not destroyed, and can still be asked for its state.
    EXPECT_FALSE(hero->Owner().ActiveSelf()) << "crushed";
}

}  // namespace
