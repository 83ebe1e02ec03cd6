/*
 * Runs a small state machine over trigger entry and exit: armed, stopped with a remembered
 * collider, then disarmed until a further exit.
 */
#include "world/areas/StopPlayerTrigger.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void StopPlayerTrigger::OnTriggerEnterAction(Engine::Collider2D& collider) {
    Hero* hero = collider.Owner().GetComponent<Hero>();
    if (!hero || !armed_ || stopped_.Get()) return;
    // Remembered before the collider is switched off, because the exit this causes is recognised
    // by comparing against it.
    stopped_ = Engine::Handle<Engine::Collider2D>(&collider);
    hero->SetInputState(HeroInputState::Disabled);
    collider.SetEnabled(false);
}

void StopPlayerTrigger::OnTriggerExitAction(Engine::Collider2D& collider) {
    Hero* hero = collider.Owner().GetComponent<Hero>();
    if (!hero) return;
    if (stopped_.Get() != &collider) {
        // The hero leaving after it got its control back: the next entry stops it again.
        armed_ = true;
        return;
    }
    stopped_ = {};
    // Disarmed before the collider comes back on, so the entry that this can cause inside the area
    // is refused.
    armed_ = false;
    hero->SetInputState(HeroInputState::Enabled);
    collider.SetEnabled(true);
}

}  // namespace Brem
