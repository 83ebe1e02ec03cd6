#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/events/IEventService.hpp"

namespace Brem::Services {

/// One listener: the subscriber object (weak) and its handler.
template <class Handler> struct EventListener {
    Engine::Handle<Engine::SceneObject> target;
    Handler callback;
};

/// The scene's store of event listeners: registers with the event service when it wakes and
/// keeps, per event type, the listeners in subscription order. It must wake before the
/// components that subscribe, so it comes first in its scene.
class SimpleEventController : public Engine::Component {
public:
    static constexpr int ExecutionOrder = -1000;

    void Suscribe(Engine::SceneObject* suscriberObject, EventType messageType, const ErasedHandler& action);
    /// Logs the Debug line, then calls the listeners of the type whose object still exists, in
    /// subscription order; afterwards it removes the last listener it passed whose object is gone.
    void Trigger(EventType messageType, const void* eventData);

    /// Listeners kept for the type (dead ones not yet removed included).
    size_t ListenerCount(EventType messageType) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::uint64_t id;
        EventListener<ErasedHandler> listener;
    };
    struct ListenerList {
        // A deque, so that listeners added during a walk move none of the others.
        std::deque<Entry> entries;
        // Walks of this list in progress (triggers nest). Removals wait until the last one ends,
        // so that no walk loses its place and skips a live listener.
        int walking = 0;
        std::vector<std::uint64_t> pendingRemovals;
    };
    void RemovePending(ListenerList& list);

    std::unordered_map<const Brem::TypeName*, ListenerList> eventCollection_;
    std::shared_ptr<IEventService> eventService_;
    EventToken subscribeToken_ = 0;
    EventToken triggerToken_ = 0;
    std::uint64_t lastId_ = 0;
};

}  // namespace Brem::Services
