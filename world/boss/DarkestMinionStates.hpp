#pragma once
#include <array>

#include "engine/EnumNames.hpp"

namespace Brem {

/// The labels of the boss's states.
PIXELRUN_ENUM(DarkestMinionStates, int,
    InitialAnimation = 0,
    Dash = 1,
    Jump = 2,
    EarthQuake = 3,
    Relax = 4,
    Died = 5,
    Damaged = 6
)

}  // namespace Brem
