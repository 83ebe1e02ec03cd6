#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/PlatformId.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit::Extras {

/// What a MultiPlatformEnabler does with the targets of the conditions that match.
PIXELRUN_ENUM(MultiPlatformEnablerType, int32_t,
    ENABLE_FIRST_MATCH = 0,
    ENABLE_ALL_MATCHES = 1,
    DISABLE_FIRST_MATCH = 2,
    DISABLE_ALL_MATCHES = 3
)

/// A test of the device the game runs on, and the object it concerns. It matches when
/// forceMatch is set, or when every test in use passes: the device kind, the platform, the
/// device model against `modelStringRegex` (when not empty); a large-screen condition never
/// matches.
struct MultiPlatformEnablerCondition {
    bool forceMatch = false;
    bool useDeviceType = false;
    Engine::DeviceType deviceType = Engine::DeviceType::Unknown;
    bool usePlatform = false;
    Engine::PlatformId platform = Engine::PlatformId::Linux;
    std::string modelStringRegex;
    bool largeScreen = false;
    Engine::Handle<Engine::SceneObject> target;

    /// Whether the condition holds on this device. A regular expression that cannot be read is
    /// reported and does not match.
    bool Matches() const;

    static void Describe(Engine::TypeBuilder<MultiPlatformEnablerCondition>& t) {
        t.Field("forceMatch", &MultiPlatformEnablerCondition::forceMatch)
            .Field("useDeviceType", &MultiPlatformEnablerCondition::useDeviceType)
            .Field("deviceType", &MultiPlatformEnablerCondition::deviceType)
            .Field("usePlatform", &MultiPlatformEnablerCondition::usePlatform)
            .Field("platform", &MultiPlatformEnablerCondition::platform)
            .Field("modelStringRegex", &MultiPlatformEnablerCondition::modelStringRegex)
            .Field("largeScreen", &MultiPlatformEnablerCondition::largeScreen)
            .Field("target", &MultiPlatformEnablerCondition::target);
    }
};

}  // namespace Stridekit::Extras
