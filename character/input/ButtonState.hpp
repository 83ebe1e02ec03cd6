#pragma once
#include <array>
#include <cstdint>

#include "engine/Input.hpp"

namespace Stridekit {

/// The state of a button, or of a digital axis taken as a button, in the current frame.
enum class ButtonState : int32_t {
    NONE = 0,  ///< not pressed, and not released this frame
    DOWN = 1,  ///< pressed this frame
    HELD = 2,  ///< pressed, and already pressed in the frame before
    UP = 4,    ///< released this frame
    ANY = 7,   ///< DOWN, HELD and UP together; only for comparing in configuration
};

/// The inputs that can be bound or asked about.
enum class KeyType : int32_t {
    UP = 0,
    DOWN = 1,
    VERTICAL_AXIS = 2,
    LEFT = 3,
    RIGHT = 4,
    HORIZONTAL_AXIS = 5,
    JUMP = 6,
    RUN = 7,
    ACTION = 8,
    PAUSE = 9,
    ALT_VERTICAL_AXIS = 10,
    ALT_HORIZONTAL_AXIS = 11,
};

/// A keyboard key, mouse button or controller button in the platform's numbering.
using KeyCode = Engine::KeyCode;

/// The state of a digital axis from its value now and the value recorded at the end of the
/// previous frame. A direct change from one direction to the other reads DOWN.
constexpr ButtonState AxisStateFromDigital(int current, int previous) {
    if (current == 1 && previous != 1) return ButtonState::DOWN;
    if (current == -1 && previous != -1) return ButtonState::DOWN;
    if (previous != 0 && current == previous) return ButtonState::HELD;
    if (previous != 0 && current == 0) return ButtonState::UP;
    return ButtonState::NONE;
}

}  // namespace Stridekit

template <> struct Engine::EnumInfo<Stridekit::KeyType> {
    using T = Stridekit::KeyType;
    static constexpr std::array<Engine::EnumEntry<T>, 12> entries{{
        {T::UP, "UP"},
        {T::DOWN, "DOWN"},
        {T::VERTICAL_AXIS, "VERTICAL_AXIS"},
        {T::LEFT, "LEFT"},
        {T::RIGHT, "RIGHT"},
        {T::HORIZONTAL_AXIS, "HORIZONTAL_AXIS"},
        {T::JUMP, "JUMP"},
        {T::RUN, "RUN"},
        {T::ACTION, "ACTION"},
        {T::PAUSE, "PAUSE"},
        {T::ALT_VERTICAL_AXIS, "ALT_VERTICAL_AXIS"},
        {T::ALT_HORIZONTAL_AXIS, "ALT_HORIZONTAL_AXIS"},
    }};
};

template <> struct Engine::EnumInfo<Stridekit::ButtonState> {
    static constexpr bool flags = true;
    static constexpr std::array<Engine::EnumEntry<Stridekit::ButtonState>, 5> entries{{
        {Stridekit::ButtonState::NONE, "NONE"},
        {Stridekit::ButtonState::DOWN, "DOWN"},
        {Stridekit::ButtonState::HELD, "HELD"},
        {Stridekit::ButtonState::UP, "UP"},
        {Stridekit::ButtonState::ANY, "ANY"},
    }};
};
