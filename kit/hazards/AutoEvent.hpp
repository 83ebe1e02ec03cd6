#pragma once
#include "character/common/HandlerList.hpp"
#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Raises a plain event when its object starts, each time it is enabled (a frame later, so that
/// everything enabled with it is ready) or when it is destroyed, for responders to act on.
class AutoEvent : public Engine::Component {
public:
    bool raiseOnStart = false;
    bool raiseOnEnable = false;
    bool raiseOnDestroy = false;

    /// Sender the component, an empty record.
    HandlerList<EventArgs> GenericEvent;

    /// Raises GenericEvent when it has listeners.
    void RaiseEvent();

    static void Describe(Engine::TypeBuilder<AutoEvent>& t) {
        t.Field("raiseOnStart", &AutoEvent::raiseOnStart)
            .Field("raiseOnEnable", &AutoEvent::raiseOnEnable)
            .Field("raiseOnDestroy", &AutoEvent::raiseOnDestroy);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine RaiseAfterAFrame();

    EventArgs args_;
};

}  // namespace Stridekit
