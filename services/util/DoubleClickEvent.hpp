#pragma once
#include <functional>

#include "engine/Component.hpp"
#include "engine/ui/UIEvent.hpp"
#include "engine/ui/UIEventData.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// Turns two quick presses on a user-interface element into one event: a second press less
/// than `clickdelay` seconds of scaled game time after the first raises onDoubleClick. The
/// presses are the pointer presses the event system sends to the element's object (or to an
/// element inside it that takes no presses of its own).
class DoubleClickEvent : public Engine::Component, public Engine::IPointerDownHandler {
public:
    /// Bound in scene files as well as in code.
    Engine::UIEvent<> onDoubleClick;
    /// Presses counted and the scaled game time of the first.
    float clicked = 0;
    float clicktime = 0;
    float clickdelay = 0.5f;

    int AddOnDoubleClick(std::function<void()> listener) { return onDoubleClick.AddListener(std::move(listener)); }
    bool RemoveOnDoubleClick(int listener) { return onDoubleClick.RemoveListener(listener); }

    /// A pointer press on the element.
    void OnPointerDown(Engine::PointerEventData& e) override;
    /// The same press, without its pointer data.
    void OnPointerDown();

    static void Describe(Engine::TypeBuilder<DoubleClickEvent>& t);
};

/// Registers the component with the type registry (once).
void RegisterDoubleClickTypes();

}  // namespace Brem
