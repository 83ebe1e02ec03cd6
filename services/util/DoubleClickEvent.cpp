#include "services/util/DoubleClickEvent.hpp"

#include "engine/Time.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void DoubleClickEvent::OnPointerDown() {
    const float now = static_cast<float>(Engine::Time::TimeSinceStart());
    clicked_ += 1;
    if (clicked_ == 1) clicktime_ = now;
    if (clicked_ > 1 && (now - clicktime_) < clickdelay) {
        clicked_ = 0;
        clicktime_ = 0;
        onDoubleClick.Invoke();
        return;
    }
    if (clicked_ > 2 || (now - clicktime_) > 1) clicked_ = 0;
}

void RegisterDoubleClickTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::TypeRegistry::Component<DoubleClickEvent>("DoubleClickEvent");
}

void DoubleClickEvent::Describe(Engine::TypeBuilder<DoubleClickEvent>& t) {
    t.Field("clickdelay", &DoubleClickEvent::clickdelay);
}

}  // namespace Brem
