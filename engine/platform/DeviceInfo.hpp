#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/EnumNames.hpp"

namespace Engine {

/// The kind of device the game runs on.
PIXELRUN_ENUM(DeviceType, int32_t, Unknown = 0, Handheld = 1, Console = 2, Desktop = 3)

/// The kind of this device, from the platform: phones and tablets are handheld.
DeviceType CurrentDeviceType();

/// The device's model name as the system reports it ("" when it reports none).
std::string DeviceModel();

}  // namespace Engine
