#include "run/gameplay/CameraTransitionStandIn.hpp"

#include "services/container/Core.hpp"
#include "services/events/CameraEvents.hpp"
#include "services/events/IEventService.hpp"

namespace Brem {

void CameraTransitionStandIn::Start() {
    auto events = Core::Get<Services::IEventService>();
    Engine::Handle<CameraTransitionStandIn> self(this);
    events->Subscribe<E_CameraTransitionExit>(&Owner(), [self](const E_CameraTransitionExit& e) {
        CameraTransitionStandIn* me = self.Get();
        if (!me || me->blocked_) return;
        me->blocked_ = e.blocked;
        if (e.OnTransitionExitEnded) e.OnTransitionExitEnded();
    });
    events->Subscribe<E_CameraTransitionEnter>(&Owner(), [](const E_CameraTransitionEnter& e) {
        if (e.OnTransitionEnterStarted) e.OnTransitionEnterStarted();
        if (e.OnTransitionEnterEnded) e.OnTransitionEnterEnded();
    });
}

}  // namespace Brem
