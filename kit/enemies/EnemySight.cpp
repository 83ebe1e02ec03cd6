/*
 * Resolves a seen collider to a character, looking for a reference on its object before a
 * Character component.
 */
#include "kit/enemies/EnemySight.hpp"

#include "character/core/Character.hpp"
#include "character/core/CharacterCompanions.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

Character* CharacterOf(const Engine::Collider2D* collider) {
    if (!collider) return nullptr;
    const Engine::SceneObject& object = collider->Owner();
    // A reference settles the answer even when it returns null; the object's own Character is not
    // tried then.
    if (const auto* reference = object.GetComponent<ICharacterReference>()) return reference->GetCharacter();
    return object.GetComponent<Character>();
}

bool CarriesCharacter(const Engine::Collider2D* collider) {
    if (!collider) return false;
    const Engine::SceneObject& object = collider->Owner();
    return object.GetComponent<ICharacterReference>() || object.GetComponent<Character>();
}

}  // namespace Stridekit
