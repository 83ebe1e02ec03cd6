/*
 * Decides what lava does to the hero: a rescue through UseFireTrinket with either of two items,
 * otherwise a delayed ending.
 */
#include "world/areas/LavaArea.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void LavaArea::Describe(Engine::TypeBuilder<LavaArea>& t) { t.Field("trinketRespawn", &LavaArea::trinketRespawn); }

void LavaArea::OnTriggerEnterAction(Engine::Collider2D& collider) {
    Hero* hero = collider.Owner().GetComponent<Hero>();
    if (!hero) return;
    if (hero->HasItem(ItemTypes::LavaTrinket) || hero->HasItem(ItemTypes::Princess)) {
        Engine::SceneObject* respawn = trinketRespawn.Get();
        // Without a respawn object the area's own position is the destination.
        hero->UseFireTrinket(respawn ? respawn->GetTransform().Position() : GetTransform().Position());
        return;
    }
    // Blocked before the ending is requested, so the player cannot steer during its delay.
    hero->SetInputState(HeroInputState::Blocked);
    GameplayDirector::LoadEnding(EndingTypes::FallIntoLava, EndingDelay);
}

}  // namespace Brem
