/*
 * Rides the stone lift once and checks it at three moments: as it starts, part of the way up and
 * at the top. The hero's height is compared with the lift's each time after the start, since a
 * lift that rose without him would otherwise pass.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "support/EngineFixture.hpp"
#include "world/setpieces/Platform.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using Engine::KeyCode;
using TestSupport::RecordingEndings;

// The stone lift at the enemies' yard's far wall in the shipped gameplay scene, played through
// the keyboard at 60 frames a second.
class GameplayYardLift : public TestSupport::PlayedRunLevel {
protected:
};

TEST_F(GameplayYardLift, SteppingOntoTheLiftsCinematicRaisesItWithTheHeroOnIt) {
    Engine::SceneObject* lift = world->Find("Level World/Stone Lift");
    ASSERT_NE(lift, nullptr);
    auto* platform = lift->GetComponent<Platform>();
    ASSERT_NE(platform, nullptr);
    Place({169, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return platform->active; }, 2)) << "the ride starts as the hero steps on";
    Let(KeyCode::RightArrow);
    // Wide bounds for a moment on the way: after 1.5 seconds the lift must be between 1 and 3.5 of
    // its 4 units.
    StepSeconds(1.5f);
    const float halfWay = lift->GetTransform().Position().y;
    EXPECT_GT(halfWay, 1);
    EXPECT_LT(halfWay, 3.5f);
    EXPECT_NEAR(At().y, halfWay, 0.2f) << "the hero rides it";
    // Makes 3.5 seconds in all, by which time the ride has to be over.
    StepSeconds(2);
    EXPECT_NEAR(lift->GetTransform().Position().y, 4, 1e-3f);
    EXPECT_NEAR(At().y, 4, 0.2f) << "and stands on it at the top";
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled) << "the cinematic gave the controls back";
    EXPECT_TRUE(endings->finalized.empty());
}

}  // namespace
