/*
 * Checks the conversions from SDL's input numbers to the engine's own, and from a rumble call to
 * the values SDL takes. Keys and axis numbers fall back to None or 0 when they are unknown, raw
 * axis values are scaled to the range -1 to 1, and rumble times in seconds become milliseconds.
 * The functions are called without an SdlInput object, and the tests share no state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/platform/SdlInput.hpp"

using namespace Engine;

namespace {

// SDL's numbers, written out: a key symbol without a character is its scancode with bit 30 set.
constexpr int32_t Scan(int scancode) { return scancode | (1 << 30); }

TEST(SdlKeyMapping, KeysOfAPcKeyboardMapToOurCodes) {
    struct Case {
        int32_t sdl;
        KeyCode key;
    };
    // Scan(79), the right arrow, is 0x4000004f. The last three rows have no key of ours: zero, a
    // character without a key code and a scancode outside the mapped ones have to give None.
    const Case cases[] = {
        {'a', KeyCode::A},
        {'z', KeyCode::Z},
        {'0', KeyCode::Digit0},
        {'9', KeyCode::Digit9},
        {' ', KeyCode::Space},
        {'\r', KeyCode::Return},
        {'\x1b', KeyCode::Escape},
        {'\b', KeyCode::Backspace},
        {'\t', KeyCode::Tab},
        {'-', KeyCode::Minus},
        {127, KeyCode::Delete},
        {Scan(82), KeyCode::UpArrow},
        {Scan(81), KeyCode::DownArrow},
        {Scan(80), KeyCode::LeftArrow},
        {Scan(79), KeyCode::RightArrow},
        {Scan(58), KeyCode::F1},
        {Scan(69), KeyCode::F12},
        {Scan(104), KeyCode::F13},
        {Scan(225), KeyCode::LeftShift},
        {Scan(229), KeyCode::RightShift},
        {Scan(224), KeyCode::LeftControl},
        {Scan(226), KeyCode::LeftAlt},
        {Scan(230), KeyCode::RightAlt},
        {Scan(98), KeyCode::Keypad0},
        {Scan(88), KeyCode::KeypadEnter},
        {Scan(74), KeyCode::Home},
        {Scan(72), KeyCode::Pause},
        {0, KeyCode::None},
        {'!', KeyCode::None},
        {Scan(300), KeyCode::None},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlInput::KeyFromSdl(c.sdl), c.key) << std::hex << c.sdl;
}

TEST(SdlKeyMapping, ControllerAxesAreNumberedWithUpPositiveAndRestAsZero) {
    // SDL's axes: left x, left y, right x, right y, left trigger, right trigger.
    const int numbers[] = {1, 2, 7, 8, 3, 4};
    for (int a = 0; a < 6; ++a) EXPECT_EQ(SdlInput::AxisFromSdl(a), numbers[a]) << a;
    EXPECT_EQ(SdlInput::AxisFromSdl(6), 0);
    EXPECT_EQ(SdlInput::AxisFromSdl(-1), 0);

    struct Case {
        int axis;
        int16_t raw;
        float value;
    };
    // 16384 of 32767 is 0.5 within the tolerance. 1000 would be about 0.03 but counts as rest.
    // Beyond the rest zone the value is not stretched: 8192 still reads 0.25.
    const Case cases[] = {
        {0, 32767, 1.0f},  {0, -32768, -1.0f}, {0, 1000, 0.0f},  // a stick at rest reads 0
        {1, -32768, 1.0f}, {3, 16384, -0.5f},                    // y axes grow upward
        {4, 1000, 0.0f},   {4, 16384, 0.5f},   {5, 32767, 1.0f}, {0, 8192, 0.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SdlInput::AxisValueFromSdl(c.axis, c.raw), c.value, 1e-4f) << c.axis << " " << c.raw;
}

TEST(SdlRumble, RequestsRunForTheirTimeUntilStoppedOrNotAtAll) {
    constexpr float forever = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float low, high, seconds;
        RumbleRequest expected;
    };
    // Zero milliseconds appears both for an endless rumble and for none, and the levels tell them
    // apart. So 0.0001 s, which is 0.1 ms, has to become 1: rounded to 0 it would run until
    // stopped. 600 s would be 600000 ms and is capped at 65535, the most that 16 bits hold.
    const Case cases[] = {
        {"timed", 0.5f, 1.0f, 0.25f, {0.5f, 1.0f, 250}},
        {"until stopped: SDL's 0 ms", 0.5f, 0.0f, forever, {0.5f, 0.0f, 0}},
        {"no time is no rumble", 1.0f, 1.0f, 0.0f, {0.0f, 0.0f, 0}},
        {"a negative time is no rumble", 1.0f, 1.0f, -2.0f, {0.0f, 0.0f, 0}},
        {"a time that is no number is no rumble", 1.0f, 1.0f, nan, {0.0f, 0.0f, 0}},
        {"levels clamped", 3.0f, -1.0f, 1.0f, {1.0f, 0.0f, 1000}},
        {"a level that is no number is 0", nan, 0.5f, 1.0f, {0.0f, 0.5f, 1000}},
        {"a very short rumble still runs", 1.0f, 0.0f, 0.0001f, {1.0f, 0.0f, 1}},
        {"SDL's longest", 1.0f, 0.0f, 600.0f, {1.0f, 0.0f, 65535}},
    };
    for (const Case& c : cases) {
        const RumbleRequest r = RumbleRequest::From(c.low, c.high, c.seconds);
        EXPECT_EQ(r.low, c.expected.low) << c.name;
        EXPECT_EQ(r.high, c.expected.high) << c.name;
        EXPECT_EQ(r.milliseconds, c.expected.milliseconds) << c.name;
    }
}

}  // namespace
