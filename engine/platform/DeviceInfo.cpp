/*
 * Tells the kind of device from the platform, and its model name from the firmware where
 * `__linux__` is defined; elsewhere the name is empty.
 */
#include "engine/platform/DeviceInfo.hpp"

#include <fstream>

#include "engine/platform/PlatformId.hpp"

namespace Engine {

DeviceType CurrentDeviceType() {
    switch (CurrentPlatform()) {
        case PlatformId::Linux:
        case PlatformId::Windows:
        case PlatformId::MacOS: return DeviceType::Desktop;
        case PlatformId::Android:
        case PlatformId::IOS: return DeviceType::Handheld;
        case PlatformId::Switch: return DeviceType::Console;
    }
    return DeviceType::Unknown;
}

std::string DeviceModel() {
    // Worked out on the first call and kept, so the file is read once; later calls copy the stored
    // name.
    static const std::string model = [] {
        std::string name;
#if defined(__linux__)
        // The firmware's product name, which is what a PC has for a model.
        std::ifstream in("/sys/class/dmi/id/product_name");
        // A file that cannot be opened leaves the name empty.
        if (in) std::getline(in, name);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\r' || name.back() == '\n')) name.pop_back();
#endif
        return name;
    }();
    return model;
}

}  // namespace Engine
