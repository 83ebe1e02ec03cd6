#pragma once
#include <cstdint>

#include "character/core/Platform.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A platform that is solid only for characters on its depth layer (the near and far paths of
/// a loop, a background walkway).
class DepthPlatform : public Platform {
public:
    /// The only depth layer that collides.
    int32_t zLayer = 0;

    bool IgnoreCollision(Character& character, const BasicRaycast& ray) override;

    static void Describe(Engine::TypeBuilder<DepthPlatform>& t) { t.Field("zLayer", &DepthPlatform::zLayer); }
};

}  // namespace Stridekit
