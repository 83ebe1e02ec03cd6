#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem.hpp"
#include "services/container/Core.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

using TestSupport::RecordingEndings;

// The castle and the village of the shipped gameplay scene, reached by the lever hall's portal.
// The princess is a carried item once picked up: wherever the hero goes, she goes.
class GameplayCastle : public TestSupport::PlayedRunLevel {
protected:
    /// Walks the hero into the princess in her chamber, the way a player picks her up.
    ::testing::AssertionResult PickUpThePrincess() {
        Place({PrincessX - 2, ChamberFloor});
        Hold(KeyCode::RightArrow);
        const bool picked = StepUntil([this] { return hero->HasItem(ItemTypes::Princess); }, 4);
        Let(KeyCode::RightArrow);
        StepSeconds(2.5f);  // the pick-up's hold
        if (!picked) return ::testing::AssertionFailure() << "not picked up; the hero is at " << At().x;
        return ::testing::AssertionSuccess();
    }
    /// The carried princess is drawn on the hero: her item hangs under his object.
    bool PrincessOnTheHero() const {
        CharacterItem* princess = hero->GetItem(ItemTypes::Princess);
        if (!princess) return false;
        for (const Transform* t = &princess->GetTransform(); t; t = t->Parent())
            if (t == &hero->GetTransform()) return true;
        return false;
    }

    static constexpr float ChamberFloor = 10.5f;
    static constexpr float PrincessX = 945;

};

TEST_F(GameplayCastle, WalkingIntoThePrincessPicksHerUpFigureAndAll) {
    SceneObject* standing = world->Find("Level World/Princess");
    ASSERT_NE(standing, nullptr);
    ASSERT_TRUE(PickUpThePrincess());
    EXPECT_TRUE(PrincessOnTheHero());
    EXPECT_FALSE(standing->ActiveInHierarchy()) << "her figure left the chamber with her";
    EXPECT_TRUE(endings->finalized.empty()) << "a pick-up ends nothing";
}

TEST_F(GameplayCastle, ThePrincessGoesWithTheHeroThroughThePortalToTheLeverHall) {
    ASSERT_TRUE(PickUpThePrincess());
    Place({905, 0});
    Press(KeyCode::X, 2);
    StepSeconds(2);
    EXPECT_NEAR(At().x, 524, 0.5f) << "at the lever hall's portal";
    EXPECT_TRUE(PrincessOnTheHero());
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayCastle, ThePrincessStaysWithTheHeroFlyingAHillCannonThatTakesOnlyCannonballs) {
    ASSERT_TRUE(PickUpThePrincess());
    // In front of the castle's hill cannon, past the cannonball lying before it.
    Place({1019.5f, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([this] { return hero->Launched(); }, 5)) << "fired; the hero is at " << At().x;
    Let(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([this] { return !hero->Launched(); }, 6)) << "landed";
    StepSeconds(1);
    EXPECT_LT(At().x, 960) << "flown to the castle";
    EXPECT_GT(At().y, 15) << "on the keep's roof";
    EXPECT_TRUE(PrincessOnTheHero());
    EXPECT_TRUE(endings->finalized.empty()) << "only a cannonball's shot ends the run";
}

TEST_F(GameplayCastle, CarryingThePrincessPastThePortalFallsIntoTheSmithsPit) {
    ASSERT_TRUE(PickUpThePrincess());
    Place({906, 0});
    Hold(KeyCode::LeftArrow);
    ASSERT_TRUE(StepUntil([this] { return !endings->finalized.empty(); }, 4)) << "the hero is at " << At().x;
    Let(KeyCode::LeftArrow);
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::FallWithPrincessToAnvilPit});
    EXPECT_LT(At().y, -1) << "down in the pit";
}

TEST_F(GameplayCastle, WithoutThePrincessTheSmithsPitIsAHoleToJumpOutOf) {
    Place({906, 0});
    Hold(KeyCode::LeftArrow);
    StepSeconds(1);
    Let(KeyCode::LeftArrow);
    StepSeconds(3);  // down the west wall to the bottom
    ASSERT_NEAR(At().y, -3, 0.1f) << "on the pit's floor; the hero is at " << At().x;
    // One jump from the floor, no wall to kick off.
    Hold(KeyCode::RightArrow);
    Press(KeyCode::Z, 15);
    StepSeconds(1.5f);
    Let(KeyCode::RightArrow);
    EXPECT_GT(At().x, 904) << "out on the floor again";
    EXPECT_GT(At().y, -0.5f);
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayCastle, TheCartersWagonTakesOnlyAHeroCarryingThePrincess) {
    Place({990, 0});
    StepSeconds(0.5f);
    Press(KeyCode::X, 2);
    StepSeconds(1.5f);
    EXPECT_TRUE(endings->finalized.empty()) << "alone, the hero has nothing to hide under the hay";

    ASSERT_TRUE(PickUpThePrincess());
    Place({990, 0});
    StepSeconds(0.5f);
    Press(KeyCode::X, 2);
    ASSERT_TRUE(StepUntil([this] { return !endings->finalized.empty(); }, 3));
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::KidnapPrincess});
}

}  // namespace
