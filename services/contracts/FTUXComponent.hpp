#pragma once
#include <optional>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem::Services {

class IEventService;

/// What this process knows of the launch, for the whole process: set by the funnel's controller
/// (platform services), read by every sender of funnel steps.
class FTUXFunnelState {
public:
    static FTUXPlayerDataStates Get();
    static void Set(FTUXPlayerDataStates state);
};

/// Sends funnel steps for a scene object. A step is raised on the bus (E_FTUX) only on the first
/// launch; a step asked while the controller still waits for the database is kept (the last one
/// asked) and sent when the answer says it is the first launch. On a later launch the sender
/// switches itself off.
class FTUXEventSender : public Engine::Component {
public:
    /// The step kept while the database answer is outstanding.
    std::optional<FTUXEventTypes> PendingSend() const { return onRetrievedData_; }

protected:
    void Awake() override;
    void Start() override;
    void SendEvent(FTUXEventTypes type);

private:
    void CheckControllerState(bool repeated);

    std::shared_ptr<IEventService> eventService_;
    std::optional<FTUXEventTypes> onRetrievedData_;
    bool waiting_ = false;
};

/// A step of the first-time-user funnel that a scene object sends once: the start of a run, the
/// hero's first pick-up and item use, ... (its `eventType` is scene data). Later calls do
/// nothing, also when the launch let the first one fall away.
class FTUXComponent : public FTUXEventSender {
public:
    FTUXEventTypes eventType = FTUXEventTypes::Undefined;

    void TriggerEvent();
    bool Triggered() const { return triggered_; }

    static void Describe(Engine::TypeBuilder<FTUXComponent>& t) { t.Field("eventType", &FTUXComponent::eventType); }

private:
    bool triggered_ = false;
};

}  // namespace Brem::Services
