/*
 * Drives the hero through the springs stretch of the gameplay scene and checks what the level does
 * to him: an item, a bed, a portal, the wind, cold water, scenery and a cinematic. Each test
 * starts from a loaded scene with the hero already up, uses Place to put him near its spot, then
 * steps frames, with or without keys, until a condition holds or a limit in seconds runs out.
 * Endings go to a shared recorder, so endings->finalized tells whether the run ended and how.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/TextLabel.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "support/EngineFixture.hpp"
#include "world/interactables/Bed.hpp"
#include "world/interactables/TreasureChest.hpp"
#include "world/setpieces/props/PixelPositionFixer.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

using TestSupport::RecordingEndings;

// The springs beyond the caves' pit in the shipped gameplay scene, played through the keyboard at
// 60 frames a second.
class GameplaySprings : public TestSupport::PlayedGameplay {
protected:
    // The order matters: the recorder is provided after the game has started and before the scene
    // loads, so the level's objects find it in place. The camera is looked up only once the scene
    // is loaded.
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        Core::Provide<IEndingService>([e = endings] { return e; });
        ASSERT_TRUE(LoadGameplay());
        camera = Camera::Main();
        Step();
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    }
    /// With PIXELRUN_SHOT_DIR set, keeps the picture of the hero's surroundings.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("PIXELRUN_SHOT_DIR");
        // Without the variable or a main camera nothing is rendered, so ordinary runs write no
        // pictures.
        if (!dir || !camera) return;
        systems.render->Render(*world);
        systems.render->GetFramebuffer().GetImage().SavePng(std::filesystem::path(dir) / (name + ".png"));
    }

    // Shared with the lambda given to Core, which holds its own copy of the pointer; the tests
    // read the same recorder the game writes to.
    std::shared_ptr<RecordingEndings> endings = std::make_shared<RecordingEndings>();
    Camera* camera = nullptr;
};

TEST_F(GameplaySprings, TheChestsTrinketCarriesTheHeroOverTheLavaAndTheBannerNamesIt) {
    Place({290.5f, 0});
    auto* chest = world->Find("Level World/Lava Trinket Chest")->GetComponent<TreasureChest>();
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return hero->Interactable() == chest; }, 3));
    Press(KeyCode::X);
    ASSERT_TRUE(StepUntil([&] { return chest->isOpen; }, 4)) << "the hero walks up and heaves the lid";
    Shot("springs-chest-open");
    // The trinket rises out of the chest; the hero steps into it and lifts it.
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return hero->HasItem(ItemTypes::LavaTrinket); }, 4));
    auto* banner = world->Find("Item Banner/Text")->GetComponent<TextLabel>();
    EXPECT_EQ(banner->text, "Lava Trinket");
    StepSeconds(1.5f);
    // The wait before this lets the banner grow; a scale above 0.9 counts as open, so the check
    // doesn't hang on the exact frame.
    EXPECT_GT(banner->GetTransform().LocalScale().x, 0.9f) << "the banner shows";
    Shot("springs-banner");
    StepSeconds(3);
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 297.5f; }, 4));
    // Walking stops at about x 297.5, so the last stretch past 300 has to happen with no key held.
    StepSeconds(5);
    EXPECT_TRUE(endings->finalized.empty()) << "the trinket saved the hero";
    EXPECT_GT(At().x, 300) << "set down beyond the lava";
}

TEST_F(GameplaySprings, ThreeSecondsInBedAreNotEnoughButElevenTakeTheDayOff) {
    Place({331.9f, 0});
    auto* bed = world->Find("Level World/Bed")->GetComponent<Bed>();
    Press(KeyCode::X);
    ASSERT_TRUE(StepUntil([&] { return bed->Occupied(); }, 1)) << "the main action gets into bed";
    StepSeconds(3);
    EXPECT_TRUE(endings->finalized.empty());
    // Three seconds have passed already, so the ending may come up to about 13 seconds after
    // getting into bed.
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 10));
    EXPECT_EQ(endings->finalized.front(), EndingTypes::TakeTheDayOff);
}

TEST_F(GameplaySprings, JumpingInBedLeavesItAtOnce) {
    Place({331.9f, 0});
    auto* bed = world->Find("Level World/Bed")->GetComponent<Bed>();
    Press(KeyCode::X);
    ASSERT_TRUE(StepUntil([&] { return bed->Occupied(); }, 1));
    StepSeconds(1);
    Press(KeyCode::Z);
    Step(2);
    EXPECT_FALSE(bed->Occupied());
    // Twelve seconds without an ending show that the time in bed no longer counts once he is out.
    StepSeconds(12);
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplaySprings, ThePortalTakesTheHeroUpToTheLookout) {
    Place({342, 0});
    Step(5);
    Press(KeyCode::X);
    StepSeconds(1.2f);
    // The trip from x 342 must end between 350 and 351, and the next check wants him above y 7.5,
    // so a walk along the ground can't pass.
    EXPECT_NEAR(At().x, 350.5f, 0.5f);
    EXPECT_GT(At().y, 7.5f);
    StepSeconds(1);
    Shot("springs-lookout");
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplaySprings, TheWindLiftsTheHeroToTheEarthGemsLedge) {
    Place({310, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 311.6f; }, 3));
    ASSERT_TRUE(StepUntil([&] { return At().y > 6.5f; }, 4)) << "up on the wind";
    // Read in the frame he passes y 6.5: the wind may lift him at 8 units a second at most, with a
    // small allowance for rounding.
    EXPECT_LE(character->Velocity().y, 8 + 1e-3f);
}

TEST_F(GameplaySprings, FloatingStillInTheColdPoolEndsTheRun) {
    Place({321, -1});
    // No key is pressed: staying afloat is what brings the ending, within 20 seconds.
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 20));
    EXPECT_EQ(endings->finalized.front(), EndingTypes::StayInTheWater);
}

TEST_F(GameplaySprings, ThePropsYardAnimatesItsTorchesAndKeepsTheWaterfallOnItsHalfPixelGrid) {
    Place({393, 0});
    auto* torch = world->Find("Scenery/Torch 1")->GetComponent<SpriteRenderer>();
    ASSERT_NE(torch, nullptr);
    const auto first = torch->sprite;
    StepSeconds(0.5f);
    const auto second = torch->sprite;
    EXPECT_NE(first, second) << "a torch at speed 2 changes its frame every half second";
    StepSeconds(0.5f);
    // Back to the first picture after a full second, so the torch alternates between two pictures
    // at this pace.
    EXPECT_EQ(torch->sprite, first);
    SceneObject* fall = world->Find("Scenery/Waterfall/Fall");
    for (int i = 0; i < 30; ++i) {
        Step();
        const float y = fall->GetTransform().LocalPosition().y;
        // Snapping a height already on the grid leaves it unchanged, so equality proves the fall
        // sits on the grid in each of the 30 frames.
        EXPECT_FLOAT_EQ(PixelPositionFixer::Snap(y, true), y);
    }
    Shot("springs-props");
}

TEST_F(GameplaySprings, TheStrawberryOnItsStoneIsLiftedInACinematicAndNamedByTheBanner) {
    Place({419, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 421; }, 3));
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Strawberry); }, 4)) << "the cinematic's pick-up";
    auto* banner = world->Find("Item Banner/Text")->GetComponent<TextLabel>();
    EXPECT_EQ(banner->text, "Strawberry");
    StepSeconds(3);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled) << "the cinematic gives the hero back";
    Shot("springs-offering");
}

}  // namespace
