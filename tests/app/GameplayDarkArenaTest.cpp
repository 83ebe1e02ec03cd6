#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "support/EngineFixture.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

using TestSupport::RecordingEndings;

// The dark arena of the shipped gameplay scene, played through the keyboard at 60 frames a second.
class GameplayDarkArena : public TestSupport::PlayedGameplay {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        Core::Provide<IEndingService>([e = endings] { return e; });
        ASSERT_TRUE(LoadGameplay());
        Step();
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    }
    template <class F> bool WalkUntil(KeyCode key, F&& done, float seconds) {
        Hold(key);
        const bool reached = StepUntil(done, seconds);
        Let(key);
        Step();
        return reached;
    }

    std::shared_ptr<RecordingEndings> endings = std::make_shared<RecordingEndings>();
};

TEST_F(GameplayDarkArena, ThePortalOnTheLeverHallsFloorLeadsIntoTheArena) {
    Place({558, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 559.6f; }, 2));
    Press(KeyCode::X, 2);
    ASSERT_TRUE(StepUntil([&] { return std::abs(At().x - 725) < 1; }, 3)) << At().x;
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayDarkArena, TheSpawnersWaitForTheHeroToWalkIn) {
    auto arena = Core::Get<GameplayArenaZoneService>();
    StepSeconds(3);
    EXPECT_EQ(arena->EnemiesAlive(), 0);
    Place({727, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 731; }, 2));
    StepSeconds(2.5f);
    EXPECT_GE(arena->EnemiesAlive(), 2);
}

}  // namespace
