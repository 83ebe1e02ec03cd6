/*
 * Waits out the delay in a coroutine, then gives the listed objects, and after them the listed
 * components, the same state.
 */
#include "kit/effects/FX_DisableAfterDelay.hpp"

#include "engine/SceneObject.hpp"

namespace Stridekit::Extras {

void FX_DisableAfterDelay::DoEffect() { StartRoutine(EffectCoroutine()); }

Engine::Routine FX_DisableAfterDelay::EffectCoroutine() {
    co_await Engine::WaitSeconds{delay};
    // Copied: switching an object can change this component's lists.
    const auto switchedObjects = objects;
    const auto switchedComponents = components;
    for (const auto& h : switchedObjects)
        if (Engine::SceneObject* o = h.Get()) o->SetActive(!disable);
    // Each handle is resolved only when its turn comes, so one emptied by an earlier switch is
    // skipped.
    for (const auto& h : switchedComponents)
        if (Engine::Component* c = h.Get()) c->SetEnabled(!disable);
}

}  // namespace Stridekit::Extras
