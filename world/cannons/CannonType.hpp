#pragma once
#include <array>
#include <string>

#include "engine/EnumNames.hpp"

namespace Brem {

/// The places a bought cannon of the hero's fires to.
PIXELRUN_ENUM(CannonType, int, Undefined = 0, Beach = 1, Town = 2, Castle = 3)

}  // namespace Brem
