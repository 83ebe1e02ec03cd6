/*
 * Lets the hero start a cinematic on demand. Entering the trigger offers this object as his
 * interactable, leaving withdraws the offer, and interacting plays the CinematicManager.
 */
#include "presentation/cinematics/InteractableCinematic.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void InteractableCinematic::Describe(Engine::TypeBuilder<InteractableCinematic>& t) {
    t.Field("cinematic", &InteractableCinematic::cinematic);
}

void InteractableCinematic::Awake() {
    if (!cinematic) cinematic = GetComponent<CinematicManager>();
}

void InteractableCinematic::OnTriggerEnterAction(Engine::Collider2D& collider) {
    if (Hero* hero = collider.Owner().GetComponent<Hero>()) hero->SetInteractable(this);
}

void InteractableCinematic::OnTriggerExitAction(Engine::Collider2D& collider) {
    Hero* hero = collider.Owner().GetComponent<Hero>();
    // Another area may have become the hero's interactable meanwhile, so only this object's own
    // offer is withdrawn.
    if (hero && hero->Interactable() == this) hero->SetInteractable(nullptr);
}

void InteractableCinematic::Interact() {
    // The offer is cleared and the area shut before Play, so a repeated press finds nothing here.
    if (Hero* hero = Hero::Instance()) hero->SetInteractable(nullptr);
    SetEnabled(false);
    if (Engine::Collider2D* own = Trigger()) own->SetEnabled(false);
    if (CinematicManager* c = cinematic.Get()) c->Play();
}

}  // namespace Brem
