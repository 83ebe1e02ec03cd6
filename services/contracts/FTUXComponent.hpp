#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/events/Events.hpp"

namespace Brem::Services {

/// A step of the first-time-user funnel that a scene object sends once: the start of a run, the
/// hero's first pick-up and item use, ... (its `eventType` is scene data). Later calls do
/// nothing. The step is raised on the bus as E_FTUX, where the platform services' funnel
/// controller (which also knows whether this is the first launch) takes it.
class FTUXComponent : public Engine::Component {
public:
    FTUXEventTypes eventType = FTUXEventTypes::Undefined;

    void TriggerEvent() {
        if (triggered_) return;
        triggered_ = true;
        Events::Trigger<E_FTUX>({eventType});
    }
    bool Triggered() const { return triggered_; }

    static void Describe(Engine::TypeBuilder<FTUXComponent>& t) { t.Field("eventType", &FTUXComponent::eventType); }

private:
    bool triggered_ = false;
};

}  // namespace Brem::Services
