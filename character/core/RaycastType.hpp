#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/EnumNames.hpp"

namespace Stridekit {

/// Kinds of ray collider, as bit flags; a type mask is an or-combination of them.
PIXELRUN_FLAGS_ENUM(RaycastType, int32_t,
    NONE = 0,
    SIDE_LEFT = 1,
    SIDE_RIGHT = 2,
    SIDES = 3,
    FOOT = 4,
    HEAD = 8,
    ALL = 15,
    ANY = 15
)

constexpr RaycastType operator|(RaycastType a, RaycastType b) {
    return static_cast<RaycastType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr RaycastType operator&(RaycastType a, RaycastType b) {
    return static_cast<RaycastType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

/// True when every bit of b is set in a.
constexpr bool Contains(RaycastType a, RaycastType b) { return (a & b) == b; }
/// Whether a collider of `type` is in `mask` (type == mask & type).
constexpr bool InMask(RaycastType mask, RaycastType type) { return (mask & type) == type; }

/// The name of a single value or of a named union ("SIDES", "ALL"); "NONE" otherwise.
inline std::string_view AsString(RaycastType type) {
    const std::string_view name = Engine::EnumUtils<RaycastType>::Name(type);
    return name.empty() ? std::string_view("NONE") : name;
}

}  // namespace Stridekit
