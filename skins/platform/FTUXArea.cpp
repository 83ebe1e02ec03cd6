/*
 * Triggers the step component found in Awake when a collider owned by a hero enters the area.
 */
#include "skins/platform/FTUXArea.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void FTUXArea::Awake() {
    TriggerArea::Awake();
    FTUX = Engine::Handle<Services::FTUXComponent>(GetComponent<Services::FTUXComponent>());
}

void FTUXArea::OnTriggerEnterAction(Engine::Collider2D& collider) {
    if (!collider.Owner().GetComponent<Hero>()) return;
    if (Services::FTUXComponent* step = FTUX.Get(); step && !step->Triggered()) step->TriggerEvent();
    // Reached even when the step is absent or was triggered before.
    SetEnabled(false);
}

}  // namespace Brem
