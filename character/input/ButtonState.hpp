#pragma once
#include <array>
#include <cstdint>

#include "engine/Input.hpp"

namespace Stridekit {

/// The state of a button, or of a digital axis taken as a button, in the current frame.
PIXELRUN_FLAGS_ENUM(ButtonState, int32_t,
    NONE = 0,  ///< not pressed, and not released this frame
    DOWN = 1,  ///< pressed this frame
    HELD = 2,  ///< pressed, and already pressed in the frame before
    UP = 4,    ///< released this frame
    ANY = 7   ///< DOWN, HELD and UP together; only for comparing in configuration
)

/// The inputs that can be bound or asked about.
PIXELRUN_ENUM(KeyType, int32_t,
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
    ALT_HORIZONTAL_AXIS = 11
)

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
