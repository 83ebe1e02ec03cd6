/*
 * Answers the scene's close and open requests synchronously by running the callbacks they carry,
 * so by the time a raise returns those actions have already happened.
 */
#include "run/gameplay/CameraTransitionStandIn.hpp"

#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"

namespace Brem {

void CameraTransitionStandIn::Start() {
    auto events = Core::Get<Services::IEventService>();
    Engine::Handle<CameraTransitionStandIn> self(this);
    events->Subscribe<Services::E_CameraTransitionExit>(&Owner(), [self](const Services::E_CameraTransitionExit& e) {
        CameraTransitionStandIn* me = self.Get();
        if (!me || me->blocked_) return;
        // Stored before the action runs, so a further close request raised from inside that action
        // is already ignored.
        me->blocked_ = e.blocked;
        if (e.OnTransitionExitEnded) e.OnTransitionExitEnded();
    });
    events->Subscribe<Services::E_CameraTransitionEnter>(&Owner(), [](const Services::E_CameraTransitionEnter& e) {
        if (e.OnTransitionEnterStarted) e.OnTransitionEnterStarted();
        if (e.OnTransitionEnterEnded) e.OnTransitionEnterEnded();
    });
}

}  // namespace Brem
