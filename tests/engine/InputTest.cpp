/*
 * Checks what game code reads from Input during a frame, given events queued by a script. Frame
 * queues the events through Input::Script, then Step runs one frame in which Probe::Update does
 * the reading, and the test compares the results. Key changes, touch phases and scroll differ from
 * frame to frame, so they are read inside the step. The rows of a table share one InputSystem,
 * whose state is reset before each row. The last tests need no frame: they fix the numbers and
 * names of key codes and check which InputSystem the static Input functions use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Input.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// Reads input during its frame step, as game code does.
class Probe : public Component {
public:
    // Set by Frame for one step and cleared after it, so Update has to accept an empty function.
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class InputFrames : public TestSupport::EngineFixture {
protected:
    InputFrames() {
        system = world->AddSystem<InputSystem>();
        probe = world->CreateObject("Probe")->AddComponent<Probe>();
    }

    // Runs one frame after `feed` queued its events, reading with `read` inside the frame.
    void Frame(const std::function<void(ScriptedInput&)>& feed, const std::function<void()>& read) {
        // Events are queued before the step, which takes them in before Probe reads. A null feed
        // means a frame without new events.
        if (feed) feed(Input::Script());
        probe->onUpdate = read;
        Step();
        // The callbacks refer to locals of the test, so none is kept past its frame.
        probe->onUpdate = nullptr;
    }

    InputSystem* system = nullptr;
    Probe* probe = nullptr;
};

// One frame's answers for a key. The comparison and the stream operator below let EXPECT_EQ
// compare and print them as one value.
struct KeyRead {
    bool held, down, up;
    bool operator==(const KeyRead&) const = default;
};

std::ostream& operator<<(std::ostream& os, const KeyRead& k) {
    return os << "{held " << k.held << ", down " << k.down << ", up " << k.up << "}";
}

enum class Act { Press, Release, Tap, PressReleasePress, Nothing };

struct KeyCase {
    const char* name;
    // Both lists have one entry per frame: expected[f] is what the key reads once the events of
    // frames[f] have been taken in.
    std::vector<Act> frames;
    std::vector<KeyRead> expected;
};

TEST_F(InputFrames, KeyDownAndUpLastExactlyTheFrameOfTheChange) {
    // Held is the state after the whole poll, while down and up record that a change happened in
    // it. A tap therefore reads as not held but both down and up, and press, release, press reads
    // true for all three. A second press of a held key changes nothing, so down stays false.
    const std::vector<KeyCase> cases = {
        {"press, hold, release",
         {Act::Press, Act::Nothing, Act::Nothing, Act::Release, Act::Nothing},
         {{true, true, false},
          {true, false, false},
          {true, false, false},
          {false, false, true},
          {false, false, false}}},
        {"press and release in one poll", {Act::Tap, Act::Nothing}, {{false, true, true}, {false, false, false}}},
        {"press, release and press again in one poll",
         {Act::PressReleasePress, Act::Nothing, Act::Release},
         {{true, true, true}, {true, false, false}, {false, false, true}}},
        {"a repeated press while held is no new down",
         {Act::Press, Act::Press, Act::Release},
         {{true, true, false}, {true, false, false}, {false, false, true}}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one system, so key state left by one must not reach the next.
        system->State().Reset();
        for (size_t f = 0; f < c.frames.size(); ++f) {
            KeyRead got{};
            Frame(
                [&](ScriptedInput& s) {
                    switch (c.frames[f]) {
                        case Act::Press: s.PressKey(KeyCode::Space); break;
                        case Act::Release: s.ReleaseKey(KeyCode::Space); break;
                        case Act::Tap: s.TapKey(KeyCode::Space); break;
                        case Act::PressReleasePress: s.TapKey(KeyCode::Space).PressKey(KeyCode::Space); break;
                        case Act::Nothing: break;
                    }
                },
                [&] {
                    got = {Input::GetKey(KeyCode::Space), Input::GetKeyDown(KeyCode::Space),
                           Input::GetKeyUp(KeyCode::Space)};
                    // By name reads the same key.
                    EXPECT_EQ(Input::GetKey("Space"), got.held);
                    EXPECT_EQ(Input::GetKeyDown("Space"), got.down);
                });
            EXPECT_EQ(got, c.expected[f]) << "frame " << f;
        }
    }
}

TEST_F(InputFrames, AnyKeyAndAnyKeyDownCoverKeysMouseAndControllers) {
    struct Case {
        const char* name;
        std::function<void(ScriptedInput&)> press;
    };
    // The controller has to be connected before its button is pressed, or the press is ignored.
    const std::vector<Case> cases = {
        {"keyboard", [](ScriptedInput& s) { s.PressKey(KeyCode::F5); }},
        {"mouse", [](ScriptedInput& s) { s.PressMouseButton(1); }},
        {"controller", [](ScriptedInput& s) { s.ConnectJoystick(2).PressJoystickButton(2, 7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system->State().Reset();
        // These start as the opposite of what the idle frame should read, so a read that did not
        // run fails the test.
        bool any = true, anyDown = true;
        Frame(nullptr, [&] {
            any = Input::AnyKey();
            anyDown = Input::AnyKeyDown();
        });
        EXPECT_FALSE(any);
        EXPECT_FALSE(anyDown);
        Frame(c.press, [&] {
            any = Input::AnyKey();
            anyDown = Input::AnyKeyDown();
        });
        EXPECT_TRUE(any);
        EXPECT_TRUE(anyDown);
        Frame(nullptr, [&] {
            any = Input::AnyKey();
            anyDown = Input::AnyKeyDown();
        });
        EXPECT_TRUE(any);
        EXPECT_FALSE(anyDown);
    }
}

struct TouchRead {
    int fingerId;
    TouchPhase phase;
    bool operator==(const TouchRead&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TouchRead& t) {
    // Indexed by the phase's number, so the names have to stand in the order of TouchPhase.
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return os << "{finger " << t.fingerId << ", " << names[static_cast<int>(t.phase)] << "}";
}

TEST_F(InputFrames, TouchPhasesOneFramePerPhaseAndNoTouchIsLost) {
    using P = TouchPhase;
    struct Case {
        const char* name;
        std::vector<std::function<void(ScriptedInput&)>> frames;
        // One inner list per frame, with the touches in the order Input::Touches gives them; an
        // empty list means that no touch is left.
        std::vector<std::vector<TouchRead>> expected;
    };
    const Vec2 a{10, 10}, b{20, 12};
    // A finger shows one phase per frame, so an end that arrives together with its begin waits for
    // the next frame. Two taps in one poll thus fill four frames: Began, Ended, Began, Ended. The
    // wait is per finger: finger 2 begins at once and is Stationary while finger 1 ends. A move in
    // the same poll as the begin does not replace Began, which game code would otherwise miss.
    const std::vector<Case> cases = {
        {"tap within one poll: Began, then Ended, then gone",
         {[&](ScriptedInput& s) { s.TouchDown(1, a).TouchUp(1, a); }, nullptr, nullptr},
         {{{1, P::Began}}, {{1, P::Ended}}, {}}},
        {"down, move, still, up",
         {[&](ScriptedInput& s) { s.TouchDown(3, a); }, [&](ScriptedInput& s) { s.TouchMove(3, b); }, nullptr,
          [&](ScriptedInput& s) { s.TouchUp(3, b); }, nullptr},
         {{{3, P::Began}}, {{3, P::Moved}}, {{3, P::Stationary}}, {{3, P::Ended}}, {}}},
        {"two taps of one finger in one poll are both seen",
         {[&](ScriptedInput& s) { s.TouchDown(4, a).TouchUp(4, a).TouchDown(4, b).TouchUp(4, b); }, nullptr, nullptr,
          nullptr, nullptr},
         {{{4, P::Began}}, {{4, P::Ended}}, {{4, P::Began}}, {{4, P::Ended}}, {}}},
        {"a tap of one finger does not hold back another",
         {[&](ScriptedInput& s) { s.TouchDown(1, a).TouchUp(1, a).TouchDown(2, b); }, nullptr,
          [&](ScriptedInput& s) { s.TouchCancel(2); }, nullptr},
         {{{1, P::Began}, {2, P::Began}}, {{1, P::Ended}, {2, P::Stationary}}, {{2, P::Canceled}}, {}}},
        {"moves after the begin in the same poll keep Began",
         {[&](ScriptedInput& s) { s.TouchDown(5, a).TouchMove(5, b); }, [&](ScriptedInput& s) { s.TouchUp(5, b); },
          nullptr},
         {{{5, P::Began}}, {{5, P::Ended}}, {}}},
        {"events of an unknown finger are ignored", {[&](ScriptedInput& s) { s.TouchMove(9, a).TouchUp(9, a); }}, {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system->State().Reset();
        for (size_t f = 0; f < c.frames.size(); ++f) {
            std::vector<TouchRead> got;
            Frame(c.frames[f], [&] {
                for (const Touch& t : Input::Touches()) got.push_back({t.fingerId, t.phase});
                EXPECT_EQ(Input::TouchCount(), static_cast<int>(Input::Touches().size()));
            });
            EXPECT_EQ(got, c.expected[f]) << "frame " << f;
        }
    }
}

TEST_F(InputFrames, TouchPositionAndDeltaFollowTheFinger) {
    Touch t;
    Frame([](ScriptedInput& s) { s.TouchDown(0, {5, 6}); }, [&] { t = Input::GetTouch(0); });
    EXPECT_EQ(t.position, Vec2(5, 6));
    // Two moves in one poll add up: the delta runs from the last frame's position (5, 6) to (9,
    // 10), which is (4, 4), not the (1, 4) of the second move.
    Frame([](ScriptedInput& s) { s.TouchMove(0, {8, 6}).TouchMove(0, {9, 10}); }, [&] { t = Input::GetTouch(0); });
    EXPECT_EQ(t.position, Vec2(9, 10));
    EXPECT_EQ(t.deltaPosition, Vec2(4, 4));
    Frame(nullptr, [&] { t = Input::GetTouch(0); });
    EXPECT_EQ(t.deltaPosition, Vec2(0, 0));
    EXPECT_EQ(Input::GetTouch(7).fingerId, Touch{}.fingerId);  // out of range reads a default touch
}

TEST_F(InputFrames, HorizontalAndVerticalFromArrowsAndLetters) {
    struct Case {
        const char* name;
        std::vector<KeyCode> held;
        float horizontal, vertical;
    };
    // Keys of one direction count once, so right arrow and D give 1 and not 2. Opposite directions
    // cancel to 0, even when one key is an arrow and the other a letter.
    const std::vector<Case> cases = {
        {"nothing", {}, 0, 0},
        {"right arrow", {KeyCode::RightArrow}, 1, 0},
        {"left arrow", {KeyCode::LeftArrow}, -1, 0},
        {"D and W", {KeyCode::D, KeyCode::W}, 1, 1},
        {"A and S", {KeyCode::A, KeyCode::S}, -1, -1},
        {"up and down cancel", {KeyCode::UpArrow, KeyCode::DownArrow}, 0, 0},
        {"right arrow and A cancel", {KeyCode::RightArrow, KeyCode::A}, 0, 0},
        {"right arrow and D are one direction", {KeyCode::RightArrow, KeyCode::D}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system->State().Reset();
        // 9 lies outside the axis range, so a read that did not run cannot pass for a result.
        float h = 9, v = 9;
        Frame(
            [&](ScriptedInput& s) {
                for (KeyCode k : c.held) s.PressKey(k);
            },
            [&] {
                h = Input::GetAxisRaw("Horizontal");
                v = Input::GetAxisRaw("Vertical");
            });
        EXPECT_FLOAT_EQ(h, c.horizontal);
        EXPECT_FLOAT_EQ(v, c.vertical);
    }
}

TEST_F(InputFrames, SmoothedAxisRampsTowardTheKeysAndBack) {
    // Sensitivity and gravity 3 units per second at 0.02 s per frame: 0.06 per frame.
    std::vector<float> got;
    auto read = [&] { got.push_back(Input::GetAxis("Horizontal")); };
    Frame([](ScriptedInput& s) { s.PressKey(KeyCode::RightArrow); }, read);
    Frame(nullptr, read);
    // After the release 0.12 falls by 0.06 to 0.06. The left press then drops what is left to 0
    // before it ramps, which gives -0.06; without that snap the fourth value would be 0.
    Frame([](ScriptedInput& s) { s.ReleaseKey(KeyCode::RightArrow); }, read);
    Frame([](ScriptedInput& s) { s.PressKey(KeyCode::LeftArrow); }, read);  // snaps through 0
    ASSERT_EQ(got.size(), 4u);
    EXPECT_NEAR(got[0], 0.06f, 1e-5f);
    EXPECT_NEAR(got[1], 0.12f, 1e-5f);
    EXPECT_NEAR(got[2], 0.06f, 1e-5f);
    EXPECT_NEAR(got[3], -0.06f, 1e-5f);
    // From -0.06 the axis has 0.94 to go, about 16 frames at 0.06. 60 frames leave room to spare
    // and would carry it far past -1 if it were not held there.
    for (int i = 0; i < 60; ++i) Frame(nullptr, nullptr);
    float settled = 0;
    Frame(nullptr, [&] { settled = Input::GetAxis("Horizontal"); });
    EXPECT_FLOAT_EQ(settled, -1.0f);
}

TEST_F(InputFrames, ControllerAxesFeedNamedAxes) {
    float h = 0, raw = 0, y = 0, wrong = 0;
    auto read = [&] {
        // Axis names count controllers from 1 while the script counts from 0, so controller 1 is
        // read as Joystick2, and Joystick1Axis1 must not move.
        h = Input::GetAxis("Horizontal");
        raw = Input::GetAxis("Joystick2Axis1");
        y = Input::GetAxis("Joystick2Axis2");
        wrong = Input::GetAxis("Joystick1Axis1");
    };
    Frame([](ScriptedInput& s) { s.ConnectJoystick(1).SetJoystickAxis(1, 1, -0.5f).SetJoystickAxis(1, 2, 0.1f); },
          read);
    EXPECT_FLOAT_EQ(h, -0.5f);  // any controller, beyond the dead zone
    EXPECT_FLOAT_EQ(raw, -0.5f);
    EXPECT_FLOAT_EQ(y, 0.1f);  // named controller axes are not dead-zoned
    EXPECT_FLOAT_EQ(wrong, 0.0f);
    Frame([](ScriptedInput& s) { s.SetJoystickAxis(1, 1, 0.1f); }, read);
    EXPECT_FLOAT_EQ(h, 0.0f);  // within the dead zone of "Horizontal"
    // A controller that is gone must not leave its last value, 0.1, standing on the axis.
    Frame([](ScriptedInput& s) { s.DisconnectJoystick(1); }, read);
    EXPECT_FLOAT_EQ(raw, 0.0f);
}

TEST_F(InputFrames, ScriptedAxisOverridesUntilCleared) {
    float h = 0, hr = 0;
    auto read = [&] {
        h = Input::GetAxis("Horizontal");
        hr = Input::GetAxisRaw("Horizontal");
    };
    // The left arrow would give -1 raw, so 0.4 from both reads shows that the scripted value
    // replaces the keys and is not added to them.
    Frame([](ScriptedInput& s) { s.SetAxis("Horizontal", 0.4f).PressKey(KeyCode::LeftArrow); }, read);
    EXPECT_FLOAT_EQ(h, 0.4f);
    EXPECT_FLOAT_EQ(hr, 0.4f);
    // The left arrow is still held, so it takes over again once the override is gone. The smoothed
    // value is not compared here.
    Frame([](ScriptedInput& s) { s.ClearAxis("Horizontal"); }, read);
    EXPECT_FLOAT_EQ(hr, -1.0f);
}

TEST_F(InputFrames, ADpadMovesTheNamedAxesAsTheStickDoes) {
    struct Case {
        int button;
        const char* axis;
        float value;
    };
    // Button 11 is up, 12 down, 13 left and 14 right. The other axis is read too, as a direction
    // must not leak into it.
    for (const Case c : {Case{13, "Horizontal", -1}, Case{14, "Horizontal", 1}, Case{11, "Vertical", 1},
                         Case{12, "Vertical", -1}}) {
        SCOPED_TRACE(c.button);
        system->State().Reset();
        float raw = 0, other = 1;
        Frame([&](ScriptedInput& s) { s.ConnectJoystick(1).PressJoystickButton(1, c.button); },
              [&] {
                  raw = Input::GetAxisRaw(c.axis);
                  other = Input::GetAxisRaw(std::string(c.axis) == "Vertical" ? "Horizontal" : "Vertical");
              });
        EXPECT_FLOAT_EQ(raw, c.value);
        EXPECT_FLOAT_EQ(other, 0.0f);
    }
}

TEST_F(InputFrames, NamedButtonsFromKeysMouseAndControllers) {
    struct Case {
        const char* button;
        std::function<void(ScriptedInput&)> press;
    };
    // Jump and Fire1 appear twice because a named button can have several sources, and one of them
    // is enough to hold it.
    const std::vector<Case> cases = {
        {"Jump", [](ScriptedInput& s) { s.PressKey(KeyCode::Space); }},
        {"Jump", [](ScriptedInput& s) { s.ConnectJoystick(0).PressJoystickButton(0, 0); }},
        {"Fire1", [](ScriptedInput& s) { s.PressMouseButton(0); }},
        {"Fire1", [](ScriptedInput& s) { s.PressKey(KeyCode::LeftControl); }},
        {"Pause", [](ScriptedInput& s) { s.PressKey(KeyCode::P); }},
        {"Submit", [](ScriptedInput& s) { s.PressKey(KeyCode::Return); }},
        {"Cancel", [](ScriptedInput& s) { s.PressKey(KeyCode::Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        system->State().Reset();
        bool held = false, down = false, other = true;
        Frame(c.press, [&] {
            held = Input::GetButton(c.button);
            down = Input::GetButtonDown(c.button);
            other = Input::GetButton(std::string(c.button) == "Fire2" ? "Jump" : "Fire2");
        });
        EXPECT_TRUE(held);
        EXPECT_TRUE(down);
        EXPECT_FALSE(other);
    }
}

TEST_F(InputFrames, ControllerButtonsByIndexAndByKeyCode) {
    struct Read {
        bool pad, own, any, otherPad;
    } r{};
    auto read = [&] {
        // One press is read in three ways: by index, by the key code of that controller, 370 + 3 =
        // 373, and by the code for a button of any controller, 330 + 3 = 333. The fourth read is
        // the same button on the other controller, which has to stay idle.
        r = {Input::GetJoystickButton(1, 3),
             Input::GetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Joystick2Button0) + 3)),
             Input::GetKey(JoystickButtonKey(-1, 3)), Input::GetJoystickButton(0, 3)};
    };
    Frame([](ScriptedInput& s) { s.ConnectJoystick(0).ConnectJoystick(1).PressJoystickButton(1, 3); }, read);
    EXPECT_TRUE(r.pad);
    EXPECT_TRUE(r.own);
    EXPECT_TRUE(r.any);
    EXPECT_FALSE(r.otherPad);

    // A second controller pressing the same button keeps the any-controller code held when the
    // first lets go; disconnecting releases what it held.
    bool anyHeld = false, anyUp = true, ownUp = false;
    // The press on controller 0 is queued first, so button 3 is at no point up on both. While one
    // of them holds it, the shared code must give no up.
    Frame([](ScriptedInput& s) { s.PressJoystickButton(0, 3).ReleaseJoystickButton(1, 3); },
          [&] {
              anyHeld = Input::GetKey(JoystickButtonKey(-1, 3));
              anyUp = Input::GetKeyUp(JoystickButtonKey(-1, 3));
          });
    EXPECT_TRUE(anyHeld);
    EXPECT_FALSE(anyUp);
    bool disconnected = false;
    // Controller 0 is now the last to hold the button. Its disconnection counts as a release, so
    // its own button and the shared code both go up in this frame.
    Frame([](ScriptedInput& s) { s.DisconnectJoystick(0); },
          [&] {
              ownUp = Input::GetJoystickButtonUp(0, 3);
              anyUp = Input::GetKeyUp(JoystickButtonKey(-1, 3));
              disconnected = Input::JoystickDisconnectedThisFrame(0);
          });
    EXPECT_TRUE(ownUp);
    EXPECT_TRUE(anyUp);
    EXPECT_TRUE(disconnected);
    // Names stay in their slots: controller 1 keeps place 1 although controller 0 is gone, so a
    // place in this list is still a controller index.
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"", "Scripted Controller", "", ""}));
}

TEST_F(InputFrames, ButtonsOfADisconnectedControllerAreIgnored) {
    // Starts as true, so the test can pass only if the read ran and found both the button and the
    // axis idle.
    bool held = true;
    Frame([](ScriptedInput& s) { s.PressJoystickButton(2, 0).SetJoystickAxis(2, 1, 1.0f); },
          [&] { held = Input::GetJoystickButton(2, 0) || Input::GetAxis("Joystick3Axis1") != 0; });
    EXPECT_FALSE(held);
}

TEST_F(InputFrames, MouseButtonsPositionAndScroll) {
    bool down = false, held = false;
    Vec2 pos, scroll;
    Frame(
        [](ScriptedInput& s) {
            s.MoveMouse({100, 50}).PressMouseButton(2).Scroll({0, 1}).Scroll({0, 2});
        },
        [&] {
            down = Input::GetMouseButtonDown(2);
            // Mouse buttons have key codes as well, so button 2 has to be held when read as
            // Mouse2.
            held = Input::GetKey(KeyCode::Mouse2);
            pos = Input::MousePosition();
            scroll = Input::MouseScrollDelta();
        });
    EXPECT_TRUE(down);
    EXPECT_TRUE(held);
    EXPECT_EQ(pos, Vec2(100, 50));
    EXPECT_EQ(scroll, Vec2(0, 3));
    // Scroll is a change and falls to zero without new events, while the position is a state and
    // stays.
    Frame(nullptr, [&] {
        scroll = Input::MouseScrollDelta();
        pos = Input::MousePosition();
    });
    EXPECT_EQ(scroll, Vec2(0, 0));
    EXPECT_EQ(pos, Vec2(100, 50));
}

TEST_F(InputFrames, UnknownNamesReadNeutralAndAreReportedOnce) {
    float axis = 1;
    bool button = true, key = true;
    // The names are read in three frames, so one message for each shows that the later reads stay
    // quiet.
    for (int i = 0; i < 3; ++i)
        Frame(nullptr, [&] {
            axis = Input::GetAxis("Sideways");
            button = Input::GetButton("Fire9");
            key = Input::GetKey("NoSuchKey");
        });
    EXPECT_FLOAT_EQ(axis, 0.0f);
    EXPECT_FALSE(button);
    EXPECT_FALSE(key);
    EXPECT_EQ(console.Count("\"Sideways\""), 1u);
    EXPECT_EQ(console.Count("\"Fire9\""), 1u);
    EXPECT_EQ(console.Count("\"NoSuchKey\""), 1u);
    // In axis names controllers run from 1 to 4 and axes from 1 to 8. The last two names lie just
    // past those ends.
    EXPECT_FALSE(Input::HasAxis("Sideways"));
    EXPECT_TRUE(Input::HasAxis("Joystick4Axis8"));
    EXPECT_FALSE(Input::HasAxis("Joystick5Axis1"));
    EXPECT_FALSE(Input::HasAxis("Joystick1Axis9"));
}

TEST_F(InputFrames, VibrationGoesToTheHandlerOfConnectedControllers) {
    std::vector<int> calls;
    // The handler checks the levels and the time itself: 2.0 has to arrive as 1.0. It records the
    // controller, so the comparison below also shows how often it was called.
    system->State().vibrationHandler = [&](int j, float lo, float hi, float s) {
        calls.push_back(j);
        EXPECT_FLOAT_EQ(lo, 1.0f);  // clamped
        EXPECT_FLOAT_EQ(hi, 0.5f);
        EXPECT_FLOAT_EQ(s, 0.25f);
    };
    Frame([](ScriptedInput& s) { s.ConnectJoystick(1); },
          [] {
              Input::SetVibration(0, 2.0f, 0.5f, 0.25f);  // nothing connected there
              Input::SetVibration(1, 2.0f, 0.5f, 0.25f);
          });
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST(KeyCodes, NumbersAndNamesAreFixed) {
    struct Case {
        KeyCode key;
        int number;
        const char* name;
    };
    // Letters and digits have the value of their lowercase character, so A is 97. Controller
    // buttons come in blocks of 20: 330 starts the block for any controller, 350 the one for the
    // first controller, and the last code is 350 + 3 * 20 + 19 = 429.
    const Case cases[] = {
        {KeyCode::None, 0, "None"},
        {KeyCode::Backspace, 8, "Backspace"},
        {KeyCode::Return, 13, "Return"},
        {KeyCode::Escape, 27, "Escape"},
        {KeyCode::Space, 32, "Space"},
        {KeyCode::Minus, 45, "Minus"},
        {KeyCode::Digit0, 48, "Digit0"},
        {KeyCode::Digit9, 57, "Digit9"},
        {KeyCode::A, 97, "A"},
        {KeyCode::P, 112, "P"},
        {KeyCode::X, 120, "X"},
        {KeyCode::Z, 122, "Z"},
        {KeyCode::UpArrow, 273, "UpArrow"},
        {KeyCode::DownArrow, 274, "DownArrow"},
        {KeyCode::RightArrow, 275, "RightArrow"},
        {KeyCode::LeftArrow, 276, "LeftArrow"},
        {KeyCode::F1, 282, "F1"},
        {KeyCode::F12, 293, "F12"},
        {KeyCode::LeftShift, 304, "LeftShift"},
        {KeyCode::LeftControl, 306, "LeftControl"},
        {KeyCode::LeftAlt, 308, "LeftAlt"},
        {KeyCode::Mouse0, 323, "Mouse0"},
        {KeyCode::JoystickButton0, 330, "JoystickButton0"},
        {KeyCode::Joystick1Button0, 350, "Joystick1Button0"},
        {KeyCode::LastKeyCode, 429, "Joystick4Button19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.key), c.number);
        EXPECT_EQ(KeyCodeName(c.key), c.name);
        EXPECT_EQ(KeyCodeFromName(c.name), c.key);
    }
    // The code is the start of the block plus the button: 350 + 2 * 20 + 5 = 395, and 330 + 19 =
    // 349 for index -1. Controller 4 and button 20 are one past the end. Without a range check,
    // button 20 of controller 0 would give 370, which is button 0 of the next controller.
    EXPECT_EQ(JoystickButtonKey(2, 5), static_cast<KeyCode>(395));
    EXPECT_EQ(JoystickButtonKey(-1, 19), static_cast<KeyCode>(349));
    EXPECT_EQ(JoystickButtonKey(4, 0), KeyCode::None);
    EXPECT_EQ(JoystickButtonKey(0, 20), KeyCode::None);
}

TEST(KeyCodes, EveryNamedCodeRoundTripsAndUnknownNamesAreRejected) {
    int named = 0;
    for (int code = 0; code <= static_cast<int>(KeyCode::LastKeyCode); ++code) {
        // The numbers have gaps, so a code within the range need not be a key. Such a code is
        // named None and is left out of the count.
        if (!IsValidKeyCode(code)) {
            EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(code)), "None") << code;
            continue;
        }
        ++named;
        std::string name(KeyCodeName(static_cast<KeyCode>(code)));
        EXPECT_EQ(KeyCodeFromName(name), static_cast<KeyCode>(code)) << name;
    }
    // The list must have as many entries as the walk found valid codes, so a key missing from it
    // shows up here.
    EXPECT_EQ(static_cast<size_t>(named), AllKeyCodes().size());
    EXPECT_TRUE(std::is_sorted(AllKeyCodes().begin(), AllKeyCodes().end()));
    // The letter keys, found by their one-letter names, come in alphabetical order.
    std::string letters;
    for (KeyCode k : AllKeyCodes())
        if (std::string_view n = KeyCodeName(k); n.size() == 1 && n[0] >= 'A' && n[0] <= 'Z') letters += n;
    EXPECT_EQ(letters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(KeyCodeFromName("leftarrow"), KeyCode::LeftArrow);  // case is forgiven
    // An unknown name gives nullopt and not KeyCode::None, because "None" is itself a name that
    // can be looked up, with the code 0.
    EXPECT_EQ(KeyCodeFromName("Nope"), std::nullopt);
    EXPECT_EQ(KeyCodeFromName(""), std::nullopt);
    // A cast can carry a number far outside the range, and the name lookup has to cope with it at
    // both ends.
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(-5)), "None");
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(5000)), "None");
}

// Runs without the fixture and its world: the static functions have to answer even when there is
// no InputSystem, with no key held, no touches and the axis at 0.
TEST(InputFacade, WithoutAnInputSystemEverythingReadsIdle) {
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST(InputFacade, TheNewestSystemIsCurrentAndTheOlderOneReturnsWhenItGoes) {
    World world;
    InputSystem* first = world.AddSystem<InputSystem>();
    EXPECT_EQ(&Input::State(), &first->State());
    {
        // Constructing a system is enough to make it current, even outside a World. Its destructor
        // at the end of the block gives the place back to the first, so Input is not left with a
        // system that no longer exists.
        InputSystem second;
        EXPECT_EQ(&Input::State(), &second.State());
    }
    EXPECT_EQ(&Input::State(), &first->State());
}

}  // namespace
