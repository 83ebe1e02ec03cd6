/*
 * Makes each gamepad layout record from fixed presets, independent of the connected pads.
 */
#include "menus/input/JoystickLayoutManager.hpp"

#include "menus/input/MapsUtils.hpp"

namespace Brem {

Services::ButtonLayout JoystickLayoutManager::GenerateData(Services::JoystickTypes type) {
    return MapsUtils::GenerateJoystickDisposal(type);
}

}  // namespace Brem
