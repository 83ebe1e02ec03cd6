/*
 * Runs camera shakes frame by frame and checks their reach, their end, their completion callback,
 * their clock and their randomness. Each test calls Build first, which makes the camera and
 * shaker, then starts shakes and steps the world at 60 frames a second, so durations turn into
 * exact frame counts. Position checks read the camera's transform, while the tests of the swing
 * pattern read the shaker's own offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraShaker.hpp"
#include "engine/render/Camera.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// With vibrato 20 a swing lasts 0.05 seconds, or 3 frames at this fixture's step; the default
// duration of 0.5 is 30 frames. Strength is the farthest reach on each axis.
ShakePreset Preset(float duration = 0.5f, Vec2 strength = {0.4f, 0.3f}) {
    ShakePreset p;
    p.strength = strength;
    p.duration = duration;
    p.vibrato = 20;
    p.randomness = 60;
    p.smoothness = 0.5f;
    return p;
}

/// A camera at (3, 2, -10) with a shaker, on a rig or on its own.
class CameraShakeTest : public TestSupport::EngineFixture {
protected:
    CameraShakeTest() { dt = 1.0f / 60; }

    // The closing Step lets the new components run a frame before a test reads its start position.
    // The rig has no targets yet, so it leaves the camera where it was put.
    void Build(bool withRig) {
        cameraObject = world->CreateObject("Main Camera");
        cameraObject->GetTransform().SetPosition({3, 2, -10});
        cameraObject->AddComponent<Camera>();
        if (withRig) rig = cameraObject->AddComponent<CameraRig>();
        shaker = cameraObject->AddComponent<CameraShaker>();
        // Besides counting, the callback notes where the camera is at that very moment, which a
        // check after Step could not tell apart from a later correction.
        shaker->onShakeCompleted = [this] {
            ++completed;
            atCompletion = cameraObject->GetTransform().Position();
        };
        Step();
    }
    Vec3 At() const { return cameraObject->GetTransform().Position(); }

    SceneObject* cameraObject = nullptr;
    CameraRig* rig = nullptr;
    CameraShaker* shaker = nullptr;
    int completed = 0;
    Vec3 atCompletion{};
};

TEST_F(CameraShakeTest, AShakeMovesTheCameraAndEndsAtItsStartPosition) {
    for (bool withRig : {true, false}) {
        // The camera of the previous pass goes at once, so that the second pass has a single
        // camera and shaker in the world.
        if (cameraObject) world->DestroyImmediate(cameraObject);
        completed = 0;
        Build(withRig);
        const Vec3 start = At();
        shaker->Shake(Preset(0.5f));
        float farthest = 0;
        // 29 frames are 0.483 seconds, just short of the 0.5 second duration, so the callback must
        // still be silent after the loop.
        for (int i = 0; i < 29; ++i) {
            Step();
            const Vec3 d = At() - start;
            farthest = std::max(farthest, std::hypot(d.x, d.y));
            EXPECT_LE(std::fabs(d.x), 0.4f + 1e-4f);
            EXPECT_LE(std::fabs(d.y), 0.3f + 1e-4f);
            EXPECT_EQ(d.z, 0.0f);
        }
        EXPECT_GT(farthest, 0.1f) << "with rig " << withRig;
        EXPECT_EQ(completed, 0);
        Step();  // 30 frames: half a second
        EXPECT_EQ(completed, 1) << "with rig " << withRig;
        // Compared exactly, without a tolerance: the shake may leave no rounding residue behind.
        EXPECT_EQ(At(), start) << "with rig " << withRig;
        EXPECT_EQ(atCompletion, start);  // the callback sees the camera back in place
        Step(10);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(At(), start);
    }
}

TEST_F(CameraShakeTest, AShakeRidesOnTheFollowWithoutDrift) {
    Build(true);
    rig->horizontalSmoothness = rig->verticalSmoothness = 0;
    Transform& hero = world->CreateObject("Hero")->GetTransform();
    rig->AddTarget(hero);
    shaker->Shake(Preset(1.0f, {1, 1}));
    for (int i = 0; i < 60; ++i) {
        hero.SetPosition({i * 0.1f, 0});
        Step();
    }
    EXPECT_EQ(completed, 1);
    // The hero's last position is 59 * 0.1 = 5.9, set in the same frame in which the one-second
    // shake ends. If the follow took the shaken position as its own, the camera would end up off
    // this point.
    EXPECT_NEAR(At().x, 5.9f, 1e-4f);
    EXPECT_NEAR(At().y, 0.0f, 1e-5f);
}

TEST_F(CameraShakeTest, StoppingEndsTheShakeWithoutTheCallback) {
    Build(true);
    const Vec3 start = At();
    shaker->Shake(Preset(1));
    shaker->Shake(Preset(2));  // two at once add up
    Step(10);
    EXPECT_TRUE(shaker->IsShaking());
    shaker->StopShaking();
    Step();
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(At(), start);
    // 150 frames are 2.5 seconds, longer than the longer of the two shakes, so one that had
    // survived the stop would have completed by now.
    Step(150);
    EXPECT_EQ(completed, 0);
}

TEST_F(CameraShakeTest, ShakesRunningTogetherEachComplete) {
    Build(true);
    shaker->Shake(Preset(0.25f));
    shaker->Shake(Preset(0.5f));
    // 15 frames are 0.25 seconds: the first shake is over and the second is halfway.
    Step(15);
    EXPECT_EQ(completed, 1);
    Step(15);
    EXPECT_EQ(completed, 2);
}

TEST_F(CameraShakeTest, PresetsAreStartedByIndex) {
    Build(true);
    shaker->presets = {Preset(0.1f), Preset(0.2f)};
    EXPECT_TRUE(shaker->Shake(1));
    EXPECT_FALSE(shaker->Shake(2));
    EXPECT_FALSE(shaker->Shake(-1));
    EXPECT_TRUE(console.Contains("has no shake preset 2"));
    Step(12);
    // 12 frames are the 0.2 seconds of preset 1. A count of one also shows that the refused
    // indices started nothing.
    EXPECT_EQ(completed, 1);
}

TEST_F(CameraShakeTest, TheTimeDomainDecidesWhetherAPauseHoldsTheShake) {
    Build(true);
    world->GetTime().timeScale = 0;
    ShakePreset scaled = Preset(0.5f);
    ShakePreset unscaled = Preset(0.5f);
    unscaled.time = TimeDomain::Unscaled;
    shaker->Shake(scaled);
    // Ten frames more than the shake would need if its clock were running.
    Step(40);
    EXPECT_EQ(completed, 0);  // game time stands still
    shaker->StopShaking();
    shaker->Shake(unscaled);
    Step(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(CameraShakeTest, TheSameSeedShakesTheSameWayAndRandomnessZeroSwingsBackAndForth) {
    Build(true);
    // Reseeds, then plays one whole shake of 30 frames and records the offset after each. As the
    // shake is over when the lambda returns, the next path starts with nothing left running.
    auto path = [&](uint32_t seed, float randomness) {
        shaker->SetSeed(seed);
        ShakePreset p = Preset(0.5f);
        p.randomness = randomness;
        p.smoothness = 0;  // each swing jumps to its point
        shaker->Shake(p);
        std::vector<Vec2> offsets;
        for (int i = 0; i < 30; ++i) {
            Step();
            offsets.push_back(shaker->Offset());
        }
        return offsets;
    };
    EXPECT_EQ(path(7, 60), path(7, 60));
    EXPECT_NE(path(7, 60), path(8, 60));
    // Without randomness every swing turns half a turn: the offsets alternate in sign.
    std::vector<Vec2> line = path(3, 0);
    // 20 swings a second, one every 3 frames; the last swing goes back to the start.
    for (int i = 3; i + 3 < 27; i += 3) {
        // A negative product means that neighbouring swings lie on opposite sides. The last pair
        // is 21 and 24, the eighth and ninth swings; index 27 belongs to the tenth, which returns
        // to zero and has no sign to compare.
        EXPECT_LT(line[static_cast<size_t>(i)].x * line[static_cast<size_t>(i + 3)].x, 0.0f) << i;
    }
}

TEST_F(CameraShakeTest, AnInjectedRandomSourceIsUsed) {
    Build(true);
    shaker->random = [] { return 0.25f; };  // first direction a quarter turn: straight up
    ShakePreset p = Preset(1.0f, {1, 1});
    // Two swings of half a second each. The second returns to the start, so the first is the only
    // one with a point away from it.
    p.vibrato = 2;
    p.smoothness = 0;
    shaker->Shake(p);
    // One frame is enough: with smoothness 0 the offset jumps to the swing's end point at once, at
    // strength 1 * (1 - 0.5) = 0.5.
    Step();
    EXPECT_NEAR(shaker->Offset().x, 0.0f, 1e-5f);
    EXPECT_NEAR(shaker->Offset().y, 0.5f, 1e-5f);  // faded to half at the end of the first swing
}

}  // namespace
