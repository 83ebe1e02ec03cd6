/*
 * Uses the inherited motion while activated, and otherwise lowers the platform to bottomExtent
 * itself.
 */
#include "kit/platforms/UpAndDownPlatformWithReturn.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

void UpAndDownPlatformWithReturn::Init() {
    UpAndDownPlatform::Init();
    automaticActivation = PlatformActivationType::ACTIVATE_ON_STAND;
    automaticDeactivation = PlatformDeactivationType::DEACTIVATE_ON_LEAVE;
    SetActivated(false);
}

void UpAndDownPlatformWithReturn::Update() {
    if (Activated()) {
        DoMove();
        return;
    }
    Engine::Transform& t = GetTransform();
    Engine::Vec3 p = t.Position();
    if (p.y <= bottomExtent) return;
    // The flip is stored in speed, so the next activated run also begins with a negative speed.
    if (speed > 0) speed = -speed;
    const float before = p.y;
    // With the extent at 2, a step from 2.05 to 1.93 is dropped and the platform rests at 2.05.
    p.y += speed * TimeManager::FrameTime();
    // Like the running motion it stops short of the extent rather than pass it.
    if (p.y < bottomExtent) p.y = before;
    if (p.y != before) t.SetPosition(p);
}

}  // namespace Stridekit
