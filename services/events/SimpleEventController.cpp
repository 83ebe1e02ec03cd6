/*
 * Keeps listeners in one list per event type and runs each trigger over the matching list. Awake
 * hooks both request events of the event service, which call in here until OnDestroy unhooks them.
 * Handlers may subscribe or trigger again during a walk, so a dead entry is only noted there and
 * erased once the outermost walk of its list ends.
 */
#include "services/events/SimpleEventController.hpp"

#include <algorithm>

#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"

namespace Brem::Services {

void SimpleEventController::Awake() {
    eventService_ = Core::Get<IEventService>();
    subscribeToken_ = eventService_->OnSubscribeRequest().Add(
        [this](Engine::SceneObject* o, EventType type, const ErasedHandler& h) { Suscribe(o, type, h); });
    triggerToken_ =
        eventService_->OnTriggerRequest().Add([this](EventType type, const void* data) { Trigger(type, data); });
}

void SimpleEventController::OnDestroy() {
    if (!eventService_) return;
    eventService_->OnSubscribeRequest().Remove(subscribeToken_);
    eventService_->OnTriggerRequest().Remove(triggerToken_);
    subscribeToken_ = triggerToken_ = 0;
}

void SimpleEventController::Suscribe(Engine::SceneObject* suscriberObject, EventType messageType,
                                     const ErasedHandler& action) {
    ListenerList& list = eventCollection_[&messageType];
    list.entries.push_back({++lastId_, {Engine::Handle<Engine::SceneObject>(suscriberObject), action}});
}

void SimpleEventController::RemovePending(ListenerList& list) {
    // Nested walks can note the same id twice; the second search then finds nothing and is
    // skipped.
    for (std::uint64_t id : list.pendingRemovals) {
        auto it = std::find_if(list.entries.begin(), list.entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it != list.entries.end()) list.entries.erase(it);
    }
    list.pendingRemovals.clear();
}

void SimpleEventController::Trigger(EventType messageType, const void* eventData) {
    Core::Log()->Debug(messageType.TriggeredLine());

    auto found = eventCollection_.find(&messageType);
    if (found == eventCollection_.end()) return;
    ListenerList& list = found->second;  // stays valid: map nodes do not move

    struct Walk {
        ListenerList& list;
        SimpleEventController& owner;
        ~Walk() {
            if (--list.walking == 0) owner.RemovePending(list);
        }
    };
    ++list.walking;
    // The guard lowers the count even when a handler throws.
    Walk walk{list, *this};

    std::uint64_t toRemove = 0;
    // The size is read on every turn, so a listener added by a handler still gets this event.
    for (size_t i = 0; i < list.entries.size(); ++i) {
        Entry& entry = list.entries[i];
        if (entry.listener.target.Get()) entry.listener.callback(eventData);
        else toRemove = entry.id;
    }
    // Noted before the guard runs, so the outermost walk erases it on return. With dead ids 3 and
    // 5, only 5 is noted and 3 waits for a later trigger. Ids start at 1, so 0 means none.
    if (toRemove != 0) list.pendingRemovals.push_back(toRemove);
}

size_t SimpleEventController::ListenerCount(EventType messageType) const {
    auto found = eventCollection_.find(&messageType);
    return found == eventCollection_.end() ? 0 : found->second.entries.size();
}

}  // namespace Brem::Services
