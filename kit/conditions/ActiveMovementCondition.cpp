/*
 * Compares the character's active movement with a required one by concrete class, not by instance.
 * The required movement is resolved on the first check and kept in actualRequiredMovement.
 */
#include "kit/conditions/ActiveMovementCondition.hpp"

#include <typeinfo>

#include "character/core/Character.hpp"
#include "character/core/Movement.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

bool ActiveMovementCondition::CheckCondition(Character* character, const ConditionAsker&) {
    // resolved_ is set even when nothing is assigned, so the warning is logged once and not at
    // each check. A requiredMovement changed later is not picked up.
    if (!resolved_ && !actualRequiredMovement.Get()) {
        resolved_ = true;
        Movement* required = requiredMovement.Get();
        if (!required) Engine::Console::Warning("No movement has been assigned to ActiveMovementCondition");
        else actualRequiredMovement = required->Implementation() ? required->Implementation() : required;
    }
    // With no character or no active movement the condition fails.
    Movement* active = character ? character->ActiveMovement() : nullptr;
    Movement* wanted = actualRequiredMovement.Get();
    // Movements are told apart by their concrete class.
    return active && wanted && typeid(*active) == typeid(*wanted);
}

bool ActiveMovementCondition::CheckInverseCondition(Character* character, const ConditionAsker& other) {
    return AdditionalCondition::CheckInverseCondition(character, other);
}

}  // namespace Stridekit
