#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/CameraBoundaries.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraShaker.hpp"
#include "engine/render/Camera.hpp"
#include "support/AllocationCounter.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

/// A game camera with a rig (following at once unless a test asks for smoothing) and objects to
/// follow. The default view is 40 x 22.5 units.
class CameraRigTest : public TestSupport::EngineFixture {
protected:
    CameraRigTest() {
        dt = 1.0f / 60;
        cameraObject = world->CreateObject("Main Camera");
        camera = cameraObject->AddComponent<Camera>();
        rig = cameraObject->AddComponent<CameraRig>();
        rig->horizontalSmoothness = rig->verticalSmoothness = 0;
    }

    Transform& Thing(const char* name, Vec2 at) {
        SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(at);
        return o->GetTransform();
    }
    Vec2 CameraAt() const { return cameraObject->GetTransform().Position2D(); }

    SceneObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    CameraRig* rig = nullptr;
};

TEST_F(CameraRigTest, FollowsTheInfluenceWeightedPointOfItsTargets) {
    struct Case {
        float h1, v1, h2, v2;
        Vec2 expected;
    };
    const Case cases[] = {
        {1, 1, 1, 1, {5, 10}},     // the middle
        {1, 1, 3, 1, {7.5f, 10}},  // three times the pull to the right
        {1, 0, 0, 1, {0, 20}},     // one target per axis
        {0.5f, 1, 0, 0, {0, 0}},   // the second has no say
        {0.2f, 0.3f, 0.2f, 0.1f, {5, 5}},
    };
    Transform& a = Thing("A", {0, 0});
    Transform& b = Thing("B", {10, 20});
    for (const Case& c : cases) {
        rig->RemoveAllTargets();
        rig->AddTarget(a, c.h1, c.v1);
        rig->AddTarget(b, c.h2, c.v2);
        Step();
        EXPECT_NEAR(CameraAt().x, c.expected.x, 1e-4f) << c.h1 << " " << c.h2;
        EXPECT_NEAR(CameraAt().y, c.expected.y, 1e-4f) << c.v1 << " " << c.v2;
    }
}

TEST_F(CameraRigTest, TargetOffsetAndRigOffsetShiftTheFollowedPoint) {
    Transform& a = Thing("A", {3, 4});
    rig->AddTarget(a, 1, 1, 0, {1, -2});
    rig->offset = {0.5f, 0.25f};
    Step();
    EXPECT_NEAR(CameraAt().x, 4.5f, 1e-5f);
    EXPECT_NEAR(CameraAt().y, 2.25f, 1e-5f);
}

TEST_F(CameraRigTest, AnAxisWithoutInfluenceHoldsItsPosition) {
    cameraObject->GetTransform().SetPosition({-7, 3});
    Step();  // no targets: the camera stays where it is
    EXPECT_EQ(CameraAt(), Vec2(-7, 3));

    Transform& a = Thing("A", {10, 20});
    auto target = rig->AddTarget(a, 0, 1);
    Step(5);
    EXPECT_EQ(CameraAt().x, -7.0f);  // no horizontal influence
    EXPECT_NEAR(CameraAt().y, 20.0f, 1e-5f);

    target->verticalInfluence = 0;  // both sums zero: the camera holds
    a.SetPosition({50, 50});
    Step(5);
    EXPECT_NEAR(CameraAt().x, -7.0f, 1e-5f);
    EXPECT_NEAR(CameraAt().y, 20.0f, 1e-5f);
}

TEST_F(CameraRigTest, WhatElseMovesTheCameraIsItsNewPlace) {
    rig->horizontalSmoothness = rig->verticalSmoothness = 0.2f;
    Step(3);
    // A cinematic moves the camera itself while the rig has nothing to follow.
    cameraObject->GetTransform().SetPosition({12, -4, -10});
    Step(10);
    EXPECT_EQ(cameraObject->GetTransform().Position(), Vec3(12, -4, -10));
}

