#include "presentation/narration/OptionNarrationArea.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "presentation/narration/GameplayLinks.hpp"
#include "presentation/narration/NarrationOptionLauncher.hpp"

namespace Brem {

void OptionNarrationArea::OnTriggerEnterAction(Engine::Collider2D& collider) {
    // The hero's other colliders may enter in the same step, after the object went off.
    if (!Owner().ActiveSelf() || !GameplayLinks::IsHero(collider.Owner())) return;
    if (NarrationOptionLauncher* launcher = GetComponent<NarrationOptionLauncher>()) launcher->TriggerOptions();
    Owner().SetActive(false);
}

}  // namespace Brem
