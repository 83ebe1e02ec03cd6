#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"

namespace Stridekit {

/// What an enemy is doing. DAMAGED and DEAD are entered through damage and played by the death
/// movement; FALLING is set by the enemy itself; every other state is chosen by a decision
/// component or by game code.
PIXELRUN_ENUM(EnemyState, int32_t,
    DEFAULT = 0,
    HITTING = 1,
    ATTACKING = 2,
    SHOOTING = 3,
    GUARD = 4,
    PATROL = 5,
    FLEE = 6,
    DAMAGED = 7,
    DEAD = 8,
    FALLING = 9,
    CHARGING = 10,
    HIDING = 11,
    FLYING = 12
)

}  // namespace Stridekit