TEST_F(CameraRigTest, ATargetBlendsInAndOutOverItsBlendTime) {
    Transform& a = Thing("A", {0, 0});
    Transform& b = Thing("B", {10, 0});
    rig->AddTarget(a);
    rig->AddTarget(b, 1, 1, 1.0f);  // weight 0 -> 1 over one second
    Step(30);
    // B weighs 0.5 now: x = 10 * 0.5 / 1.5.
    EXPECT_NEAR(CameraAt().x, 10.0f / 3, 1e-3f);
    Step(30);
    EXPECT_NEAR(CameraAt().x, 5.0f, 1e-4f);

    EXPECT_TRUE(rig->RemoveTarget(b, 0.5f));
    EXPECT_TRUE(rig->Targets()[1]->IsLeaving());
    EXPECT_EQ(rig->FindTarget(b), nullptr);
    Step(15);
    EXPECT_NEAR(CameraAt().x, 10.0f * 0.5f / 1.5f, 1e-3f);
    EXPECT_EQ(rig->Targets().size(), 2u);
    Step(15);
    EXPECT_EQ(rig->Targets().size(), 1u);  // dropped once faded out
    EXPECT_NEAR(CameraAt().x, 0.0f, 1e-4f);
    EXPECT_FALSE(rig->RemoveTarget(b));
}

TEST_F(CameraRigTest, TargetsTakenAwayAndGivenBackAreTheSameRecords) {
    Transform& hero = Thing("Hero", {2, 2});
    auto target = rig->AddTarget(hero);
    std::vector<std::shared_ptr<CameraTarget>> cache = rig->Targets();
    rig->RemoveAllTargets();
    EXPECT_TRUE(rig->Targets().empty());
    rig->AddTargets(cache);
    rig->AddTargets(cache);  // already followed: kept once
    ASSERT_EQ(rig->Targets().size(), 1u);
    EXPECT_EQ(rig->FindTarget(hero), target);
    // The game changes a target's influence through the shared record.
    target->horizontalInfluence = 0;
    cameraObject->GetTransform().SetPosition({-1, 0});
    Step();
    EXPECT_EQ(CameraAt().x, -1.0f);
    EXPECT_NEAR(CameraAt().y, 2.0f, 1e-5f);
}

TEST_F(CameraRigTest, SmoothFollowClosesTheGapAtItsRate) {
    rig->horizontalSmoothness = 0.5f;
    rig->verticalSmoothness = 0;
    Step();  // the rig starts on its targets; this one comes later
    Transform& a = Thing("A", {10, 6});
    rig->AddTarget(a);
    Step(30);  // half a second: 1 - e^-1 of the gap
    EXPECT_NEAR(CameraAt().x, 10.0f * (1 - std::exp(-1.0f)), 1e-3f);
    EXPECT_NEAR(CameraAt().y, 6.0f, 1e-5f);
    world->GetTime().timeScale = 0;  // the follow runs on game time by default
    Step(30);
    EXPECT_NEAR(CameraAt().x, 10.0f * (1 - std::exp(-1.0f)), 1e-3f);
}

TEST_F(CameraRigTest, APixelSnappedCameraStillCreepsAfterASlowTarget) {
    // Each frame's step is far below a pixel; snapping must not hold the camera back for good.
    rig->snapToPixels = true;
    rig->horizontalSmoothness = 0.3f;
    Transform& a = Thing("A", {0, 0});
    rig->AddTarget(a);
    Step();
    for (int i = 0; i < 240; ++i) {
        a.SetPosition({a.Position().x + 0.01f, 0});
        Step();
    }
    const float ppu = camera->PixelsPerUnit();
    EXPECT_NEAR(CameraAt().x, a.Position().x, 0.3f + 1 / ppu);
    EXPECT_FLOAT_EQ(CameraAt().x * ppu, std::round(CameraAt().x * ppu));  // on a whole pixel
}

TEST_F(CameraRigTest, ATargetWhoseObjectIsGoneIsDropped) {
    Transform& a = Thing("A", {4, 0});
    Transform& b = Thing("B", {8, 0});
    rig->AddTarget(a);
    rig->AddTarget(b);
    world->Destroy(&b.Owner());
    Step(2);
    ASSERT_EQ(rig->Targets().size(), 1u);
    EXPECT_NEAR(CameraAt().x, 4.0f, 1e-5f);
}

TEST_F(CameraRigTest, InitialTargetsAreFollowedFromTheFirstFrame) {
    Transform& hero = Thing("Hero", {30, 5});
    world->BeginBatch();
    SceneObject* o = world->CreateObject("Second Camera");
    o->AddComponent<Camera>();
    auto* second = o->AddComponent<CameraRig>();
    second->verticalSmoothness = 1;  // smoothing does not apply to the start
    CameraTarget t;
    t.target = &hero.Owner();
    second->initialTargets.push_back(t);
    world->EndBatch();
    Step();
    EXPECT_NEAR(o->GetTransform().Position().x, 30.0f, 1e-5f);
    EXPECT_NEAR(o->GetTransform().Position().y, 5.0f, 1e-3f);
    EXPECT_EQ(CameraRig::Instance(), rig);  // the first rig of the scene stays the instance
}

