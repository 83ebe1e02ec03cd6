/*
 * Checks two camera helpers in small scenes stepped frame by frame. The first group of checks
 * fills a room template, has it applied to a list of camera rooms and reads the rooms back. The
 * second moves a sprite and then the camera, switches the sprite's renderer off and on, and
 * collects the notificator's two events as strings, so that both their order and their number can
 * be compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PresentationFixture.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "presentation/camera/CameraRenderedNotificator.hpp"
#include "presentation/camera/RoomFixer.hpp"

namespace {

using namespace Brem;
using namespace PresentationTests;

class RoomsTest : public PresentationFixture {};

TEST_F(RoomsTest, RoomFixerCopiesTheTemplatesTransitionToEveryRoom) {
    Engine::CameraRooms* rooms = nullptr;
    RoomFixer* fixer = nullptr;
    Build("Camera", [&](Engine::SceneObject& o) {
        rooms = o.AddComponent<Engine::CameraRooms>();
        rooms->rooms = {Engine::CameraRoom{"a", {0, 0, 10, 10}, 1, {}},
                        Engine::CameraRoom{"b", {10, 0, 10, 10}, 2, {}}};
        fixer = o.AddComponent<RoomFixer>();
        fixer->roomTemplate.transitionDuration = 0.25f;
        fixer->roomTemplate.transitionEase = [](float t) { return t * t; };
    });
    Step();
    EXPECT_FLOAT_EQ(rooms->rooms[0].transitionDuration, 1) << "nothing happens by itself";
    // Until this call the rooms keep their own durations of 1 and 2, so a change to the template
    // alone reaches no room.
    fixer->ApplyRoomTemplate();
    for (const Engine::CameraRoom& room : rooms->rooms) {
        EXPECT_FLOAT_EQ(room.transitionDuration, 0.25f) << room.id;
        ASSERT_TRUE(room.transitionEase) << room.id;
        // The template's ease squares its input, so 0.5 gives 0.25, where a linear ease would give
        // 0.5.
        EXPECT_FLOAT_EQ(room.transitionEase(0.5f), 0.25f) << room.id;
    }
}

TEST_F(RoomsTest, RenderedNotificatorTellsWhenItsSpriteComesIntoAndLeavesTheView) {
    Engine::SceneObject* cameraObject =
        Build("Camera", [](Engine::SceneObject& o) { o.AddComponent<Engine::Camera>(); });
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    CameraRenderedNotificator* notificator = nullptr;
    Engine::SpriteRenderer* renderer = nullptr;
    Engine::SceneObject* minion = Build("Minion", [&](Engine::SceneObject& o) {
        renderer = o.AddComponent<Engine::SpriteRenderer>();
        renderer->sprite = Engine::Sprites::Solid(16, 16, {255, 0, 0, 255});  // 2 x 2 units
        notificator = o.AddComponent<CameraRenderedNotificator>();
    });
    std::vector<std::string> seen;
    notificator->onBecameVisible.Add([&](Engine::SceneObject* o) { seen.push_back("visible " + o->Name()); });
    notificator->onBecameInvisible.Add([&](Engine::SceneObject* o) { seen.push_back("invisible " + o->Name()); });
    // The view is 40 x 22.5 units around the camera: x from -20 to 20.
    minion->GetTransform().SetPosition({30, 0, 0});
    Step();
    EXPECT_TRUE(seen.empty());
    minion->GetTransform().SetPosition({20.9f, 0, 0});  // its left edge at 19.9
    Step();
    // Already in view at 20.9, the sprite moves further in, which must not raise a second visible
    // event.
    minion->GetTransform().SetPosition({5, 0, 0});
    Step();
    // A disabled renderer counts as leaving the view although the sprite has not moved.
    renderer->SetEnabled(false);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"visible Minion", "invisible Minion"}));
    renderer->SetEnabled(true);
    Step();
    // The view now spans 80 to 120 and the sprite stays at 5. Enabling the renderer and moving the
    // camera add one event each, which makes four.
    cameraObject->GetTransform().SetPosition({100, 0, -10});
    Step();
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FALSE(notificator->IsVisible());
}

}  // namespace
