#pragma once
#include "character/core/Platform.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A platform that chosen kinds of rays pass through (a ledge that can be jumped up through, a
/// wall that can be walked into from one side).
class IgnoreColliderPlatform : public Platform {
public:
    bool ignoreFeet = false;
    bool ignoreHead = false;
    bool ignoreLeft = false;
    bool ignoreRight = false;

    void Init() override;
    bool IgnoreCollision(Character& character, const BasicRaycast& ray) override;

    static void Describe(Engine::TypeBuilder<IgnoreColliderPlatform>& t) {
        t.Field("ignoreFeet", &IgnoreColliderPlatform::ignoreFeet)
            .Field("ignoreHead", &IgnoreColliderPlatform::ignoreHead)
            .Field("ignoreLeft", &IgnoreColliderPlatform::ignoreLeft)
            .Field("ignoreRight", &IgnoreColliderPlatform::ignoreRight);
    }
};

}  // namespace Stridekit
