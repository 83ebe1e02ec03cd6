/*
 * Applies one push to the body on the same object each time the effect is started.
 */
#include "kit/effects/FX_ImpartForce2D.hpp"

#include "character/core/IMob.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Stridekit::Extras {

void FX_ImpartForce2D::DoEffect() {
    Engine::Rigidbody2D* body = GetComponent<Engine::Rigidbody2D>();
    if (!body) {
        Engine::Console::Warning("FX_ImpartForce2D needs a Rigidbody2D on the same object");
        return;
    }
    // Scaled as a copy, so that the turn does not build up in force over repeated effects. With a
    // direction of -1, (3, 5) is applied as (-3, 5).
    Engine::Vec2 applied = force;
    if (relativeToMobDirection)
        if (IMob* mob = GetComponentInParent<IMob>()) applied.x *= static_cast<float>(mob->LastFacedDirection());
    body->AddForce(applied, forceMode);
}

}  // namespace Stridekit::Extras
