#pragma once
#include <array>
#include <cstdint>

#include "character/worldkit/KitObjects.hpp"
#include "engine/EnumNames.hpp"

namespace Stridekit {

/// When a grenade goes off: at its first contact, or a fixed time after the throw.
PIXELRUN_ENUM(GrenadeType, int32_t, EXPLODE_ON_HIT = 0, EXPLODE_AFTER_DELAY = 1)

}  // namespace Stridekit
