#pragma once
#include <functional>
#include <map>
#include <memory>
#include <type_traits>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// A control group that answers the touch-control service's requests (events of type TEvent,
/// keyed by TKey) meant for its kind of control: a request reaches it when the request's control
/// types contain every flag of the receiver's own (an All request reaches the Pause and the
/// Controls receivers, a Pause request only the Pause ones).
template <class TEvent, class TKey> class UIInputEventReceiver : public Engine::Component {
public:
    virtual Services::UIInputType InputType() const = 0;

protected:
    using Payload = Services::PayloadOf<TEvent>;

    void Awake() override { OnWake(); }
    /// Fills the actions and subscribes to the requests; extended by the receivers.
    virtual void OnWake() { SubscribeToRequests(); }
    void SubscribeToRequests() {
        events_.clear();
        FillEventDictionary(events_);
        Engine::Handle<UIInputEventReceiver> self(this);
        Services::Events::Subscribe<TEvent>(&Owner(), std::function<void(const Payload&)>([self](const Payload& e) {
            if (UIInputEventReceiver* me = self.Get()) me->OnReceive(EventOf(e));
        }));
    }
    virtual void OnPreEvent(const TEvent&) {}
    virtual void OnPostEvent(const TEvent&) {}
    virtual TKey GetKeyFromEvent(const TEvent& e) const = 0;
    virtual Services::UIInputType GetInputTypeFromEvent(const TEvent& e) const = 0;
    virtual void FillEventDictionary(std::map<TKey, std::function<void()>>& events) = 0;

private:
    static const TEvent& EventOf(const TEvent& e) { return e; }
    static const TEvent& EventOf(const std::shared_ptr<TEvent>& e) { return *e; }

    void OnReceive(const TEvent& e) {
        const int mine = static_cast<int>(InputType());
        if ((static_cast<int>(GetInputTypeFromEvent(e)) & mine) != mine) return;
        OnPreEvent(e);
        auto it = events_.find(GetKeyFromEvent(e));
        if (it != events_.end() && it->second) it->second();
        OnPostEvent(e);
    }

    std::map<TKey, std::function<void()>> events_;
};

}  // namespace Brem
