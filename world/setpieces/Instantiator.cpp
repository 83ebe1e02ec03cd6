/*
 * Fills its own transform with new objects from a list of templates. The active flag is applied to
 * each object after its creation, and a creation that yields nothing is passed over.
 */
#include "world/setpieces/Instantiator.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/ObjectTemplate.hpp"

namespace Brem {

void Instantiator::Describe(Engine::TypeBuilder<Instantiator>& t) {
    t.Field("templates", &Instantiator::templates).Field("activateOnInstantiation", &Instantiator::activateOnInstantiation);
}

void Instantiator::InstantiatePrefabs() {
    for (const auto& tmpl : templates) {
        if (!tmpl) continue;
        if (Engine::SceneObject* made = Engine::Templates::Instantiate(*tmpl, &GetTransform()))
            made->SetActive(activateOnInstantiation);
    }
}

}  // namespace Brem
