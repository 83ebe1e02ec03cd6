/*
 * Sets a mob's depth layer from the sign of its horizontal velocity when a foot ray hits.
 */
#include "kit/platforms/DepthSwitchPlatform.hpp"

#include "character/core/BasicRaycast.hpp"
#include "character/core/IMob.hpp"

namespace Stridekit {

bool DepthSwitchPlatform::CustomCollide(PlatformCollisionArgs& args) {
    if (!args.Character || !args.RaycastCollider || args.RaycastCollider->GetRaycastType() != RaycastType::FOOT)
        return false;
    IMob& mob = *args.Character;
    if (mob.Velocity().x > 0) mob.SetZLayer(movingRightLayer);
    else if (mob.Velocity().x < 0) mob.SetZLayer(movingLeftLayer);
    OnFired(&mob);
    // False even after a switch, since the strip reports no collision of its own.
    return false;
}

}  // namespace Stridekit
