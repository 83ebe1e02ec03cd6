// The time-scale tween as the game uses it: a slow-motion moment and its way back, on real time.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.hpp"
#include "services/util/TweenerUtils.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;
using Brem::TweenerUtils;

namespace {

class TweenerUtilsTest : public TestSupport::EngineFixture {};

TEST_F(TweenerUtilsTest, TheTimeScaleTweenRunsOnRealTimeWhileTheGameSlowsAndComesBack) {
    dt = 0.05f;
    Transform& t = world->CreateObject("Stone")->GetTransform();
    Tweens::MoveY(t, 10, 10).SetEase(Ease::Linear);  // a scaled tween: it slows with the game
    Tween slow = TweenerUtils::DOTimeScale(0.03f, 0.2f);
    Step(4);
    EXPECT_FALSE(slow.IsActive());
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 0.03f);
    const float y = t.Position().y;
    Step(20);  // a second of real time is 0.03 s of game time
    EXPECT_NEAR(t.Position().y - y, 0.03f, 1e-4f);

    world->GetTime().timeScale = 0;  // stopped: the way back still runs
    Tween back = TweenerUtils::DOTimeScale(1, 0.5f);
    Step(5);
    const float halfway = world->GetTime().timeScale;
    EXPECT_GT(halfway, 0.5f);  // the default ease (OutQuad) is past half at half time
    EXPECT_LT(halfway, 1);
    Step(5);
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 1);
    EXPECT_FALSE(back.IsActive());
}

}  // namespace