TEST_F(CameraRigTest, ResetCentresRestoresTheSizeAndStopsShakes) {
    auto* shaker = cameraObject->AddComponent<CameraShaker>();
    rig->horizontalSmoothness = rig->verticalSmoothness = 2;
    Transform& a = Thing("A", {-20, 8});
    rig->AddTarget(a);
    rig->AddTarget(Thing("B", {0, 0}), 1, 1, 5);  // still blending in
    camera->orthographicSize = 4;
    ShakePreset preset;
    preset.duration = 5;
    shaker->Shake(preset);
    Step(3);
    rig->Reset();
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_FLOAT_EQ(camera->orthographicSize, rig->StartOrthographicSize());
    EXPECT_FLOAT_EQ(rig->StartOrthographicSize(), 11.25f);
    EXPECT_NEAR(CameraAt().x, -10.0f, 1e-4f);  // both targets at full weight
    EXPECT_NEAR(CameraAt().y, 4.0f, 1e-4f);
}

TEST_F(CameraRigTest, BoundariesKeepTheViewInside) {
    struct Case {
        const char* what;
        bool left, right, top, bottom;
        float l, r, t, b;
        Vec2 target, expected;
    };
    // The view is 40 x 22.5: half 20 x 11.25.
    const Case cases[] = {
        {"left edge", true, false, false, false, -10, 0, 0, 0, {-100, 0}, {10, 0}},
        {"right edge", false, true, false, false, 0, 50, 0, 0, {100, 3}, {30, 3}},
        {"inside", true, true, true, true, -100, 100, 100, -100, {7, -7}, {7, -7}},
        {"top and bottom", false, false, true, true, 0, 0, 30, 0, {0, 100}, {0, 18.75f}},
        {"bottom", false, false, false, true, 0, 0, 0, -5, {0, -100}, {0, 6.25f}},
        {"narrower than the view", true, true, false, false, 0, 10, 0, 0, {-50, 0}, {5, 0}},
        {"off sides ignored", false, false, false, false, 0, 0, 0, 0, {-500, 500}, {-500, 500}},
    };
    auto* bounds = cameraObject->AddComponent<CameraBoundaries>();
    Transform& a = Thing("A", {0, 0});
    rig->AddTarget(a);
    for (const Case& c : cases) {
        bounds->useLeftBoundary = c.left;
        bounds->useRightBoundary = c.right;
        bounds->useTopBoundary = c.top;
        bounds->useBottomBoundary = c.bottom;
        bounds->leftBoundary = c.l;
        bounds->rightBoundary = c.r;
        bounds->topBoundary = c.t;
        bounds->bottomBoundary = c.b;
        a.SetPosition(c.target);
        Step();
        EXPECT_NEAR(CameraAt().x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(CameraAt().y, c.expected.y, 1e-4f) << c.what;
    }
    bounds->SetEnabled(false);  // a disabled extension does not hold the camera
    a.SetPosition({-300, 0});
    Step();
    EXPECT_NEAR(CameraAt().x, -300.0f, 1e-3f);
}

TEST_F(CameraRigTest, ASteadyFollowingFrameAllocatesNothing) {
    auto* shaker = cameraObject->AddComponent<CameraShaker>();
    cameraObject->AddComponent<CameraBoundaries>()->useLeftBoundary = true;
    Transform& a = Thing("A", {0, 0});
    rig->AddTarget(a);
    rig->AddTarget(Thing("B", {5, 5}), 0.5f, 0.5f);
    ShakePreset preset;
    preset.duration = 10;
    shaker->Shake(preset);
    Step(3);
    TestSupport::AllocationCounter::allocations = 0;
    TestSupport::AllocationCounter::counting = true;
    for (int i = 0; i < 10; ++i) {
        a.SetPosition({static_cast<float>(i), 0});
        world->Step(dt);
    }
    TestSupport::AllocationCounter::counting = false;
    EXPECT_EQ(TestSupport::AllocationCounter::allocations, 0u);
}

}  // namespace
