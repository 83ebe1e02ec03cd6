/*
 * Adds upward speed to the hero on each trigger-stay callback, up to a limit.
 */
#include "world/areas/UpwardWind.hpp"

#include <algorithm>

#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void UpwardWind::Describe(Engine::TypeBuilder<UpwardWind>& t) {
    t.Field("requirement", &UpwardWind::requirement)
        .Field("push", &UpwardWind::push)
        .Field("upwardTerminalVelocity", &UpwardWind::upwardTerminalVelocity);
}

void UpwardWind::OnTriggerStay2D(Engine::Collider2D& other) {
    Hero* hero = Hero::Instance();
    // Compares owning objects, so a collider on a child object of the hero is not pushed.
    if (!hero || &other.Owner() != &hero->Owner()) return;
    if (requirement && !requirement->CheckRequirement()) return;
    Stridekit::Character* character = hero->GetCharacter();
    if (!character) return;
    // With the defaults, -3 becomes -2.5, 4.8 becomes 5 rather than 5.3, and 9 drops to 5 at once.
    character->SetVelocityY(std::min(character->Velocity().y + push, upwardTerminalVelocity));
}

}  // namespace Brem
