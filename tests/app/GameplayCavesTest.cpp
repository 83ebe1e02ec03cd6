/*
 * Loads the gameplay level and plays two stretches of it with key presses, checking what the
 * level's objects report along the way. One test follows a cover's opacity, a painting and the
 * current tune as the hero walks right. The other opens a gate and counts falls into a pit until
 * an ending is requested. Both start from the same set-up and use a recording ending service, so
 * an ending shows up as a list entry.
 */
#include <gtest/gtest.h>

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
#include "engine/render/Tilemap.hpp"
#include "engine/render/TilemapRenderer.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "support/EngineFixture.hpp"
#include "world/areas/JumpCounterArea.hpp"
#include "world/setpieces/TilemapCoversManager.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

using TestSupport::RecordingEndings;

// The caves beyond the workshop in the shipped gameplay scene, played through the keyboard at 60
// frames a second from the low doorway in the workshop's far wall.
class GameplayCaves : public TestSupport::PlayedGameplay {
protected:
    // The order matters: the recorder is provided after the game has started and before the level
    // loads, so what asks for the ending service during loading already finds it. The lambda
    // copies the shared pointer, so the container and the test look at the same list.
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        Core::Provide<IEndingService>([e = endings] { return e; });
        ASSERT_TRUE(LoadGameplay());
        camera = Camera::Main();
        Step();
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    }
    float CoverOpacity() const {
        return world->Find("Level World/Cave Cover")->GetComponent<TilemapRenderer>()->color.a;
    }
    /// With PIXELRUN_SHOT_DIR set, keeps the picture of the hero's surroundings.
    void Shot(const std::string& name) {
        // An unset variable gives null, so ordinary runs render and write nothing here.
        const char* dir = std::getenv("PIXELRUN_SHOT_DIR");
        if (!dir || !camera) return;
        systems.render->Render(*world);
        systems.render->GetFramebuffer().GetImage().SavePng(std::filesystem::path(dir) / (name + ".png"));
    }

    std::shared_ptr<RecordingEndings> endings = std::make_shared<RecordingEndings>();
    Camera* camera = nullptr;
};

TEST_F(GameplayCaves, TheCaveShowsItsInsideOnceTheHeroWalksInAndItsPaintingBringsItsTune) {
    Place({236, 0});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(CoverOpacity(), 1) << "dark from outside";
    Shot("cave-from-outside");
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 245; }, 4));
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(CoverOpacity(), 0) << "walked in, the cave shows";
    EXPECT_FALSE(world->Find("Level World/Cave Cover")->GetComponent<TilemapCoversManager>()->Enabled());
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 250; }, 3));
    StepSeconds(2);
    auto* painting = world->Find("Level World/Painting")->GetComponent<SpriteRenderer>();
    EXPECT_NEAR(painting->color.a, 1, 1e-3f);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "CaveHD");
    Shot("cave-painting");
    // The painting is tied to a stretch of floor: it is opaque after x 250 and transparent again
    // after 253, with time allowed for each fade.
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 253; }, 3));
    StepSeconds(1.5f);
    EXPECT_NEAR(painting->color.a, 0, 1e-3f);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "Cave") << "the caves' own tune is back";
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayCaves, TheFloorSwitchOpensTheGateAndTheThirdFallIntoThePitEndsTheRun) {
    Place({262, 0});
    SceneObject* gate = world->Find("Level World/Cave Gate");
    ASSERT_TRUE(gate->ActiveSelf());
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return !gate->ActiveSelf(); }, 3)) << "the switch";
    // Asking for ground as well as depth waits for the landing, so the counter is read after the
    // fall and not in the middle of it.
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().y < -1.9f && character->Grounded(); }, 4))
        << "into the pit";
    auto* pit = world->Find("Endings/Pit Falls")->GetComponent<JumpCounterArea>();
    EXPECT_EQ(pit->jumpCounter, 1);
    // Out to the right with a jump, back in from the right, out to the left, in again.
    Hold(KeyCode::RightArrow);
    Press(KeyCode::Z, 20);
    ASSERT_TRUE(StepUntil([&] { return At().x > 283 && character->Grounded(); }, 3)) << "out of the pit";
    Let(KeyCode::RightArrow);
    EXPECT_EQ(pit->jumpCounter, 1) << "jumping out does not count";
    ASSERT_TRUE(WalkUntil(KeyCode::LeftArrow, [&] { return At().x < 280 && character->Grounded(); }, 4));
    EXPECT_EQ(pit->jumpCounter, 2);
    // Gives the second fall time to request an ending, which it must not do: only the third may.
    StepSeconds(1);
    EXPECT_TRUE(endings->finalized.empty());
    // The key stays down from here through the jump, so the hero first crosses the pit floor and
    // then leaves it on the side away from where he fell in.
    Hold(KeyCode::LeftArrow);
    StepSeconds(1.5f);
    Press(KeyCode::Z, 20);
    ASSERT_TRUE(StepUntil([&] { return At().x < 273 && character->Grounded(); }, 3)) << "out to the left";
    Let(KeyCode::LeftArrow);
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return pit->jumpCounter == 3; }, 4));
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 3));
    EXPECT_EQ(endings->finalized.front(), EndingTypes::MultipleDesertJumps);
}

}  // namespace
