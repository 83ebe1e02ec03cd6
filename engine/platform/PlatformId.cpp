/*
 * Settles the platform at compile time from the compiler's predefined macros; a target matching
 * none of them counts as Linux.
 */
#include "engine/platform/PlatformId.hpp"

namespace Engine {

PlatformId CurrentPlatform() {
#if defined(__ANDROID__)
    return PlatformId::Android;
#elif defined(_WIN32)
    return PlatformId::Windows;
#elif defined(__APPLE__)
    return PlatformId::MacOS;
#else
    return PlatformId::Linux;
#endif
}

}  // namespace Engine
