#pragma once
#include <functional>
#include <memory>

#include "engine/Component.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem::Services {

/// A scene-set holder of one event value, for bindings made without code.
class IEventWraper {
public:
    virtual ~IEventWraper() = default;
    virtual void TriggerEvent() = 0;
    virtual void Suscribe(Engine::SceneObject* object, std::function<void()> method) = 0;
    virtual EventType GetEventType() const = 0;
};

/// Holds one T (default-built, then set by the scene author) and triggers or hears it.
template <class T> class SimpleEventContainer : public IEventWraper {
public:
    SimpleEventContainer() {
        if constexpr (ReferenceEvent<T>) eventInstance = std::make_shared<T>();
    }

    /// Triggers the held value; a class record is the same object on every trigger.
    void TriggerEvent() override { Core::Get<IEventService>()->template Trigger<T>(eventInstance); }
    /// Calls `method` on every T while `object` exists.
    void Suscribe(Engine::SceneObject* object, std::function<void()> method) override {
        Core::Get<IEventService>()->template Subscribe<T>(
            object, std::function<void(const PayloadOf<T>&)>([m = std::move(method)](const PayloadOf<T>&) { m(); }));
    }
    EventType GetEventType() const override { return TypeOf<T>(); }

    PayloadOf<T> eventInstance{};
};

class LoweredBridgeEvent : public SimpleEventContainer<E_LoweredBridge> {
public:
    static void Describe(Engine::TypeBuilder<LoweredBridgeEvent>& t);
};

/// A camera shake whose preset the scene sets.
class ScreenShakeEvent : public SimpleEventContainer<E_CameraShake> {
public:
    static void Describe(Engine::TypeBuilder<ScreenShakeEvent>& t) {
        t.Field("eventInstance", &ScreenShakeEvent::eventInstance);
    }
};

/// Triggers its held event when asked (by scene-bound events or code), once or every time.
class EventServiceTriggerer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EventServiceTriggerer>& t);

    std::shared_ptr<IEventWraper> eventToTrigger;
    bool triggerOnce = false;

    void TriggerEvent();
    bool Triggered() const { return triggered_; }

private:
    bool triggered_ = false;
};

/// Runs its actions whenever its held event is triggered, while its object exists. The actions
/// are bound in the scene (calls by name, see Engine::SceneEvent) or added in code.
class EventServiceSubscriber : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EventServiceSubscriber>& t);

    std::shared_ptr<IEventWraper> eventToSubscribe;
    Engine::SceneEvent OnEventTriggered;

protected:
    void Awake() override;
};

/// Registers the event bus's components and holders with the engine's type registry.
void RegisterEventTypes();

}  // namespace Brem::Services
