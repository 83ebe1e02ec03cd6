#pragma once
#include <cstdint>
#include <string_view>

namespace Stridekit {

/// Kinds of ray collider, as bit flags; a type mask is an or-combination of them.
enum class RaycastType : int32_t {
    NONE = 0,
    SIDE_LEFT = 1,
    SIDE_RIGHT = 2,
    SIDES = 3,
    FOOT = 4,
    HEAD = 8,
    ALL = 15,
    ANY = 15,
};

constexpr RaycastType operator|(RaycastType a, RaycastType b) {
    return static_cast<RaycastType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr RaycastType operator&(RaycastType a, RaycastType b) {
    return static_cast<RaycastType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

struct RaycastTypeExtensions {
    /// True when every bit of b is set in a.
    static constexpr bool Contains(RaycastType a, RaycastType b) { return (a & b) == b; }
    /// Whether a collider of `type` is in `mask` (type == mask & type).
    static constexpr bool InMask(RaycastType mask, RaycastType type) { return (mask & type) == type; }
    /// The name of a single value or of a named union ("SIDES", "ALL"); "NONE" otherwise.
    static std::string_view AsString(RaycastType type) {
        switch (type) {
            case RaycastType::NONE: return "NONE";
            case RaycastType::SIDE_LEFT: return "SIDE_LEFT";
            case RaycastType::SIDE_RIGHT: return "SIDE_RIGHT";
            case RaycastType::SIDES: return "SIDES";
            case RaycastType::FOOT: return "FOOT";
            case RaycastType::HEAD: return "HEAD";
            case RaycastType::ALL: return "ALL";
        }
        return "NONE";
    }
};

}  // namespace Stridekit
