/*
 * Plays a short slide show through the video manager and checks what its end, a stop and a game
 * pause do to the flash, the play button and the grate. SetUp builds and wires the objects, so a
 * test starts with the video stopped and the button spent. The tests then call the manager or
 * raise the pause events, step the world frame by frame, and read the results from the player's
 * state, the sprites, the button's collider and grateMoves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "JailFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "presentation/slides/SlidesPlayer.hpp"
#include "services/events/EventRecords.hpp"
#include "skins/cardgame/PellowinPlayButtonReset.hpp"
#include "skins/cardgame/PellowinVideoManager.hpp"
#include "world/setpieces/Platform.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// The level's video: a two-second show of two slides, its flash, the play button (spent: pressed
/// look, collider off) and the grate, a platform that rises 4 units.
class Video : public SkinsTests::JailFixture {
protected:
    void SetUp() override {
        auto show = std::make_shared<SlidesData>();
        // The clip sets the length of the show: 200 silent samples, one channel at 100 per second,
        // make 2 seconds.
        show->clip = Engine::AudioClip::FromSamples("video", std::vector<float>(200, 0.0f), 1, 100);
        // Slide i starts at i seconds, and its red value is 100 or 200. The same sprite references
        // stay in `slides`, so a test can tell which slide is on the renderer.
        for (int i = 0; i < 2; ++i) {
            slides.push_back(Engine::Sprites::Solid(4, 4, {static_cast<uint8_t>(100 + 100 * i), 0, 0, 255}));
            show->slides.push_back(Slide{slides.back(), static_cast<float>(i)});
        }
        world->BeginBatch();
        Engine::SceneObject* screen = world->CreateObject("Screen");
        Engine::SceneObject* picture = world->CreateObject("Slides", &screen->GetTransform());
        pictureRenderer = picture->AddComponent<Engine::SpriteRenderer>();
        // Nothing may start by itself: the tests decide when the video plays.
        picture->AddComponent<Engine::AudioSource>()->playOnAwake = false;
        player = picture->AddComponent<SlidesPlayer>();
        player->slideshow = show;
        flash = world->CreateObject("Flash", &screen->GetTransform())->AddComponent<Engine::SpriteRenderer>();

        Engine::SceneObject* b = world->CreateObject("Play Button");
        buttonRenderer = b->AddComponent<Engine::SpriteRenderer>();
        buttonRenderer->sprite = pressed;
        buttonCollider = b->AddComponent<Engine::BoxCollider2D>();
        buttonCollider->SetIsTrigger(true);
        button = b->AddComponent<PellowinPlayButtonReset>();
        button->availableButtonSprite = available;

        Engine::SceneObject* g = world->CreateObject("Grate");
        g->GetTransform().SetPosition({20, 0, 0});
        grate = g->AddComponent<Platform>();
        // The grate starts where its object stands, at y 0, and has one second to reach y 4.
        grate->startPosition = {20, 0, 0};
        grate->targetPosition = {20, 4, 0};
        grate->deployTime = 1;
        grate->onMoveStart.Add([this] { ++grateMoves; });

        manager = screen->AddComponent<PellowinVideoManager>();
        manager->video = player;
        manager->button = button;
        manager->videoFlash = flash;
        manager->finalGrate = grate;
        world->EndBatch();
        Step();
        // Switched off only after the first frame has run. Together with the pressed sprite this
        // is the spent button the manager has to free.
        buttonCollider->SetEnabled(false);  // pressed
    }
    void StepSeconds(float seconds) {
        // Whole frames at 60 per second: 1.9 seconds become 114 frames, 0.95 become 57. Rounding
        // keeps a product a hair below a whole number from losing a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) Step();
    }
    // Both halves must be back: a button with the right sprite and a dead collider still counts as
    // spent.
    bool ButtonUsable() const { return buttonCollider->Enabled() && buttonRenderer->sprite == available; }

    std::vector<Engine::SpriteRef> slides;
    Engine::SpriteRef available = Engine::Sprites::Solid(4, 2, {0, 200, 0, 255});
    Engine::SpriteRef pressed = Engine::Sprites::Solid(4, 2, {0, 90, 0, 255});
    Engine::SpriteRenderer* pictureRenderer = nullptr;
    Engine::SpriteRenderer* flash = nullptr;
    Engine::SpriteRenderer* buttonRenderer = nullptr;
    Engine::BoxCollider2D* buttonCollider = nullptr;
    SlidesPlayer* player = nullptr;
    PellowinPlayButtonReset* button = nullptr;
    Platform* grate = nullptr;
    PellowinVideoManager* manager = nullptr;
    int grateMoves = 0;
};

TEST_F(Video, TheFlashIsHiddenUntilTheVideoPlays) {
    EXPECT_FALSE(flash->Enabled());
    manager->PlayVideo();
    EXPECT_TRUE(flash->Enabled());
    EXPECT_EQ(player->State(), SlidesPlayer::States::Playing);
}

// The stop comes halfway through the two seconds and frees the button within the call, without the
// second's wait of a natural end. The 3 seconds after it run past the point where the show would
// have ended, so an end still pending would move the grate.
TEST_F(Video, AStoppedVideoOpensNothingAndFreesTheButton) {
    manager->PlayVideo();
    StepSeconds(1);
    manager->StopVideo();
    EXPECT_EQ(player->State(), SlidesPlayer::States::Stop);
    EXPECT_TRUE(ButtonUsable()) << "at once";
    EXPECT_FALSE(flash->Enabled());
    StepSeconds(3);
    EXPECT_EQ(grateMoves, 0);
    EXPECT_FALSE(grate->active);
}

TEST_F(Video, AVideoPlayedToItsEndOpensTheGrateOnceAndFreesTheButtonASecondLater) {
    EXPECT_FALSE(ButtonUsable()) << "spent while the video plays";
    manager->PlayVideo();
    StepSeconds(1.9f);
    EXPECT_FALSE(ButtonUsable()) << "spent while the video plays";
    EXPECT_EQ(grateMoves, 0);
    int frames = 0;
    // The exact frame of the end is left open, up to 30 frames. Leaving the loop on that frame
    // gives the button's delay below its starting point.
    while (grateMoves == 0 && frames < 30) {
        Step();
        ++frames;
    }
    EXPECT_EQ(grateMoves, 1) << "at the video's end";
    EXPECT_FALSE(flash->Enabled());
    EXPECT_FALSE(ButtonUsable());
    // The two waits bracket the one-second delay: after 57 frames the button is still spent, after
    // 63 it is usable.
    StepSeconds(0.95f);
    EXPECT_FALSE(ButtonUsable());
    StepSeconds(0.1f);
    EXPECT_TRUE(ButtonUsable()) << "a second after the end";
    StepSeconds(1);
    EXPECT_NEAR(grate->GetTransform().Position().y, 4, 1e-3) << "risen";

    manager->PlayVideo();
    // Long enough for the two-second show and the second after it.
    StepSeconds(3.5f);
    EXPECT_EQ(grateMoves, 1) << "a second full play opens nothing new";
}

TEST_F(Video, PausingTheGameFreezesTheSlidesAndUnpausingResumesThem) {
    manager->PlayVideo();
    // Half a second in, the first slide still shows, as the second starts at 1. The 3 seconds of
    // pause are longer than the rest of the show, so time leaking through would change the slide
    // and move the grate.
    StepSeconds(0.5f);
    EXPECT_EQ(pictureRenderer->sprite, slides[0]);
    Events::Trigger<E_OnGamePaused>();
    EXPECT_EQ(player->State(), SlidesPlayer::States::Paused);
    StepSeconds(3);
    EXPECT_EQ(pictureRenderer->sprite, slides[0]) << "frozen on its slide";
    EXPECT_EQ(grateMoves, 0) << "a paused video does not end";
    Events::Trigger<E_OnGameUnpaused>();
    EXPECT_EQ(player->State(), SlidesPlayer::States::Playing);
    // 0.5 seconds before the pause and 0.6 after make 1.1 played, which is the second slide. One
    // more second makes 2.1, past the end.
    StepSeconds(0.6f);
    EXPECT_EQ(pictureRenderer->sprite, slides[1]) << "goes on where it stopped";
    StepSeconds(1);
    EXPECT_EQ(grateMoves, 1);
}

TEST_F(Video, PausingAStoppedVideoStartsNothing) {
    Events::Trigger<E_OnGamePaused>();
    Events::Trigger<E_OnGameUnpaused>();
    EXPECT_EQ(player->State(), SlidesPlayer::States::Stop);
}

}  // namespace
