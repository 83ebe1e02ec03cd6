/*
 * Decides whether one condition holds by ruling it out test by test; a condition with no test in
 * use matches on every device.
 */
#include "kit/effects/MultiPlatformTypes.hpp"

#include <regex>

#include "engine/Console.hpp"

namespace Stridekit::Extras {

bool MultiPlatformEnablerCondition::Matches() const {
    if (forceMatch) return true;
    if (useDeviceType && Engine::CurrentDeviceType() != deviceType) return false;
    if (usePlatform && Engine::CurrentPlatform() != platform) return false;
    if (largeScreen) return false;
    if (!modelStringRegex.empty()) {
        try {
            // A search, not a full match: the pattern may hit any part of the model name unless it
            // is anchored.
            if (!std::regex_search(Engine::DeviceModel(), std::regex(modelStringRegex))) return false;
        } catch (const std::regex_error&) {
            Engine::Console::Warning("The device model pattern '" + modelStringRegex + "' is no regular expression");
            return false;
        }
    }
    return true;
}

}  // namespace Stridekit::Extras
