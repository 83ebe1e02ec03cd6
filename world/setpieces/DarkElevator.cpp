/*
 * Starts a platform after a delay and reverses it by hand. The sign of the platform's speed is the
 * only record of its direction: Activate_ acts on a positive speed and SetElevatorDown on a
 * negative one, so a repeated call, or a speed of 0, changes nothing.
 */
#include "world/setpieces/DarkElevator.hpp"

#include "engine/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "kit/platforms/UpAndDownPlatform.hpp"

namespace Brem {

void DarkElevator::Awake() { platform = GetComponent<Stridekit::UpAndDownPlatform>(); }

void DarkElevator::ActivateElevator_() {
    Engine::Handle<Stridekit::UpAndDownPlatform> target = platform;
    // The callback looks the handle up again, because the platform may be destroyed during the
    // delay.
    Engine::Tweens::NewSequence().AppendInterval(delay).AppendCallback([target] {
        if (Stridekit::UpAndDownPlatform* p = target.Get()) p->Activate(nullptr);
    });
}

void DarkElevator::Activate_() {
    Stridekit::UpAndDownPlatform* p = platform.Get();
    if (!p || !(p->speed > 0)) return;
    p->speed = -p->speed;
    GetTransform().Translate({0, p->topOffset, 0});
}

void DarkElevator::SetElevatorDown() {
    Stridekit::UpAndDownPlatform* p = platform.Get();
    if (!p || !(p->speed < 0)) return;
    p->speed = -p->speed;
    GetTransform().Translate({0, -p->topOffset, 0});
}

void PixelByPixelDoor::Activate_() { GetTransform().Translate({0, 0.125f, 0}); }

}  // namespace Brem
