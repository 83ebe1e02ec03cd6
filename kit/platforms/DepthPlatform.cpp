/*
 * Lets rays pass when the base platform ignores them or the character's layer differs.
 */
#include "kit/platforms/DepthPlatform.hpp"

#include "character/core/Character.hpp"

namespace Stridekit {

bool DepthPlatform::IgnoreCollision(Character& character, const BasicRaycast& ray) {
    return Platform::IgnoreCollision(character, ray) || character.ZLayer() != zLayer;
}

}  // namespace Stridekit
