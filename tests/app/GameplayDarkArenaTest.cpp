#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "support/EngineFixture.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"
#include "world/boss/DarkestMinion.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

using TestSupport::RecordingEndings;

// The dark arena of the shipped gameplay scene, played through the keyboard at 60 frames a second.
class GameplayDarkArena : public TestSupport::PlayedRunLevel {
protected:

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

// A player's fight with the boss, with the keys only: he waits out of reach left of the boss's left
// waypoint and reads the boss as the screen shows it (where it stands, whether it glows with its
// attack colour); when it rests on the floor by the left waypoint out of its attack colour he
// walks up, swings the sword and walks back.
TEST_F(GameplayDarkArena, APlayerWithTheSwordBeatsTheBossWithTheKeys) {
    hero->Respawn({799, 0}, {ItemTypes::Sword});
    // A kill in the minion room: the peaceful way past its doorway is shut.
    Events::Trigger<E_MinionKilled>();
    Step(10);
    ASSERT_TRUE(hero->HasItem(ItemTypes::Sword));
    DarkestMinion* boss = DarkestMinion::instance;
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow,
                          [&] { return boss->CurrentState() != DarkestMinionStates::InitialAnimation; }, 15))
        << "the boss wakes when the hero walks in";
    const float home = 819;
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > home; }, 5));
    ASSERT_NE(boss->leftWaypoint.Get(), nullptr);
    const float left = boss->leftWaypoint.Get()->GetTransform().Position().x;
    auto bossX = [&] { return boss->GetTransform().Position().x; };
    // What the player sees: the boss stands on the floor at the left waypoint, visible and not in its
    // attack colour (its hurt box is on while it is not).
    auto openToASwing = [&] {
        const Engine::Collider2D* hurt = boss->hurtBox.Get();
        return hurt && hurt->Enabled() && std::abs(bossX() - left) < 0.5f &&
               std::abs(boss->GetTransform().Position().y - boss->GetDefaultHeight()) < 0.05f;
    };
    int swings = 0;
    for (int frame = 0; frame < 60 * 240 && boss->CurrentState() != DarkestMinionStates::Died; ++frame) {
        if (!hero->damaged && openToASwing() && At().x < bossX() - 1.5f) {
            Hold(KeyCode::RightArrow);
            StepUntil([&] { return At().x >= bossX() - 1.5f || !openToASwing(); }, 2);
            Let(KeyCode::RightArrow);
            if (openToASwing()) {
                Press(KeyCode::X, 2);
                ++swings;
                Step(12);
            }
            continue;
        }
        if (!openToASwing() && At().x > home + 0.3f) {
            // Back out of its way, facing it again at the end.
            WalkUntil(KeyCode::LeftArrow, [&] { return At().x <= home; }, 3);
            Press(KeyCode::RightArrow, 1);
            continue;
        }
        Step();
    }
    ASSERT_EQ(boss->CurrentState(), DarkestMinionStates::Died) << "after " << swings << " swings";
    EXPECT_GE(swings, 3);
    EXPECT_EQ(boss->Health(), 0);
    EXPECT_TRUE(endings->finalized.empty()) << "the hero lives on";
    EXPECT_GT(hero->GetComponent<Stridekit::CharacterHealth>()->CurrentHealth(), 0);
    const SceneObject* stone = world->Find("Level World/Boss Arena/Darkest Minion/Dark Stone");
    ASSERT_NE(stone, nullptr);
    const SceneObject* middle = boss->middleWaypoint.Get();
    ASSERT_NE(middle, nullptr);
    EXPECT_TRUE(StepUntil(
        [&] {
            return stone->GetTransform().LocalScale().x > 0.99f &&
                   std::abs(stone->GetTransform().Position().x - middle->GetTransform().Position().x) < 0.01f;
        },
        15))
        << "its death leaves the dark stone in the arena's middle";
    EXPECT_TRUE(StepUntil([&] { return hero->InputState() == HeroInputState::Enabled; }, 3))
        << "the hero is his own again";
}

}  // namespace
