#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/render/Camera.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

CameraRoom Room(const char* id, Rect rect, float duration = 1, EaseFunction ease = {}) {
    CameraRoom r;
    r.id = id;
    r.rect = rect;
    r.transitionDuration = duration;
    r.transitionEase = std::move(ease);
    return r;
}

/// A rig following a hero through rooms side by side, each twice the view's width (80 x 22.5)
/// except "Hall", which is narrower than the view. Started room changes are recorded.
class CameraRoomsTest : public TestSupport::EngineFixture {
protected:
    CameraRoomsTest() {
        dt = 1.0f / 60;
        SceneObject* o = world->CreateObject("Main Camera");
        o->AddComponent<Camera>();
        rig = o->AddComponent<CameraRig>();
        rig->horizontalSmoothness = rig->verticalSmoothness = 0;
        rooms = o->AddComponent<CameraRooms>();
        rooms->rooms = {Room("Cave", {0, 0, 80, 22.5f}), Room("Forest", {80, 0, 80, 22.5f}),
                        Room("Hall", {200, 0, 20, 22.5f})};
        rooms->StartedTransition().Add([this](int to, int from) { changes.emplace_back(to, from); });
        hero = &world->CreateObject("Hero")->GetTransform();
        hero->SetPosition({30, 10});
        rig->AddTarget(*hero);
        cameraTransform = &o->GetTransform();
    }

    float CameraX() const { return cameraTransform->Position().x; }

    CameraRig* rig = nullptr;
    CameraRooms* rooms = nullptr;
    Transform* hero = nullptr;
    Transform* cameraTransform = nullptr;
    std::vector<std::pair<int, int>> changes;
};

using Changes = std::vector<std::pair<int, int>>;

TEST_F(CameraRoomsTest, ARoomChangeIsRaisedOnceWithTheRoomsItLinks) {
    Step();
    EXPECT_EQ(changes, (Changes{{0, -1}}));  // the room the camera starts in
    hero->SetPosition({100, 10});
    Step(120);  // the glide takes a second; the change is told when it starts, once
    EXPECT_EQ(changes, (Changes{{0, -1}, {1, 0}}));
    EXPECT_EQ(rooms->CurrentRoomIndex(), 1);
    hero->SetPosition({170, 10});  // between the rooms
    Step(90);
    EXPECT_EQ(changes, (Changes{{0, -1}, {1, 0}, {-1, 1}}));
    EXPECT_EQ(rooms->CurrentRoom(), nullptr);
}

TEST_F(CameraRoomsTest, TheCameraStaysInsideTheCurrentRoom) {
    hero->SetPosition({2, 0});  // at the left end of the cave: the view stops at its edge
    Step();
    EXPECT_FLOAT_EQ(CameraX(), 20.0f);
    EXPECT_FLOAT_EQ(cameraTransform->Position().y, 11.25f);
    hero->SetPosition({50, 10});
    Step();
    EXPECT_FLOAT_EQ(CameraX(), 50.0f);
    hero->SetPosition({79, 10});
    Step();
    EXPECT_FLOAT_EQ(CameraX(), 60.0f);
}

TEST_F(CameraRoomsTest, ARoomNarrowerThanTheViewHoldsItAtItsMiddle) {
    hero->SetPosition({201, 10});
    Step();
    EXPECT_FLOAT_EQ(CameraX(), 210.0f);
}

TEST_F(CameraRoomsTest, MovingIntoARoomGlidesOverItsTransitionWithItsEase) {
    rooms->rooms[1].transitionEase = [](float t) { return t * t; };
    hero->SetPosition({70, 10});
    Step();
    EXPECT_FLOAT_EQ(CameraX(), 60.0f);  // the first room is taken at once
    hero->SetPosition({120, 10});       // the forest: the camera's place there is x 120
    Step(30);
    EXPECT_TRUE(rooms->InTransition());
    EXPECT_NEAR(CameraX(), 60 + (120 - 60) * 0.25f, 1e-3f);  // half the time, eased
    Step(30);
    EXPECT_NEAR(CameraX(), 120.0f, 1e-4f);
    EXPECT_FALSE(rooms->InTransition());
    hero->SetPosition({130, 10});  // then the follow goes on as before
    Step();
    EXPECT_FLOAT_EQ(CameraX(), 130.0f);
}

