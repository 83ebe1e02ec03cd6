/*
 * Checks the Animation component, which plays clips by name without a controller. The fixture
 * builds an object with a sprite renderer and an Animation, and the tests move time either through
 * world steps or by calling Advance directly. Results are read from the clip states and from the
 * name of the shown sprite, which tells both the clip and the frame index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

AnimationClipRef MakeClip(const std::string& name, int frames, float fps, bool loop) {
    std::vector<SpriteRef> sprites;
    for (int i = 0; i < frames; ++i)
        sprites.push_back(Sprites::Solid(2, 2, Color32{0, static_cast<uint8_t>(i * 40), 0, 255}, {0.5f, 0.5f},
                                         name + ":" + std::to_string(i)));
    return std::make_shared<AnimationClip>(name, std::move(sprites), fps, loop);
}

class LegacyAnimationTest : public TestSupport::EngineFixture {
protected:
    // Adds the component and sets its default clip within one batch, so that the clip is in place
    // when the batch ends. Each call replaces object and renderer, so Shown() reports on the
    // latest object made.
    Animation* Make(AnimationClipRef defaultClip = nullptr) {
        object = world->CreateObject("Thing");
        renderer = object->AddComponent<SpriteRenderer>();
        world->BeginBatch();
        Animation* a = object->AddComponent<Animation>();
        a->clip = std::move(defaultClip);
        world->EndBatch();
        return a;
    }
    std::string Shown() const { return renderer->sprite ? renderer->sprite->name : "<none>"; }

    SceneObject* object = nullptr;
    SpriteRenderer* renderer = nullptr;
};

TEST_F(LegacyAnimationTest, TheDefaultClipPlaysWhenTheComponentStarts) {
    Animation* a = Make(MakeClip("Spin", 4, 10, true));
    Step();
    EXPECT_TRUE(a->IsPlaying("Spin"));
    EXPECT_EQ(a->GetClipCount(), 1);
    // With the step above this makes ten steps of 0.02 s: half of the 0.4 s clip, which is frame
    // 2.
    Step(9);  // 0.2 s
    EXPECT_EQ(Shown(), "Spin:2");
    ASSERT_NE(a->State("Spin"), nullptr);
    EXPECT_NEAR(a->State("Spin")->NormalizedTime(), 0.5f, 1e-4f);

    Animation* b = Make(MakeClip("Spin", 4, 10, true));
    // Must be cleared before the next step, which is where the default clip would begin to play.
    b->playAutomatically = false;
    Step();
    EXPECT_FALSE(b->IsPlaying());
}

TEST_F(LegacyAnimationTest, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        const char* what;
        WrapMode mode;
        float seconds;  // into a 4-frame clip of 0.4 s
        bool playing;
        const char* frame;
        float normalized;
    };
    // The normalized value is the time divided by 0.4 and is not wrapped: 0.45 s gives 1.125.
    // Ping-pong turns at 0.4 s, so 0.55 s shows the frame at 0.8 - 0.55 = 0.25 s, frame 2, and
    // 0.85 s is 0.05 s into the next forward run, frame 0. Once is the case that resets its time
    // to 0.
    const Case cases[] = {
        {"loop wraps", WrapMode::Loop, 0.45f, true, "C:0", 1.125f},
        {"once stops and rewinds, last frame stays", WrapMode::Once, 0.45f, false, "C:3", 0},
        {"once before its end", WrapMode::Once, 0.25f, true, "C:2", 0.625f},
        {"clamp holds the last frame", WrapMode::ClampForever, 1.0f, true, "C:3", 2.5f},
        {"ping-pong on the way back", WrapMode::PingPong, 0.55f, true, "C:2", 1.375f},
        {"ping-pong forward again", WrapMode::PingPong, 0.85f, true, "C:0", 2.125f},
        {"default follows a looping clip", WrapMode::Default, 0.45f, true, "C:0", 1.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animation* a = Make();
        a->AddClip(MakeClip("C", 4, 10, true), "C");
        a->State("C")->wrapMode = c.mode;
        ASSERT_TRUE(a->Play("C"));
        a->Advance(c.seconds);
        EXPECT_EQ(a->IsPlaying("C"), c.playing);
        EXPECT_EQ(Shown(), c.frame);
        EXPECT_NEAR(a->State("C")->NormalizedTime(), c.normalized, 1e-4f);
        world->DestroyImmediate(object);
    }
}

TEST_F(LegacyAnimationTest, PlayStopsTheOthersAndKeepsARunningClipWhereItIs) {
    Animation* a = Make();
    // The name given here is the key for Play and State, while the clip's own name appears in its
    // frames. JUMP therefore shows "Jump:0".
    a->AddClip(MakeClip("Walk", 4, 10, true), "WALK");
    a->AddClip(MakeClip("Jump", 4, 10, true), "JUMP");
    a->Play("WALK");
    a->Advance(0.1f);
    a->Play("WALK");
    EXPECT_NEAR(a->State("WALK")->time, 0.1f, 1e-5f);
    a->Play("JUMP");
    EXPECT_FALSE(a->IsPlaying("WALK"));
    // Being stopped by another clip also rewinds the old one, so it would begin again from its
    // first frame.
    EXPECT_FLOAT_EQ(a->State("WALK")->time, 0);
    EXPECT_TRUE(a->IsPlaying("JUMP"));
    EXPECT_EQ(Shown(), "Jump:0");
    a->Stop();
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(LegacyAnimationTest, ACrossFadeShowsTheNewClipAtOnceAndEndsTheOldAfterTheFade) {
    Animation* a = Make();
    a->AddClip(MakeClip("Walk", 4, 10, true), "WALK");
    a->AddClip(MakeClip("Run", 4, 10, true), "RUN");
    a->Play("WALK");
    a->Advance(0.1f);
    a->CrossFade("RUN", 0.2f);
    EXPECT_EQ(Shown(), "Run:0");
    // Halfway through the 0.2 s fade the new clip has weight 0.5, and both clips count as playing.
    // The sprite comes from the new clip alone, at 0.1 s, frame 1.
    a->Advance(0.1f);
    EXPECT_TRUE(a->IsPlaying("WALK"));
    EXPECT_TRUE(a->IsPlaying("RUN"));
    EXPECT_NEAR(a->State("RUN")->weight, 0.5f, 1e-5f);
    EXPECT_EQ(Shown(), "Run:1");
    // Brings the total to 0.21 s, just past the fade, so the result does not hang on float
    // rounding at 0.2 s.
    a->Advance(0.11f);
    EXPECT_FALSE(a->IsPlaying("WALK"));
    EXPECT_TRUE(a->IsPlaying("RUN"));
    EXPECT_FLOAT_EQ(a->State("RUN")->weight, 1);
}

TEST_F(LegacyAnimationTest, AnUnknownClipIsReported) {
    Animation* a = Make();
    EXPECT_FALSE(a->Play("DANCE"));
    a->CrossFade("DANCE", 0.1f);
    // One report from Play and one from CrossFade: a repeated name is not silenced here.
    EXPECT_EQ(console.Count("has no clip 'DANCE'"), 2u);
    EXPECT_FALSE(a->Play());  // no default clip
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(LegacyAnimationTest, AddingUnderAnExistingNameReplacesTheClip) {
    Animation* a = Make();
    a->AddClip(MakeClip("A", 2, 10, true), "X");
    a->AddClip(MakeClip("B", 2, 10, true), "X");
    EXPECT_EQ(a->GetClipCount(), 1);
    a->Play("X");
    EXPECT_EQ(Shown(), "B:0");
    a->RemoveClip("X");
    EXPECT_EQ(a->GetClipCount(), 0);
    EXPECT_EQ(a->State("X"), nullptr);
}

}  // namespace
