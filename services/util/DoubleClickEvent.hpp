#pragma once
#include "engine/Component.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// Turns two quick presses on an element into one event: a second press less than `clickdelay`
/// seconds of scaled game time after the first raises onDoubleClick.
class DoubleClickEvent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DoubleClickEvent>& t);

    float clickdelay = 0.5f;

    EventToken AddOnDoubleClick(std::function<void()> listener) { return onDoubleClick.Add(std::move(listener)); }
    bool RemoveOnDoubleClick(EventToken token) { return onDoubleClick.Remove(token); }

    /// A pointer press on the element.
    void OnPointerDown();

    float Clicked() const { return clicked_; }

private:
    MulticastEvent<> onDoubleClick;
    float clicked_ = 0;
    float clicktime_ = 0;
};

/// Registers the component with the type registry (once).
void RegisterDoubleClickTypes();

}  // namespace Brem