TEST_F(CameraRoomsTest, OverlappingRoomsKeepTheCurrentOne) {
    rooms->rooms[1].rect = {60, 0, 100, 22.5f};  // overlaps the cave's right end
    Step();
    hero->SetPosition({70, 10});  // in both: still the cave
    Step(5);
    EXPECT_EQ(rooms->CurrentRoomIndex(), 0);
    hero->SetPosition({100, 10});
    Step(5);
    hero->SetPosition({70, 10});  // back into the overlap: still the forest
    Step(5);
    EXPECT_EQ(rooms->CurrentRoomIndex(), 1);
    EXPECT_EQ(changes, (Changes{{0, -1}, {1, 0}}));
}

TEST_F(CameraRoomsTest, ARoomEnteredByHandIsTakenAtOnceWithoutAutomaticActivation) {
    Step();
    rooms->automaticActivation = false;
    hero->SetPosition({215, 10});  // the hero teleports into the hall
    ASSERT_TRUE(rooms->EnterRoom("Hall", false));
    Step();
    EXPECT_FLOAT_EQ(CameraX(), 210.0f);
    EXPECT_EQ(changes, (Changes{{0, -1}, {2, 0}}));
    hero->SetPosition({100, 10});  // the rooms no longer follow the point
    Step(5);
    EXPECT_EQ(rooms->CurrentRoomIndex(), 2);
    EXPECT_FALSE(rooms->EnterRoom("Nowhere", false));
    rooms->automaticActivation = true;
    Step();
    EXPECT_EQ(rooms->CurrentRoomIndex(), 1);
}

TEST_F(CameraRoomsTest, UpdateCurrentRoomFindsTheRoomWithoutAGlide) {
    Step();
    rooms->SetEnabled(false);  // a cinematic takes the camera
    hero->SetPosition({120, 10});
    Step(3);
    EXPECT_FLOAT_EQ(CameraX(), 120.0f);  // disabled rooms do not hold the camera
    EXPECT_EQ(rooms->CurrentRoomIndex(), 0);
    rooms->UpdateCurrentRoom();
    EXPECT_EQ(rooms->CurrentRoomIndex(), 1);
    EXPECT_FALSE(rooms->InTransition());
    EXPECT_EQ(changes, (Changes{{0, -1}, {1, 0}}));
}

TEST_F(CameraRoomsTest, RemovingRoomsKeepsTheCurrentIndexTrue) {
    hero->SetPosition({210, 10});
    Step();
    ASSERT_EQ(rooms->CurrentRoomIndex(), 2);
    EXPECT_TRUE(rooms->RemoveRoom("Cave"));
    EXPECT_EQ(rooms->CurrentRoomIndex(), 1);
    EXPECT_EQ(rooms->CurrentRoom()->id, "Hall");
    EXPECT_FALSE(rooms->RemoveRoomAt(7));
    EXPECT_TRUE(rooms->RemoveRoomAt(1));  // the current room goes: no room
    EXPECT_EQ(rooms->CurrentRoomIndex(), -1);
    rooms->AddRoom(Room("Cave", {0, 0, 80, 22.5f}));
    EXPECT_EQ(rooms->IndexOf("Cave"), 1);
    EXPECT_EQ(rooms->IndexOf("Hall"), -1);
    ASSERT_NE(rooms->FindRoom("Forest"), nullptr);
    EXPECT_FLOAT_EQ(rooms->FindRoom("Forest")->rect.x, 80.0f);
}

TEST_F(CameraRoomsTest, ResetTakesTheRoomWithoutAGlide) {
    Step();
    hero->SetPosition({150, 10});
    rig->Reset();
    EXPECT_EQ(rooms->CurrentRoomIndex(), 1);
    EXPECT_FALSE(rooms->InTransition());
    EXPECT_FLOAT_EQ(CameraX(), 140.0f);
}

}  // namespace
