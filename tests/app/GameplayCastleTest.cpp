#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
