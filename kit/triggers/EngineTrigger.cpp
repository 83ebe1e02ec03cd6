/*
 * Turns the engine's collider callbacks into EnterTrigger and LeaveTrigger calls, with a null
 * character when the collider belongs to none.
 */
#include "kit/triggers/EngineTrigger.hpp"

#include "character/core/Character.hpp"
#include "character/core/CharacterCompanions.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

Character* EngineTrigger::CharacterOf(Engine::Collider2D& collider) {
    // A reference that yields no character falls through to the search from the collider's own
    // object.
    if (auto* reference = collider.Owner().GetComponent<CharacterReference>())
        if (Character* c = reference->GetCharacter()) return c;
    return collider.Owner().GetComponentInParent<Character>();
}

void EngineTrigger::OnTriggerEnter2D(Engine::Collider2D& other) { EnterTrigger(CharacterOf(other)); }

void EngineTrigger::OnTriggerExit2D(Engine::Collider2D& other) { LeaveTrigger(CharacterOf(other)); }

}  // namespace Stridekit
