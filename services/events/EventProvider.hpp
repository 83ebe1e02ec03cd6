#pragma once
#include "services/events/IEventService.hpp"

namespace Brem::Services {

/// The event bus service: forwards every subscription and trigger through its request events.
class EventProvider : public IEventService {
public:
    SuscribeRequest& OnSubscribeRequest() override { return onSubscribeRequest_; }
    TriggerRequest& OnTriggerRequest() override { return onTriggerRequest_; }

    using IEventService::Subscribe;
    void Subscribe(Engine::SceneObject* subscriber, EventType type, std::function<void()> handler) override;
    void SubscribeErased(Engine::SceneObject* subscriber, EventType type, ErasedHandler handler) override;
    void TriggerErased(EventType type, const void* payload) override;

private:
    SuscribeRequest onSubscribeRequest_;
    TriggerRequest onTriggerRequest_;
};

}  // namespace Brem::Services
