#include "kit/hazards/AutoEvent.hpp"

namespace Stridekit {

void AutoEvent::RaiseEvent() {
    if (GenericEvent.HasHandlers()) GenericEvent.Raise(*this, args_);
}

void AutoEvent::Start() {
    if (raiseOnStart) RaiseEvent();
}

void AutoEvent::OnEnable() {
    // Disabling stopped the last one; each enable starts its own.
    StopAllRoutines();
    StartRoutine(RaiseAfterAFrame());
}

void AutoEvent::OnDestroy() {
    if (raiseOnDestroy) RaiseEvent();
}

Engine::Routine AutoEvent::RaiseAfterAFrame() {
    co_await Engine::NextFrame{};
    if (raiseOnEnable) RaiseEvent();
}

}  // namespace Stridekit
