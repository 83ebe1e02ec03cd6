#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"

namespace Engine {

/// The kind of system the game runs on, as content names it (a requirement or an image that
/// holds on some platforms only).
PIXELRUN_ENUM(PlatformId, int32_t, Linux = 0, Windows = 1, MacOS = 2, Android = 3, IOS = 4, Switch = 5)

/// The platform this build runs on.
PlatformId CurrentPlatform();

}  // namespace Engine
