#pragma once
#include <array>

#include "engine/EnumNames.hpp"

namespace Brem {

/// What a gallery cell shows of its ending.
PIXELRUN_ENUM(CellStatus, int,
    Undefined = 0,
    Unlocked = 1,    ///< its picture; it can be replayed
    Hint = 2,        ///< a hint mark: the player knows where to look
    Locked = 3,      ///< nothing
    ComingSoon = 4  ///< the ending is not in this build
)

}  // namespace Brem
