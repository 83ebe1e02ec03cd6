/*
 * Switches its canvas's raycaster on and off with the pointer's visibility; until the first event
 * the raycaster keeps the state it had.
 */
#include "menus/ui/RaycasterDisablerOnPointerHidden.hpp"

#include "engine/SceneObject.hpp"
#include "engine/ui/CanvasRaycaster.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

void RaycasterDisablerOnPointerHidden::Awake() {
    raycaster = Owner().GetComponent<Engine::CanvasRaycaster>();
    Engine::Handle<RaycasterDisablerOnPointerHidden> self(this);
    Events::Subscribe<E_PointerVisibilityChanged>(&Owner(), [self](const E_PointerVisibilityChanged& e) {
        // The component and the raycaster are tested separately, because either may be gone when
        // the event arrives.
        RaycasterDisablerOnPointerHidden* me = self.Get();
        if (Engine::CanvasRaycaster* r = me ? me->raycaster.Get() : nullptr) r->SetEnabled(e.visible);
    });
}

}  // namespace Brem
