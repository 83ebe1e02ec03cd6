#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"

namespace Stridekit {

/// The ways a climber may get off a ladder or rope (flags).
PIXELRUN_FLAGS_ENUM(LadderDismountType, int32_t,
    NONE = 0,
    TOP_BOTTOM = 1,  ///< climbing past the top or the bottom
    LEFT_RIGHT = 2,  ///< pressing sideways
    JUMP = 4,        ///< pressing jump
    TOP_BOTTOM_AND_LEFT_RIGHT = 3,
    TOP_BOTTOM_AND_JUMP = 5,
    JUMP_AND_LEFT_RIGHT = 6,
    TOP_BOTTOM_AND_JUMP_AND_LEFT_RIGHT = 7
)

/// Whether the ways `available` include `way`.
constexpr bool Allows(LadderDismountType available, LadderDismountType way) {
    return (static_cast<int32_t>(available) & static_cast<int32_t>(way)) != 0;
}

}  // namespace Stridekit
