/*
 * Moves the platform along x between two extents that Init fixes from the starting position, with
 * DoMove advancing it one frame at a time.
 */
#include "kit/platforms/BackAndForthPlatform.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/Transform.hpp"
#include "kit/platforms/BackAndForthMotion.hpp"

namespace Stridekit {

void BackAndForthPlatform::Init() {
    ParentOnStandPlatform::Init();
    CheckUnitScale(MovingPlatformScaleMessage);
    const Engine::Vec3 start = GetTransform().Position();
    startingPosition = start.xy();
    // Starting at x = 10 with leftOffset 3 and rightOffset 4, the platform runs between 7 and 14.
    leftExtent = start.x - leftOffset;
    rightExtent = start.x + rightOffset;
}

void BackAndForthPlatform::DoMove() {
    Engine::Transform& t = GetTransform();
    Engine::Vec3 p = t.Position();
    const float before = p.x;
    const bool turned = BackAndForthStep(p.x, speed, leftExtent, rightExtent, TimeManager::FrameTime());
    if (p.x != before) t.SetPosition(p);
    // The step has already reversed speed, so when activated again the platform sets off the other
    // way.
    if (turned && automaticDeactivation == PlatformDeactivationType::DEACTIVATE_ON_EXTENT) {
        SetActivated(false);
        OnPlatformDeactivated(nullptr);
    }
}

}  // namespace Stridekit
