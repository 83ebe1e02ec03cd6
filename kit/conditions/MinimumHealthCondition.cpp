/*
 * Gates an action on the character's health and can charge health for it. CheckCondition only
 * reads and Activated subtracts; both get the component through FindHealth, which keeps it in
 * `characterHealth`.
 */
#include "kit/conditions/MinimumHealthCondition.hpp"

#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

CharacterHealth* MinimumHealthCondition::FindHealth(Character* character) {
    // With caching on, a live handle is reused whichever character asks; with it off, each call
    // with a character searches again.
    if ((!characterHealth.Get() || !cacheCharacterHealth) && character)
        characterHealth = character->Owner().GetComponentInChildren<CharacterHealth>();
    return characterHealth.Get();
}

bool MinimumHealthCondition::CheckCondition(Character* character, const ConditionAsker&) {
    CharacterHealth* health = FindHealth(character);
    if (!health) {
        Engine::Console::Warning("Conditions requires health but the character has no character health.");
        return false;
    }
    return health->CurrentHealth() >= requiredHealth;
}

void MinimumHealthCondition::Activated(Character* character, const ConditionAsker&) {
    if (numberConsumed < 1) return;
    CharacterHealth* health = FindHealth(character);
    if (!health) return;
    // Health 5 with a cost of 3 leaves 2; with a cost of 5 the comparison fails and Kill runs
    // instead of setting 0.
    if (health->CurrentHealth() > numberConsumed) health->SetCurrentHealth(health->CurrentHealth() - numberConsumed);
    else health->Kill();
}

}  // namespace Stridekit
