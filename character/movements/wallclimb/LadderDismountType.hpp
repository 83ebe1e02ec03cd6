#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"

namespace Stridekit {

/// The ways a climber may get off a ladder or rope (flags).
enum class LadderDismountType : int32_t {
    NONE = 0,
    TOP_BOTTOM = 1,  ///< climbing past the top or the bottom
    LEFT_RIGHT = 2,  ///< pressing sideways
    JUMP = 4,        ///< pressing jump
    TOP_BOTTOM_AND_LEFT_RIGHT = 3,
    TOP_BOTTOM_AND_JUMP = 5,
    JUMP_AND_LEFT_RIGHT = 6,
    TOP_BOTTOM_AND_JUMP_AND_LEFT_RIGHT = 7,
};

/// Whether the ways `available` include `way`.
constexpr bool Allows(LadderDismountType available, LadderDismountType way) {
    return (static_cast<int32_t>(available) & static_cast<int32_t>(way)) != 0;
}

}  // namespace Stridekit

template <> struct Engine::EnumInfo<Stridekit::LadderDismountType> {
    using T = Stridekit::LadderDismountType;
    static constexpr bool flags = true;
    static constexpr std::array<Engine::EnumEntry<T>, 8> entries{{
        {T::NONE, "NONE"},
        {T::TOP_BOTTOM, "TOP_BOTTOM"},
        {T::LEFT_RIGHT, "LEFT_RIGHT"},
        {T::TOP_BOTTOM_AND_LEFT_RIGHT, "TOP_BOTTOM_AND_LEFT_RIGHT"},
        {T::JUMP, "JUMP"},
        {T::TOP_BOTTOM_AND_JUMP, "TOP_BOTTOM_AND_JUMP"},
        {T::JUMP_AND_LEFT_RIGHT, "JUMP_AND_LEFT_RIGHT"},
        {T::TOP_BOTTOM_AND_JUMP_AND_LEFT_RIGHT, "TOP_BOTTOM_AND_JUMP_AND_LEFT_RIGHT"},
    }};
};
