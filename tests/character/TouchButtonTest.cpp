/*
 * Plays scripted touches and mouse clicks against on-screen buttons and checks what a button
 * reports frame by frame. Screen points are computed from world points through a camera, queued as
 * input events, and delivered when the world steps. The buttons then test the fingers against
 * their colliders and update state and finger id. Most rules are covered by one table of finger
 * stories; the last test follows a tap further, through an axis and a touch input source. Events
 * must be queued before the step that should see them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/input/BasicTouchInput.hpp"
#include "character/input/TouchButton.hpp"
#include "character/input/TwoButtonTouchAxis.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "fakes/FakeInput.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::FrameProbe;
using Engine::ScriptedInput;
using Engine::Vec2;

namespace {

/// Counts the press and release hooks the finger scan calls.
class CountingButton : public TouchButton {
public:
    int pressed = 0;
    int released = 0;
    void Pressed() override { ++pressed; }
    void Released() override { ++released; }
};

class TouchButtonTest : public TestSupport::EngineFixture {
protected:
    // The input system has to be part of the world for scripted events to reach the buttons. The
    // camera stands at z = -10, in front of the buttons, which all lie at z = 0.
    TouchButtonTest() {
        world->AddSystem<Engine::InputSystem>();
        Engine::SceneObject* o = world->CreateObject("Camera");
        o->GetTransform().SetPosition({0, 0, -10});
        camera = o->AddComponent<Engine::Camera>();
    }

    /// A 2 x 2 button centred on `center`.
    CountingButton* MakeButton(const std::string& name, Vec2 center, bool mustStart = false) {
        Engine::SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition({center.x, center.y, 0});
        // The collider reaches 1 unit to each side of the centre, and this area is what decides
        // whether a finger is on the button.
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 2});
        auto* b = o->AddComponent<CountingButton>();
        b->inputCamera = camera;
        b->touchMustStartInButton = mustStart;
        return b;
    }

    /// The screen point that shows a world point.
    Vec2 ScreenOf(Vec2 world) const {
        const Engine::Vec3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    static ScriptedInput& Script() { return Engine::Input::Script(); }

    Engine::Camera* camera = nullptr;
};

struct Frame {
    std::function<void(ScriptedInput&)> act;  // queued before the frame runs; may be empty
    ButtonState state;
    int finger;  // the finger holding the button after the frame, -1 for none
};

// One story: the events and expected state of each frame, then the totals of the two hooks after
// the last frame.
struct FingerCase {
    const char* name;
    bool mustStart;
    std::vector<Frame> frames;
    int pressed;
    int released;
};

TEST_F(TouchButtonTest, FingersPressHoldHandOverAndReleaseTheButton) {
    // The button covers -1 to 1 on both axes, so the first two points lie on it and the third, at
    // x = 5, lies well beside it. The second point lets a finger move or land without leaving the
    // button.
    const Vec2 on = ScreenOf({0, 0});
    const Vec2 on2 = ScreenOf({0.5f, 0.5f});
    const Vec2 off = ScreenOf({5, 0});
    // The mouse is reported under an id of its own, so it can be told apart from real fingers.
    const int mouse = TouchScreen::MouseFingerId;
    using S = ButtonState;
    // The order within a story matters. A tap that begins and ends in one poll still shows DOWN
    // for one frame and UP in the next, so readers that look once per frame do not lose it. In a
    // handover the state stays HELD while the finger id changes from 0 to 1, with one press and
    // one release in total. When touches must start in the button, a finger that slid on is
    // ignored, both as a first press and as a successor; one that landed on it may take over.
    const std::vector<FingerCase> cases = {
        {"lands and lifts three frames later",
         false,
         {{[&](ScriptedInput& s) { s.TouchDown(0, on); }, S::DOWN, 0},
          {nullptr, S::HELD, 0},
          {nullptr, S::HELD, 0},
          {[&](ScriptedInput& s) { s.TouchUp(0, on); }, S::UP, -1},
          {nullptr, S::NONE, -1}},
         1,
         1},
        {"slides off the button",
         false,
         {{[&](ScriptedInput& s) { s.TouchDown(0, on); }, S::DOWN, 0},
          {[&](ScriptedInput& s) { s.TouchMove(0, off); }, S::UP, -1},
          {nullptr, S::NONE, -1},
          {[&](ScriptedInput& s) { s.TouchUp(0, off); }, S::NONE, -1}},
         1,
         1},
        {"a tap that begins and ends in one poll",
         false,
         {{[&](ScriptedInput& s) { s.TouchDown(0, on).TouchUp(0, on); }, S::DOWN, 0},
          {nullptr, S::UP, -1},
          {nullptr, S::NONE, -1}},
         1,
         1},
        {"a cancelled touch releases",
         false,
         {{[&](ScriptedInput& s) { s.TouchDown(2, on); }, S::DOWN, 2},
          {[&](ScriptedInput& s) { s.TouchCancel(2); }, S::UP, -1}},
         1,
         1},
        {"lands beside and slides on",
         false,
         {{[&](ScriptedInput& s) { s.TouchDown(0, off); }, S::NONE, -1},
          {[&](ScriptedInput& s) { s.TouchMove(0, on); }, S::DOWN, 0},
          {[&](ScriptedInput& s) { s.TouchUp(0, on); }, S::UP, -1}},
         1,
         1},
        {"lands beside and slides on, touch must start in the button",
         true,
         {{[&](ScriptedInput& s) { s.TouchDown(0, off); }, S::NONE, -1},
          {[&](ScriptedInput& s) { s.TouchMove(0, on); }, S::NONE, -1},
          {nullptr, S::NONE, -1},
          {[&](ScriptedInput& s) { s.TouchUp(0, on); }, S::NONE, -1}},
         0,
         0},
        {"a held finger keeps the button while it moves, touch must start in the button",
         true,
         {{[&](ScriptedInput& s) { s.TouchDown(0, on); }, S::DOWN, 0},
          {[&](ScriptedInput& s) { s.TouchMove(0, on2); }, S::HELD, 0},
          {[&](ScriptedInput& s) { s.TouchUp(0, on2); }, S::UP, -1}},
         1,
         1},
        {"the holding finger lifts and another finger on the button takes over",
         false,
         {{[&](ScriptedInput& s) { s.TouchDown(0, on); }, S::DOWN, 0},
          {[&](ScriptedInput& s) { s.TouchDown(1, on2); }, S::HELD, 0},
          {[&](ScriptedInput& s) { s.TouchUp(0, on); }, S::HELD, 1},
          {nullptr, S::HELD, 1},
          {[&](ScriptedInput& s) { s.TouchUp(1, on2); }, S::UP, -1}},
         1,
         1},
        {"the holding finger keeps the button over another finger found before it",
         false,
         {{[&](ScriptedInput& s) { s.TouchDown(0, off); }, S::NONE, -1},
          {[&](ScriptedInput& s) { s.TouchDown(1, on); }, S::DOWN, 1},
          {[&](ScriptedInput& s) { s.TouchMove(0, on2); }, S::HELD, 1},
          {[&](ScriptedInput& s) { s.TouchUp(1, on); }, S::HELD, 0},
          {[&](ScriptedInput& s) { s.TouchUp(0, on2); }, S::UP, -1}},
         1,
         1},
        {"a finger that slid on cannot take over when touches must start in the button",
         true,
         {{[&](ScriptedInput& s) { s.TouchDown(0, on); }, S::DOWN, 0},
          {[&](ScriptedInput& s) { s.TouchDown(1, off); }, S::HELD, 0},
          {[&](ScriptedInput& s) { s.TouchMove(1, on2); }, S::HELD, 0},
          {[&](ScriptedInput& s) { s.TouchUp(0, on); }, S::UP, -1},
          {nullptr, S::NONE, -1}},
         1,
         1},
        {"a finger landing on the button while another holds it takes over when the holder slides off",
         true,
         {{[&](ScriptedInput& s) { s.TouchDown(0, on); }, S::DOWN, 0},
          {[&](ScriptedInput& s) { s.TouchMove(0, off).TouchDown(1, on2); }, S::HELD, 1},
          {[&](ScriptedInput& s) { s.TouchUp(1, on2); }, S::UP, -1}},
         1,
         1},
        {"the mouse's left button stands in for a finger",
         false,
         {{[&](ScriptedInput& s) { s.MoveMouse(on).PressMouseButton(0); }, S::DOWN, mouse},
          {nullptr, S::HELD, mouse},
          {[&](ScriptedInput& s) { s.ReleaseMouseButton(0); }, S::UP, -1},
          {nullptr, S::NONE, -1}},
         1,
         1},
        {"a mouse click within one poll",
         false,
         {{[&](ScriptedInput& s) { s.MoveMouse(on).PressMouseButton(0).ReleaseMouseButton(0); }, S::DOWN, mouse},
          {nullptr, S::UP, -1},
          {nullptr, S::NONE, -1}},
         1,
         1},
        {"the mouse dragged off the button",
         false,
         {{[&](ScriptedInput& s) { s.MoveMouse(on).PressMouseButton(0); }, S::DOWN, mouse},
          {[&](ScriptedInput& s) { s.MoveMouse(off); }, S::UP, -1},
          {[&](ScriptedInput& s) { s.ReleaseMouseButton(0); }, S::NONE, -1}},
         1,
         1},
        {"other mouse buttons are no finger",
         false,
         {{[&](ScriptedInput& s) { s.MoveMouse(on).PressMouseButton(1); }, S::NONE, -1},
          {[&](ScriptedInput& s) { s.ReleaseMouseButton(1); }, S::NONE, -1}},
         0,
         0},
    };
    for (const FingerCase& c : cases) {
        // Each story gets a fresh button, so its counters begin at 0 and its start rule can
        // differ.
        CountingButton* button = MakeButton("Button", {0, 0}, c.mustStart);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            // An empty action means a frame without new events, which checks that a state lasts or
            // moves on by itself, such as UP turning into NONE.
            if (c.frames[i].act) c.frames[i].act(Script());
            Step();
            EXPECT_EQ(button->GetButtonState(), c.frames[i].state) << c.name << ", frame " << i;
            EXPECT_EQ(button->FingerId(), c.frames[i].finger) << c.name << ", frame " << i;
        }
        EXPECT_EQ(button->pressed, c.pressed) << c.name;
        EXPECT_EQ(button->released, c.released) << c.name;
        // Removing the button and resetting the input keeps fingers and states of one story out of
        // the next; the extra step lets a clean frame pass in between.
        world->DestroyImmediate(&button->Owner());
        Engine::Input::State().Reset();
        Step();
    }
}

TEST_F(TouchButtonTest, ScreenPositionsAreMappedThroughTheButtonsCamera) {
    // A second camera looks at x = 20; only the button seen through the camera it uses is hit.
    Engine::SceneObject* o = world->CreateObject("SideCamera");
    o->GetTransform().SetPosition({20, 0, -10});
    auto* side = o->AddComponent<Engine::Camera>();
    CountingButton* near = MakeButton("Near", {0, 0});
    CountingButton* far = MakeButton("Far", {20, 0});
    // MakeButton gave both buttons the fixture's camera, so this line is what ties the second
    // button to its own view.
    far->inputCamera = side;

    // A single touch at the screen centre is world x = 0 through the first camera and x = 20
    // through the second, so it presses two buttons that lie 20 units apart.
    Script().TouchDown(0, ScreenOf({0, 0}));
    Step();
    EXPECT_EQ(near->GetButtonState(), ButtonState::DOWN);
    EXPECT_EQ(far->GetButtonState(), ButtonState::DOWN) << "the screen centre shows x = 20 through its camera";

    // 1.5 is beyond the half width of 1. The same shift applies in the second view, where the
    // finger now points at x = 21.5, so both buttons let go.
    Script().TouchMove(0, ScreenOf({1.5f, 0}));
    Step();
    EXPECT_EQ(near->GetButtonState(), ButtonState::UP);
    EXPECT_EQ(far->GetButtonState(), ButtonState::UP);
}

TEST_F(TouchButtonTest, WithoutItsCameraTheMainCameraIsUsedAndWithoutAColliderNothingPresses) {
    CountingButton* button = MakeButton("Button", {0, 0});
    // With no camera assigned, the button has to fall back to the main one, and the touch still
    // lands because that is the camera ScreenOf used.
    button->inputCamera = nullptr;
    Engine::SceneObject* bare = world->CreateObject("Bare");
    auto* noCollider = bare->AddComponent<CountingButton>();
    // This one has a camera but no collider, so there is no area to hit: it stays at NONE and its
    // hook is not called.
    noCollider->inputCamera = camera;

    Script().TouchDown(0, ScreenOf({0, 0}));
    Step();
    EXPECT_EQ(button->GetButtonState(), ButtonState::DOWN);
    EXPECT_EQ(noCollider->GetButtonState(), ButtonState::NONE);
    EXPECT_EQ(noCollider->pressed, 0);
}

TEST_F(TouchButtonTest, StateChangesAreRaisedOnlyWhenAsked) {
    CountingButton* button = MakeButton("Button", {0, 0});
    std::vector<ButtonState> seen;
    Engine::Component* sender = nullptr;
    button->ButtonStateChanged.Add([&](Engine::Component& s, const ButtonEventArgs& e) {
        sender = &s;
        seen.push_back(e.State);
    });
    Script().TouchDown(0, ScreenOf({0, 0}));
    Step();
    // Scanning changes the state without notifying anyone. Whoever drives the button calls
    // OnButtonStateChanged, and listeners then receive the state current at that moment.
    EXPECT_TRUE(seen.empty()) << "the finger scan raises nothing itself";
    button->OnButtonStateChanged();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], ButtonState::DOWN);
    EXPECT_EQ(sender, button);
}

// A tap seen by the touch source, end to end: the engine delivers the touch's begin and end in
// one poll, the button and the axis made of buttons report it over two frames, and the readers
// of the source see DOWN, then UP, inside the frames.
TEST_F(TouchButtonTest, ATapThroughTheTouchSourceReadsDownThenUp) {
    // The three buttons are 6 units apart and 2 wide, so a finger can touch only one of them.
    CountingButton* jump = MakeButton("Jump", {0, 0});
    CountingButton* left = MakeButton("Left", {-6, 0});
    CountingButton* right = MakeButton("Right", {6, 0});
    Engine::SceneObject* axisObject = world->CreateObject("Axis");
    auto* axis = axisObject->AddComponent<TwoButtonTouchAxis>();
    // The axis takes the objects that carry the buttons, and the input source below likewise takes
    // objects for its axis and jump button.
    axis->negativeButton = &left->Owner();
    axis->positiveButton = &right->Owner();
    auto* input = world->CreateObject("Input")->AddComponent<BasicTouchInput>();
    input->horizontalAxisGo = axisObject;
    input->jumpButtonGo = &jump->Owner();
    auto* probe = world->CreateObject("Probe")->AddComponent<FrameProbe>();
    struct Seen {
        ButtonState jump;
        float horizontal;
        ButtonState horizontalState;
        bool anyKey;
    };
    std::vector<Seen> seen;
    // The values are sampled inside each frame, as game code would read them, and not after the
    // step has finished. The lambda refers to local variables, so the world must not step after
    // this test function has ended.
    probe->onUpdate = [&] {
        seen.push_back({input->JumpButton(), input->HorizontalAxis(), input->HorizontalAxisState(), input->AnyKey()});
    };

    Step();  // every component has started
    // The start-up frame is also recorded by the probe; dropping it makes index 0 the frame that
    // receives the taps.
    seen.clear();
    Script().TouchDown(0, ScreenOf({0, 0})).TouchUp(0, ScreenOf({0, 0}));
    // A second finger taps the right button in the same poll, so jump and axis are tested side by
    // side and must not disturb each other.
    Script().TouchDown(1, ScreenOf({6, 0})).TouchUp(1, ScreenOf({6, 0}));
    Step(3);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].jump, ButtonState::DOWN);
    EXPECT_EQ(seen[1].jump, ButtonState::UP);
    EXPECT_EQ(seen[2].jump, ButtonState::NONE);
    // The positive button gives +1 while it is DOWN. In the UP frame the value is already 0,
    // although the axis state still reports the release, so a reader that needs the end of a press
    // has to look at the state.
    EXPECT_FLOAT_EQ(seen[0].horizontal, 1.0f);
    EXPECT_FLOAT_EQ(seen[1].horizontal, 0.0f);
    EXPECT_EQ(seen[0].horizontalState, ButtonState::DOWN);
    EXPECT_EQ(seen[1].horizontalState, ButtonState::UP);
    EXPECT_EQ(seen[2].horizontalState, ButtonState::NONE);
    // AnyKey is true in the frame of the press and false in the release frame, so UP does not
    // count as a key being down.
    EXPECT_TRUE(seen[0].anyKey);
    EXPECT_FALSE(seen[1].anyKey);
}

}  // namespace
