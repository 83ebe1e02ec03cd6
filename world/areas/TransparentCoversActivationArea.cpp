/*
 * Switches the tilemap covers through the TilemapManager instance on entry and exit, doing nothing
 * when there is none.
 */
#include "world/areas/TransparentCoversActivationArea.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/hero/Hero.hpp"
#include "world/setpieces/TilemapManager.hpp"

namespace Brem {

void TransparentCoversActivationArea::OnTriggerEnterAction(Engine::Collider2D&) {
    if (TilemapManager* tiles = TilemapManager::Instance()) tiles->EnableCovers(true, false);
}

void TransparentCoversActivationArea::OnTriggerExitAction(Engine::Collider2D& collider) {
    // Entry accepts any collider but exit does not: something else leaving must not change the
    // covers while the hero is still inside.
    if (!collider.Owner().GetComponent<Hero>()) return;
    if (TilemapManager* tiles = TilemapManager::Instance()) tiles->EnableCovers(false, true);
}

}  // namespace Brem
