/*
 * Mirrors one camera onto another. Awake looks up the components on both sides and subscribes to
 * the two transition events; LateUpdate then copies size, viewport and letterbox amount from the
 * target. The events drive only this object's own screen transition.
 */
#include "presentation/camera/LinkedCamera.hpp"

#include "engine/SceneObject.hpp"
#include "engine/camera/CameraLetterbox.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"

namespace Brem {

using namespace Services;

void LinkedCamera::Describe(Engine::TypeBuilder<LinkedCamera>& t) {
    t.Field("targetCamera", &LinkedCamera::targetCamera);
}

void LinkedCamera::Awake() {
    // The target's letterbox is looked up only here, so a `targetCamera` assigned later has its
    // size and viewport followed but not its letterbox.
    if (Engine::Camera* target = targetCamera.Get())
        targetLetterbox_ = Engine::Handle<Engine::CameraLetterbox>(target->GetComponent<Engine::CameraLetterbox>());
    thisCamera_ = Engine::Handle<Engine::Camera>(GetComponent<Engine::Camera>());
    thisLetterbox_ = Engine::Handle<Engine::CameraLetterbox>(GetComponent<Engine::CameraLetterbox>());
    thisTransitions_ = Engine::Handle<Engine::ScreenTransition>(GetComponent<Engine::ScreenTransition>());
    events_ = Core::Get<IEventService>();
    // The handlers capture a handle instead of `this`, so each one checks that the component still
    // exists before touching its members.
    Engine::Handle<LinkedCamera> self(this);
    events_->Subscribe<E_CameraTransitionEnter>(&Owner(), [self](const E_CameraTransitionEnter&) {
        if (LinkedCamera* me = self.Get())
            if (Engine::ScreenTransition* t = me->thisTransitions_.Get()) t->PlayEnter();
    });
    events_->Subscribe<E_CameraTransitionExit>(&Owner(), [self](const E_CameraTransitionExit&) {
        if (LinkedCamera* me = self.Get())
            if (Engine::ScreenTransition* t = me->thisTransitions_.Get()) t->PlayExit();
    });
}

void LinkedCamera::LateUpdate() {
    Engine::Camera* target = targetCamera.Get();
    Engine::Camera* own = thisCamera_.Get();
    if (!target || !own) return;
    own->orthographicSize = target->orthographicSize;
    own->viewport = target->viewport;
    Engine::CameraLetterbox* from = targetLetterbox_.Get();
    Engine::CameraLetterbox* to = thisLetterbox_.Get();
    // The letterbox is optional on either side; size and viewport are copied without it.
    if (from && to) to->amount = from->amount;
}

}  // namespace Brem
