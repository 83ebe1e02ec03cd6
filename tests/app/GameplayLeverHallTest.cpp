/*
 * Walks the hero along the level's floor with held arrow keys and checks how set pieces, shop and
 * cannon answer. Each test sets him down short of a piece with Place, lets WalkUntil hold an arrow
 * until a condition turns true, then reads the state left behind. The endings recorder tells
 * whether the run is over: an empty finalized list means nothing has ended it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/Preferences.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/Tilemap.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem_Bag.hpp"
#include "services/container/Core.hpp"
#include "support/EngineFixture.hpp"
#include "world/cannons/CannonsManager.hpp"
#include "world/interactables/LeversHint.hpp"
#include "world/interactables/TrapDoor.hpp"
#include "world/setpieces/BreakableBridge.hpp"
#include "world/setpieces/BridgeBreaker.hpp"
#include "world/setpieces/HookSurface.hpp"
#include "world/setpieces/TilemapManager.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

using TestSupport::RecordingEndings;

// The lever hall of the shipped gameplay scene, played through the keyboard at 60 frames a
// second.
class GameplayLeverHall : public TestSupport::PlayedRunLevel {
protected:
    // A path that finds no object gives null, so the caller's ASSERT_NE fails instead of the test
    // crashing.
    template <class T> T* Get(const char* path) const {
        SceneObject* o = world->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

};

TEST_F(GameplayLeverHall, TheHintBlinksAndTheRightLeverDropsTheGate) {
    auto* hint = Get<LeversHint>("Level World/Levers Hint");
    auto* gate = Get<TrapDoor>("Level World/Gate Hinge/Gate");
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(gate, nullptr);
    Place({440, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return hint->showing; }, 2)) << "past the hint's area";
    EXPECT_TRUE(world->Find("Level World/Levers Hint/Dot 1")->ActiveSelf());

    // Between the first two levers, on to the right one.
    Place({449, 0});
    // Without this check the wait below could pass on a gate that had dropped before he reached
    // the lever.
    ASSERT_TRUE(gate->folded);
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return !gate->folded; }, 3)) << "the right lever";
    EXPECT_TRUE(endings->finalized.empty());
    StepSeconds(1.5f);
    Place({467, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 473; }, 4)) << "through the gate's place";
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayLeverHall, ThePlankAndTileBridgesGiveWayAndTheDrawbridgeComesDown) {
    auto* planks = Get<BreakableBridge>("Level World/Plank Bridge");
    ASSERT_NE(planks, nullptr);
    Place({488, 0});
    // Depth alone would be true in mid-fall and Grounded alone up on the floor; together they mean
    // he has landed in the gap.
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().y < -1.5f && character->Grounded(); }, 3))
        << "down through the planks";
    EXPECT_TRUE(planks->isBroken);

    Engine::Tilemap* ground = ITilemapManager::Instance()->SolidGroundTilemap();
    ASSERT_NE(ground, nullptr);
    int cx = 0, cy = 0;
    // The cell is worked out once and asked before and after the walk, so the tile missing at the
    // end is known to be a change.
    ground->WorldToCell({500.5f, -0.5f}, cx, cy);
    ASSERT_TRUE(ground->HasTile(cx, cy)) << "the tile bridge at " << cx << ", " << cy;
    Place({495.5f, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().y < -1.5f && character->Grounded(); }, 4))
        << "the switch breaks the bridge ahead, down into the gap";
    EXPECT_FALSE(ground->HasTile(cx, cy));

    auto* draw = Get<TrapDoor>("Level World/Drawbridge Hinge/Drawbridge");
    auto* hook = Get<HookSurface>("Level World/Drawbridge Hinge/Drawbridge/Drawbridge Beam");
    ASSERT_NE(draw, nullptr);
    ASSERT_NE(hook, nullptr);
    Place({503, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return !draw->folded; }, 3)) << "lowered as he comes";
    // The folded flag flips before the bridge has settled, so the hook is read after a pause.
    StepSeconds(1.5f);
    EXPECT_TRUE(hook->active) << "down, the hook takes it";
    Place({506, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 512; }, 4)) << "across";
    EXPECT_GT(At().y, -0.5f) << "on the drawbridge, not in the pit";
}

TEST_F(GameplayLeverHall, TheShopSellsTheCastleCannonForTheGemsInTheFreeBag) {
    // A purchase left in the preferences would make the cannon available before he pays. The
    // delete at the end is not enough, since a failed ASSERT returns before reaching it.
    Preferences::DeleteKey("CastleCannon");
    Place({474, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 486; }, 6)) << "bag and gems";
    StepSeconds(0.6f);  // the last gem's rise and turn before the bag counts it
    auto* bag = dynamic_cast<CharacterItem_Bag*>(hero->GetItem(ItemTypes::Bag));
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->CurrentAmount(), 5);
    EXPECT_FALSE(CannonsManager::IsCannonAvailable(CannonType::Castle));
    ASSERT_TRUE(WalkUntil(KeyCode::LeftArrow, [&] { return CannonsManager::IsCannonAvailable(CannonType::Castle); }, 6))
        << "back at the shop";
    // The bag goes from 5 to 0, so the purchase takes all the gems he picked up.
    EXPECT_EQ(bag->CurrentAmount(), 0);
    EXPECT_EQ(Preferences::GetInt("CastleCannon"), 1);
    Preferences::DeleteKey("CastleCannon");
}

TEST_F(GameplayLeverHall, TheCastleCannonFliesTheHeroBackAcrossTheLevers) {
    Place({463.5f, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return hero->InputState() != HeroInputState::Enabled; }, 2));
    ASSERT_TRUE(StepUntil([&] { return hero->Launched(); }, 4));
    // Launched is also false before the shot, so the wait for true has to come first or this one
    // would pass at once.
    ASSERT_TRUE(StepUntil([&] { return !hero->Launched(); }, 4));
    StepSeconds(0.5f);
    EXPECT_NEAR(At().x, 440, 1);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_TRUE(endings->finalized.empty()) << "no lever on the way";
}

}  // namespace
