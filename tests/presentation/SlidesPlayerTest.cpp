/*
 * Checks a player that shows pictures in time with an audio clip. Make builds a silent clip and
 * one picture per slide time and puts a renderer, an audio source and the player on one object.
 * The tests then start the player and compare the shown picture with the clip's position. They
 * also cover the end of the clip, the calls allowed in each state, and shows with no slides or no
 * data at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PresentationFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "presentation/slides/SlidesPlayer.hpp"

namespace {

using namespace Brem;
using namespace PresentationTests;

class SlidesPlayerTest : public PresentationFixture {
protected:
    /// A show of a `clipSeconds` clip with one solid picture per time.
    void Make(std::vector<float> times, float clipSeconds = 6) {
        show = std::make_shared<SlidesData>();
        // The clip is silence at 100 samples a second in one channel, so 6 s are 600 samples. Only
        // its length matters.
        std::vector<float> samples(static_cast<size_t>(clipSeconds * 100), 0.0f);
        show->clip = Engine::AudioClip::FromSamples("video", samples, 1, 100);
        for (size_t i = 0; i < times.size(); ++i) {
            // Showing tells the pictures apart by identity; the shades of red, 0, 40, 80 and so
            // on, play no part in the checks.
            pictures.push_back(Engine::Sprites::Solid(4, 4, {static_cast<uint8_t>(i * 40), 0, 0, 255}));
            show->slides.push_back(Slide{pictures.back(), times[i]});
        }
        Build("Screen", [&](Engine::SceneObject& o) {
            renderer = o.AddComponent<Engine::SpriteRenderer>();
            audio = o.AddComponent<Engine::AudioSource>();
            // The clip must not start by itself, or its time would run before Play.
            audio->playOnAwake = false;
            player = o.AddComponent<SlidesPlayer>();
            player->slideshow = show;
        });
        Step();
    }
    // Gives the index of the slide whose picture the renderer holds, or -1 if it holds none of
    // them. It does not look at whether the renderer is enabled, so a hidden picture still counts.
    int Showing() const {
        for (size_t i = 0; i < pictures.size(); ++i)
            if (renderer->sprite == pictures[i]) return static_cast<int>(i);
        return -1;
    }

    std::shared_ptr<SlidesData> show;
    std::vector<Engine::SpriteRef> pictures;
    Engine::SpriteRenderer* renderer = nullptr;
    Engine::AudioSource* audio = nullptr;
    SlidesPlayer* player = nullptr;
};

TEST_F(SlidesPlayerTest, SlidesChangeAsTheClipPassesTheirTimes) {
    Make({0, 2, 5});
    EXPECT_FALSE(renderer->Enabled()) << "hidden until played";
    EXPECT_EQ(player->TotalSteps(), 3);
    EXPECT_EQ(audio->Clip(), show->clip);
    player->Play();
    EXPECT_TRUE(renderer->Enabled());
    EXPECT_EQ(Showing(), 0) << "the first at once";
    // The checks sit 0.05 s before and after each slide time: 1.95 and 2.05 around 2, then 4.95
    // and 5.05 around 5.
    StepSeconds(1.95);
    EXPECT_EQ(Showing(), 0);
    StepSeconds(0.1);
    EXPECT_EQ(Showing(), 1);
    StepSeconds(2.9);
    EXPECT_EQ(Showing(), 1);
    StepSeconds(0.1);
    EXPECT_EQ(Showing(), 2);
}

TEST_F(SlidesPlayerTest, TwoSlidesDueInOneFrameChangeOnTwoFrames) {
    Make({0, 1, 1.5f, 4});
    player->Play();
    Step();
    // Jumping to 2 passes the times 1 and 1.5 but not 4. The player advances one slide a frame, so
    // the two changes take two frames and the third frame changes nothing.
    audio->SetTime(2);  // both the second and the third are due now
    Step();
    EXPECT_EQ(Showing(), 1);
    Step();
    EXPECT_EQ(Showing(), 2);
    Step();
    EXPECT_EQ(Showing(), 2);
}

TEST_F(SlidesPlayerTest, TheEndHidesThePictureBeforeTellingTheListeners) {
    Make({0, 1}, 2);
    int finished = 0;
    // The state is checked inside the listener, since only there can the order of hiding, stopping
    // and telling be seen.
    player->OnFinished.Add([&] {
        ++finished;
        EXPECT_FALSE(renderer->Enabled());
        EXPECT_EQ(player->State(), SlidesPlayer::States::Stop);
    });
    player->Play();
    StepSeconds(2.5);
    EXPECT_EQ(finished, 1);
    // The clip ended at 2 s; the extra second shows that a stopped player does not report its end
    // again.
    StepSeconds(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(SlidesPlayerTest, PlayPauseUnpauseStopOnlyFromTheirStates) {
    Make({0, 1, 3});
    // Both calls come while the player is stopped and must leave it so.
    player->Unpause();
    player->Pause();
    EXPECT_EQ(player->State(), SlidesPlayer::States::Stop);
    player->Play();
    StepSeconds(0.5);
    player->Play();
    EXPECT_GT(audio->Time(), 0.4f) << "Play while playing does not restart";
    player->Unpause();
    EXPECT_EQ(player->State(), SlidesPlayer::States::Playing);
    player->Pause();
    EXPECT_EQ(player->State(), SlidesPlayer::States::Paused);
    const float at = audio->Time();
    // A paused source is silent just as a finished one is, so the player has to tell the two apart
    // by its own state.
    StepSeconds(3);
    EXPECT_FLOAT_EQ(audio->Time(), at) << "a pause never counts as the end";
    player->Play();
    EXPECT_EQ(player->State(), SlidesPlayer::States::Paused);
    player->Unpause();
    // The pause was at 0.5 s, so the clip is now near 1.1 s and past the second slide's time of 1.
    // Had the pause lost the position, the first slide would still show.
    StepSeconds(0.6);
    EXPECT_EQ(Showing(), 1);
    player->Stop();
    EXPECT_EQ(player->State(), SlidesPlayer::States::Stop);
    EXPECT_FALSE(renderer->Enabled());
    EXPECT_FALSE(audio->IsPlaying());
}

TEST_F(SlidesPlayerTest, WithoutASlideshowThePlayerStaysOff) {
    // Built by hand because Make assigns a slideshow in every case.
    Build("Screen", [&](Engine::SceneObject& o) {
        renderer = o.AddComponent<Engine::SpriteRenderer>();
        audio = o.AddComponent<Engine::AudioSource>();
        player = o.AddComponent<SlidesPlayer>();
    });
    Step();
    EXPECT_FALSE(player->Enabled());
    EXPECT_FALSE(renderer->Enabled());
    int finished = 0;
    player->OnFinished.Add([&] { ++finished; });
    // The player has disabled itself, and Play must not wake it, show the renderer or report an
    // end.
    player->Play();
    Step(3);
    EXPECT_EQ(player->State(), SlidesPlayer::States::Stop) << "a play without a show does nothing";
    EXPECT_FALSE(player->Enabled());
    EXPECT_FALSE(renderer->Enabled());
    EXPECT_EQ(finished, 0);
}

TEST_F(SlidesPlayerTest, AShowWithoutSlidesOnlyPlaysItsClip) {
    // With no first slide to show, the renderer's sprite stays null while the clip still runs.
    Make({});
    player->Play();
    EXPECT_EQ(renderer->sprite, nullptr);
    EXPECT_TRUE(audio->IsPlaying());
}

}  // namespace
