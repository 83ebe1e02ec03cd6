/*
 * Moves a platform vertically between two world heights computed once from its start position, and
 * can switch it off when it turns at either one.
 */
#include "kit/platforms/UpAndDownPlatform.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/Transform.hpp"
#include "kit/platforms/BackAndForthMotion.hpp"

namespace Stridekit {

void UpAndDownPlatform::Init() {
    ParentOnStandPlatform::Init();
    CheckUnitScale(MovingPlatformScaleMessage);
    const Engine::Vec3 start = GetTransform().Position();
    startingPosition = start.xy();
    // A start height of 3 with bottomOffset 1 and topOffset 2 gives extents of 2 and 5.
    bottomExtent = start.y - bottomOffset;
    topExtent = start.y + topOffset;
}

void UpAndDownPlatform::DoMove() {
    Engine::Transform& t = GetTransform();
    Engine::Vec3 p = t.Position();
    const float before = p.y;
    const bool turned = BackAndForthStep(p.y, speed, bottomExtent, topExtent, TimeManager::FrameTime());
    if (p.y != before) t.SetPosition(p);
    if (turned && automaticDeactivation == PlatformDeactivationType::DEACTIVATE_ON_EXTENT) {
        SetActivated(false);
        OnPlatformDeactivated(nullptr);
    }
}

}  // namespace Stridekit
