/*
 * Passes subscriptions and triggers on to whoever handles the two request events; without such a
 * handler they are dropped, not queued.
 */
#include "services/events/EventProvider.hpp"

namespace Brem::Services {

void EventProvider::Subscribe(Engine::SceneObject* subscriber, EventType type, std::function<void()> handler) {
    // An empty handler must be caught before wrapping, because the lambda around it would pass the
    // check in SubscribeErased.
    if (!handler || !onSubscribeRequest_.HasHandlers()) return;
    SubscribeErased(subscriber, type, [h = std::move(handler)](const void*) { h(); });
}

void EventProvider::SubscribeErased(Engine::SceneObject* subscriber, EventType type, ErasedHandler handler) {
    if (!handler || !onSubscribeRequest_.HasHandlers()) return;
    onSubscribeRequest_.Invoke(subscriber, type, handler);
}

void EventProvider::TriggerErased(EventType type, const void* payload) {
    if (!onTriggerRequest_.HasHandlers()) return;
    onTriggerRequest_.Invoke(type, payload);
}

}  // namespace Brem::Services
