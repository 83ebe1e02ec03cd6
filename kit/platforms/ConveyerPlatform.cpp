/*
 * Pushes a mob along x whenever CustomCollide reports one of its foot colliders, in the way mode
 * selects; other colliders have no effect.
 */
#include "kit/platforms/ConveyerPlatform.hpp"

#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "character/core/GroundMovement.hpp"

namespace Stridekit {

bool ConveyerPlatform::CustomCollide(PlatformCollisionArgs& args) {
    if (!args.Character || !args.RaycastCollider || args.RaycastCollider->GetRaycastType() != RaycastType::FOOT)
        return false;
    DoMove(*args.Character);
    return true;
}

bool ConveyerPlatform::SkipMovement(Character&, Movement& movement) {
    return mode == ConveyorType::DIRECT_TRANSLATE && dynamic_cast<GroundMovement*>(&movement) != nullptr;
}

void ConveyerPlatform::DoMove(IMob& mob) {
    switch (mode) {
        case ConveyorType::DIRECT_TRANSLATE:
            // Only characters are carried; in this mode any other mob is left where it is.
            if (dynamic_cast<Character*>(&mob)) mob.Translate(speed * TimeManager::FrameTime(), 0, true);
            break;
        case ConveyorType::SET_SPEED: mob.SetVelocityX(speed); break;
        case ConveyorType::ADD_SPEED_AS_FORCE:
            // Here speed acts as an acceleration: a speed of 4 with a frame time of 0.5 adds 2 to
            // the velocity per call.
            mob.SetVelocityX(mob.Velocity().x + speed * TimeManager::FrameTime());
            break;
    }
}

}  // namespace Stridekit
