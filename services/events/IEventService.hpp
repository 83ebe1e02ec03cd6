#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/SceneObject.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/container/TypeName.hpp"

namespace Brem::Services {

/// The event type a subscription or a trigger is keyed by: exactly the record's type.
using EventType = const TypeName&;

/// A class record travels by reference: publisher and listeners share one object (held by
/// std::shared_ptr), and a change one listener makes is seen by the listeners after it. Such a
/// record declares `static constexpr bool ByReference = true;`. Every other record is a value
/// record: listeners receive it read-only, so none sees another's change.
template <class T>
concept ReferenceEvent = requires {
    requires T::ByReference;
};

template <class T> struct EventPayload { using type = T; };
template <ReferenceEvent T> struct EventPayload<T> { using type = std::shared_ptr<T>; };
/// What a listener of T receives and a publisher of T passes.
template <class T> using PayloadOf = typename EventPayload<T>::type;

/// A handler of a type-erased payload (a pointer to the PayloadOf of the event type).
using ErasedHandler = std::function<void(const void* payload)>;
/// Raised for a subscription: (subscriber object, event type, handler).
using SuscribeRequest = MulticastEvent<Engine::SceneObject*, EventType, const ErasedHandler&>;
/// Raised for a trigger: (event type, payload).
using TriggerRequest = MulticastEvent<EventType, const void*>;

/// The event bus. It stores nothing itself: subscriptions and triggers are forwarded to the
/// stores registered on its two request events (the scene's SimpleEventController). While no
/// store is registered, subscriptions and triggers are dropped.
class IEventService {
public:
    virtual ~IEventService() = default;

    virtual SuscribeRequest& OnSubscribeRequest() = 0;
    virtual TriggerRequest& OnTriggerRequest() = 0;

    /// Calls `handler` with every T triggered while `subscriber` exists.
    template <class T>
    void Subscribe(Engine::SceneObject* subscriber, std::function<void(const PayloadOf<T>&)> handler) {
        if (!handler || !OnSubscribeRequest().HasHandlers()) return;
        SubscribeErased(subscriber, TypeOf<T>(), [h = std::move(handler)](const void* payload) {
            h(*static_cast<const PayloadOf<T>*>(payload));
        });
    }
    /// Calls `handler` on every T triggered while `subscriber` exists, ignoring the payload.
    template <class T> void Subscribe(Engine::SceneObject* subscriber, std::function<void()> handler) {
        Subscribe(subscriber, TypeOf<T>(), std::move(handler));
    }
    /// The same for a type known only at run time.
    virtual void Subscribe(Engine::SceneObject* subscriber, EventType type, std::function<void()> handler) = 0;

    /// Triggers a default-built T (made only when a store is registered).
    template <class T> void Trigger() {
        if (!OnTriggerRequest().HasHandlers()) return;
        if constexpr (ReferenceEvent<T>) {
            const PayloadOf<T> data = std::make_shared<T>();
            TriggerErased(TypeOf<T>(), &data);
        } else {
            const T data{};
            TriggerErased(TypeOf<T>(), &data);
        }
    }
    /// Triggers the given record; every listener has run when it returns.
    template <class T> void Trigger(const PayloadOf<T>& eventData) {
        if (!OnTriggerRequest().HasHandlers()) return;
        if constexpr (ReferenceEvent<T>) {
            if (!eventData) throw std::invalid_argument("Trigger of " + TypeOf<T>().FullName() + " without a record");
        }
        TriggerErased(TypeOf<T>(), &eventData);
    }

    /// Turns every T into a Q: `converter` makes the Q, or a default-built Q when there is none.
    template <class T, class Q>
    void Chain(Engine::SceneObject* subscriber, std::function<PayloadOf<Q>(const PayloadOf<T>&)> converter = {}) {
        Subscribe<T>(subscriber, std::function<void(const PayloadOf<T>&)>([this, converter](const PayloadOf<T>& e) {
                         if (converter) Trigger<Q>(converter(e));
                         else Trigger<Q>();
                     }));
    }

    /// The type-erased forms behind the typed ones.
    virtual void SubscribeErased(Engine::SceneObject* subscriber, EventType type, ErasedHandler handler) = 0;
    virtual void TriggerErased(EventType type, const void* payload) = 0;
};

}  // namespace Brem::Services
