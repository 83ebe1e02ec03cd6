#pragma once
#include "character/core/Platform.hpp"

namespace Stridekit {

/// A floor that opens while activated (by triggers and responders): it is solid while closed,
/// and whoever stands on it drops through once it opens.
class TrapdoorPlatform : public Platform {
public:
    bool IgnoreCollision(Character& character, const BasicRaycast& ray) override {
        return Activated() || Platform::IgnoreCollision(character, ray);
    }
};

}  // namespace Stridekit
