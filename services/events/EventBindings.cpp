/*
 * Connects scene-made bindings to the event bus. A triggerer sends the value in its holder to the
 * bus, and a subscriber has its holder listen and runs its own scene-bound actions on each event.
 * RegisterEventTypes and the Describe methods give the type registry the names and fields of these
 * types.
 */
#include "services/events/EventBindings.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/events/SimpleEventController.hpp"

namespace Brem::Services {

void EventServiceTriggerer::TriggerEvent() {
    if (triggerOnce && triggered_) return;
    if (!eventToTrigger) return;  // nothing set in the scene: nothing to trigger
    eventToTrigger->TriggerEvent();
    // Set only after an event was sent, so a call with no holder does not use up the single
    // trigger.
    triggered_ = true;
}

// Subscribes once, here, so the holder must be set before Awake; one assigned later is not heard.
void EventServiceSubscriber::Awake() {
    if (!eventToSubscribe) return;
    // The listener lives as long as the object; the component may go first.
    Engine::Handle<EventServiceSubscriber> self(this);
    eventToSubscribe->Suscribe(&Owner(), [self] {
        if (EventServiceSubscriber* s = self.Get()) s->OnEventTriggered.Invoke();
    });
}

void RegisterEventTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<SimpleEventController>("SimpleEventController");
    TypeRegistry::Record<E_LoweredBridge>("E_LoweredBridge");
    TypeRegistry::Record<LoweredBridgeEvent, IEventWraper>("LoweredBridgeEvent");
    TypeRegistry::Record<E_CameraShake>("E_CameraShake");
    // Holders are registered with IEventWraper as their base, the type through which both
    // components hold them.
    TypeRegistry::Record<ScreenShakeEvent, IEventWraper>("ScreenShakeEvent");
    TypeRegistry::Component<EventServiceTriggerer>("EventServiceTriggerer");
    TypeRegistry::Component<EventServiceSubscriber>("EventServiceSubscriber");
    // Makes the method callable by name, which is how scene-bound events reach it.
    Engine::Messages::Register<EventServiceTriggerer>("TriggerEvent", &EventServiceTriggerer::TriggerEvent);
}

void LoweredBridgeEvent::Describe(Engine::TypeBuilder<LoweredBridgeEvent>& t) {
    t.Field("eventInstance", &LoweredBridgeEvent::eventInstance);
}

void EventServiceTriggerer::Describe(Engine::TypeBuilder<EventServiceTriggerer>& t) {
    t.Field("eventToTrigger", &EventServiceTriggerer::eventToTrigger)
        .Field("triggerOnce", &EventServiceTriggerer::triggerOnce);
}

void EventServiceSubscriber::Describe(Engine::TypeBuilder<EventServiceSubscriber>& t) {
    t.Field("eventToSubscribe", &EventServiceSubscriber::eventToSubscribe)
        .Field("OnEventTriggered", &EventServiceSubscriber::OnEventTriggered);
}

}  // namespace Brem::Services
