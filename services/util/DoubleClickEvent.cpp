/*
 * Counts presses and measures each later one against the first, raising onDoubleClick when the gap
 * is short enough. With a delay of 0.5, presses at 10.0 and 10.3 fire.
 */
#include "services/util/DoubleClickEvent.hpp"

#include "engine/Time.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void DoubleClickEvent::OnPointerDown(Engine::PointerEventData&) { OnPointerDown(); }

void DoubleClickEvent::OnPointerDown() {
    const float now = static_cast<float>(Engine::Time::TimeSinceStart());
    clicked += 1;
    if (clicked == 1) clicktime = now;
    if (clicked > 1 && (now - clicktime) < clickdelay) {
        clicked = 0;
        clicktime = 0;
        onDoubleClick.Invoke();
        return;
    }
    // Presses at 10.0 and 10.7 neither fire nor clear the count; a third at 10.9 clears it without
    // firing.
    if (clicked > 2 || (now - clicktime) > 1) clicked = 0;
}

void DoubleClickEvent::Describe(Engine::TypeBuilder<DoubleClickEvent>& t) {
    t.Field("onDoubleClick", &DoubleClickEvent::onDoubleClick).Field("clickdelay", &DoubleClickEvent::clickdelay);
}

void RegisterDoubleClickTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::TypeRegistry::Component<DoubleClickEvent>("DoubleClickEvent");
}

}  // namespace Brem
