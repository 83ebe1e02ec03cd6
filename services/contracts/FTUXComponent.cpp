/*
 * Decides from one process-wide state whether a funnel step is raised, held or dropped. SendEvent
 * raises it in FirstTime, holds it in RetrievingData and drops it otherwise. A sender that starts
 * while data is being retrieved subscribes to the answer, and that callback reads the state again,
 * so the state must be set before the event is raised.
 */
#include "services/contracts/FTUXComponent.hpp"

#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"

namespace Brem::Services {

namespace {
FTUXPlayerDataStates& StateOfProcess() {
    static FTUXPlayerDataStates state = FTUXPlayerDataStates::Undefined;
    return state;
}
}  // namespace

FTUXPlayerDataStates FTUXFunnelState::Get() { return StateOfProcess(); }
void FTUXFunnelState::Set(FTUXPlayerDataStates state) { StateOfProcess() = state; }

void FTUXEventSender::Awake() { eventService_ = Core::Get<IEventService>(); }

void FTUXEventSender::Start() { CheckControllerState(false); }

void FTUXEventSender::CheckControllerState(bool repeated) {
    switch (FTUXFunnelState::Get()) {
        case FTUXPlayerDataStates::NotFirstTime:
            onRetrievedData_.reset();
            SetEnabled(false);
            break;
        case FTUXPlayerDataStates::RetrievingData:
            // The flag keeps this to one subscription, even if the callback finds the state still
            // at RetrievingData.
            if (!waiting_ && eventService_) {
                waiting_ = true;
                eventService_->Subscribe<E_FTUXControllerDataRetrieved>(&Owner(),
                                                                       [this] { CheckControllerState(true); });
            }
            break;
        case FTUXPlayerDataStates::FirstTime:
            if (repeated && onRetrievedData_) {
                // Copied and cleared before sending, so a step stored during SendEvent is not
                // wiped afterwards.
                const FTUXEventTypes pending = *onRetrievedData_;
                onRetrievedData_.reset();
                SendEvent(pending);
            }
            break;
        default: break;
    }
}

void FTUXEventSender::SendEvent(FTUXEventTypes type) {
    // A step may be asked of an object that has not woken yet.
    if (!eventService_) eventService_ = Core::Get<IEventService>();
    switch (FTUXFunnelState::Get()) {
        case FTUXPlayerDataStates::FirstTime:
            if (eventService_) eventService_->Trigger<E_FTUX>({type});
            break;
        case FTUXPlayerDataStates::RetrievingData: onRetrievedData_ = type; break;
        default: break;
    }
}

void FTUXComponent::TriggerEvent() {
    if (triggered_) return;
    SendEvent(eventType);
    // Set last: if SendEvent throws, a later call can try again.
    triggered_ = true;
}

}  // namespace Brem::Services
