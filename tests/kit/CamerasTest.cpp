/*
 * Tests the kit's cameras: the limits a zone puts on the view, the choice of the default camera,
 * changes of zone, following a character and parallax. Helpers build zones and cameras inside a
 * batch so that their settings are in place at start, and the tests then step frames and read
 * positions. The view is 16 by 9 units throughout, which is where the half sizes 8 and 4.5 in the
 * expected numbers come from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "kit/cameras/CameraZone.hpp"
#include "kit/cameras/FixedZoneCamera.hpp"
#include "kit/cameras/SimpleParallax.hpp"
#include "kit/cameras/SmoothCenteringZoneCamera.hpp"
#include "kit/triggers/Trigger.hpp"

using namespace Stridekit;
using namespace KitTests;

namespace {

// Adds nothing to Trigger; the test fires it by calling EnterTrigger itself.
class PlainTrigger : public Trigger {};

class Cameras : public KitFixture {
protected:
    /// A zone of that size at a place, set up before it starts.
    template <class Z = CameraZone>
    Z* Zone(const std::string& name, Engine::Vec2 at, Engine::Vec2 size, Engine::Transform* parent = nullptr) {
        Engine::SceneObject* o = world->CreateObject(name, parent);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        world->BeginBatch();
        Z* z = o->AddComponent<Z>();
        z->width = size.x;
        z->height = size.y;
        world->EndBatch();
        return z;
    }
    /// A platform camera of kind C with its engine camera (a view 16 by 9 units).
    template <class C> C* MakeCamera(const std::string& name, const std::function<void(C&)>& setUp = {}) {
        Engine::SceneObject* o = Object(name, {0, 0});
        world->BeginBatch();
        auto* view = o->AddComponent<Engine::Camera>();
        // This is half the height of the view, so 4.5 gives the 9 units.
        view->orthographicSize = 4.5f;
        C* c = o->AddComponent<C>();
        // Runs before the batch ends, so the camera starts with these settings.
        if (setUp) setUp(*c);
        world->EndBatch();
        return c;
    }
    static float X(const Engine::Component& c) { return c.GetTransform().Position().x; }
};

TEST_F(Cameras, AZoneNarrowerThanTheViewWarnsAndKeepsOneUnitOfPlay) {
    MakeCamera<PlatformCamera>("Camera");
    CameraZone* zone = Zone("Narrow", {0, 0}, {10, 20});
    Step();
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Camera zone is smaller than cameras viewport"});
    // The right edge 5 less half the view, 8, gives -3. The left limit would be -5 + 8 = 3, beyond
    // the right one, so it is placed one unit below the maximum instead, at -4. The height fits:
    // 10 - 4.5 = 5.5 each way.
    EXPECT_FLOAT_EQ(zone->max.x, -3);
    EXPECT_FLOAT_EQ(zone->min.x, -4);
    EXPECT_FLOAT_EQ(zone->max.y, 5.5f);
    EXPECT_FLOAT_EQ(zone->min.y, -5.5f);
}

TEST_F(Cameras, TheDefaultCameraIsTheOnlyOneOrTheOneMarked) {
    struct Case {
        bool firstMarked, secondMarked;
        std::vector<std::string> errors;
        int defaultIs;  // 2: the second becomes the default; 0: not asserted
    };
    // The message appears twice in the failing cases, once for each of the two cameras.
    for (const Case& k :
         {Case{false,
               false,
               {"Expected 1 Default Camera but there were: 0", "Expected 1 Default Camera but there were: 0"},
               0},
          Case{true,
               true,
               {"Expected 1 Default Camera but there were: 2", "Expected 1 Default Camera but there were: 2"},
               2},
          Case{false, true, {}, 2}}) {
        // Each case must see only its own messages.
        console.Clear();
        auto* first =
            MakeCamera<PlatformCamera>("First", [&](PlatformCamera& c) { c.isDefaultCamera = k.firstMarked; });
        auto* second =
            MakeCamera<PlatformCamera>("Second", [&](PlatformCamera& c) { c.isDefaultCamera = k.secondMarked; });
        Step();
        EXPECT_EQ(Warnings(), k.errors);
        if (k.defaultIs == 2) { EXPECT_EQ(PlatformCamera::DefaultCamera(), second); }
        world->Destroy(&first->Owner());
        world->Destroy(&second->Owner());
        // Destroy takes effect at the end of a frame, so this step is what removes both cameras.
        // The default must then be empty, or the next case would begin with a stale one.
        Step();
        EXPECT_EQ(PlatformCamera::DefaultCamera(), nullptr);
    }
    auto* only = MakeCamera<PlatformCamera>("Only");
    Step();
    EXPECT_EQ(PlatformCamera::DefaultCamera(), only);
}

TEST_F(Cameras, ATriggerMovesTheDefaultCameraToItsZone) {
    auto* camera = MakeCamera<PlatformCamera>("Camera");
    CameraZone* zone = Zone("Cave", {40, 2}, {30, 20});
    zone->cameraZOffset = -10;
    Engine::SceneObject* o = Object("Entrance");
    world->BeginBatch();
    auto* t = o->AddComponent<PlainTrigger>();
    TriggerTarget row;
    row.receiver = &zone->Owner();
    row.enterAction = TriggerActionType::CHANGE_CAMERA_ZONE;
    t->receivers = {row};
    world->EndBatch();
    Step();
    // No character is passed. The row names only the zone, so the change has to reach the default
    // camera, which is the single one here.
    t->EnterTrigger(nullptr);
    EXPECT_EQ(camera->GetTransform().Position(), Engine::Vec3(40, 2, -10));
    EXPECT_EQ(camera->currentZone.Get(), zone);
}

TEST_F(Cameras, AFixedZoneCameraGlidesAndIsInNoZoneMeanwhile) {
    auto* camera = MakeCamera<FixedZoneCamera>("Camera", [](FixedZoneCamera& c) {
        c.tweenMode = TweenMode::LINEAR;
        c.transitionSpeed = 10;
    });
    CameraZone* zone = Zone("Next", {20, 0}, {30, 20});
    Step();
    camera->ChangeZone(zone);
    // The way is 20 units at 10 a second, so two seconds in all: after one the camera is near 10,
    // and after 2.1 it has arrived.
    Step(Frames(1));
    EXPECT_TRUE(camera->isInTransition);
    EXPECT_EQ(camera->currentZone.Get(), nullptr);
    EXPECT_NEAR(X(*camera), 10, 0.5f);
    Step(Frames(1.1f));
    EXPECT_FALSE(camera->isInTransition);
    EXPECT_EQ(camera->currentZone.Get(), zone);
    EXPECT_FLOAT_EQ(X(*camera), 20);
}

TEST_F(Cameras, AChangeToATransitionPointEndsInItsParentZone) {
    auto* camera = MakeCamera<FixedZoneCamera>("Camera");
    CameraZone* hall = Zone("Hall", {0, 0}, {60, 20});
    CameraTransitionPoint* door = Zone<CameraTransitionPoint>("Door", {12, 0}, {0, 0}, &hall->GetTransform());
    // Has no parent zone and exists only to cause the warning. That there is just one warning
    // shows the door causes none.
    CameraTransitionPoint* lost = Zone<CameraTransitionPoint>("Lost", {5, 0}, {0, 0});
    Step();
    EXPECT_EQ(Warnings(), std::vector<std::string>{"A CameraTransitionPoint must be the child of a CameraZone"});
    camera->ChangeZone(door);
    EXPECT_EQ(camera->currentZone.Get(), hall);
    // The camera stands at the door's x of 12, not at the hall's centre 0, although the hall is
    // its zone.
    EXPECT_FLOAT_EQ(X(*camera), 12);
    (void)lost;
}

// Adds a hero and a camera that follows it along x with a dead zone of 2 units; y is switched off
// so that the tests can look at one axis.
class Following : public Cameras {
protected:
    Following() {
        // The hero must exist before the camera is made, because the camera's set-up reads
        // hero.character.
        hero = MakeHero({0, 0});
        camera = MakeCamera<SmoothCenteringZoneCamera>("Camera", [this](SmoothCenteringZoneCamera& c) {
            c.character = hero.character;
            c.xAxis.minOffsetForMove = 2;
            c.xAxis.acceleration = 4;
            c.yAxis.moveOnAxis = false;
        });
        Step();
    }
    void HeroAt(float x) { hero.object->GetTransform().SetPosition({x, 0, 0}); }

    Hero hero;
    SmoothCenteringZoneCamera* camera = nullptr;
};

TEST_F(Following, TheCameraWaitsInsideTheDeadZoneAndStopsWithinHalfOfIt) {
    HeroAt(1.5f);
    Step(30);
    EXPECT_EQ(X(*camera), 0) << "1.5 units off: inside the dead zone";
    HeroAt(2.1f);
    Step();
    EXPECT_TRUE(camera->movingInX);
    EXPECT_EQ(X(*camera), 0) << "starts moving on the next frame";
    Step();
    EXPECT_GT(X(*camera), 0);
    Step(600);
    EXPECT_FALSE(camera->movingInX);
    EXPECT_LE(2.1f - X(*camera), 1.0f) << "stopped once within 1 unit";
    // The lower bound shows that the camera stops on entering the 1 unit range instead of going on
    // to centre the hero.
    EXPECT_GT(2.1f - X(*camera), 0.5f);
}

TEST_F(Following, AJumpOfTheCharacterNeverMakesTheCameraJump) {
    HeroAt(3);
    Step(3);
    ASSERT_TRUE(camera->movingInX);
    // The movement per frame may grow to at most 1.5 times that of the frame before: after 0.1
    // units, no more than 0.15.
    const float k = 1 + 4.0f / 8;
    HeroAt(50);
    // Read after the hero has jumped but before the next step, so the first comparison covers the
    // very frame that meets the jump.
    float last = camera->distanceMovedLastFrameX;
    for (int i = 0; i < 20; ++i) {
        Step();
        const float step = camera->distanceMovedLastFrameX;
        EXPECT_LE(step, last * k + 1e-5f) << "frame " << i;
        last = step;
    }
}

TEST_F(Following, TheCameraStaysInsideItsZone) {
    CameraZone* zone = Zone("Room", {0, 0}, {20, 20});
    Step();
    camera->ChangeZone(zone);  // SNAP: at once
    // Far outside the room, so only the zone's limit can hold the camera back: 10 - 8 = 2.
    HeroAt(30);
    Step(300);
    EXPECT_FLOAT_EQ(X(*camera), 2) << "the room's right edge less half the view";
}

TEST_F(Cameras, AParallaxLayerMovesByPartOfTheCamerasMovement) {
    auto* view = Object("Main", {0, 0})->AddComponent<Engine::Camera>();
    view->Owner().SetTag("MainCamera");
    auto* layer = Object("Hills", {0, 0})->AddComponent<SimpleParallax>();
    layer->factor = 0.25f;
    // Lets the layer start while the camera is still at 0, so that the whole move to 8 counts.
    Step();
    view->GetTransform().SetPosition({8, 0, 0});
    Step();
    // A factor of 0.25 leaves three quarters of the movement: 8 * (1 - 0.25) = 6. A larger factor
    // therefore moves the layer less.
    EXPECT_FLOAT_EQ(X(*layer), 6);
}

}  // namespace
