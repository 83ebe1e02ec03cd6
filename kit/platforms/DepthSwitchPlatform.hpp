#pragma once
#include <cstdint>

#include "character/core/Platform.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A strip of floor that puts a mob walking over it on a depth layer by its walking direction.
class DepthSwitchPlatform : public Platform {
public:
    int32_t movingRightLayer = 0;
    int32_t movingLeftLayer = 0;

    bool CustomCollide(PlatformCollisionArgs& args) override;

    static void Describe(Engine::TypeBuilder<DepthSwitchPlatform>& t) {
        t.Field("movingRightLayer", &DepthSwitchPlatform::movingRightLayer)
            .Field("movingLeftLayer", &DepthSwitchPlatform::movingLeftLayer);
    }
};

}  // namespace Stridekit
