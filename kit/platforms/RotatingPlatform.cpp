/*
 * Turns the platform in place a little on each move and keeps characters on it out of wall
 * movements.
 */
#include "kit/platforms/RotatingPlatform.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/WallMovement.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

void RotatingPlatform::Init() {
    ParentOnStandPlatform::Init();
    CheckUnitScale(
        "Rotating platforms should have a scale of (1,1,1). If you wish to make them larger change the size of the "
        "collider and make the visual component a child of the platform.");
}

// Scaling by frame time makes the turn independent of the frame rate: at 90 degrees per second, a
// 0.02 second frame turns it by 1.8 degrees.
void RotatingPlatform::DoMove() {
    Engine::Transform& t = GetTransform();
    t.RotateAround(t.Position2D(), rotationSpeed * TimeManager::FrameTime());
}

bool RotatingPlatform::SkipMovement(Character&, Movement& movement) {
    return dynamic_cast<WallMovement*>(&movement) != nullptr;
}

}  // namespace Stridekit
