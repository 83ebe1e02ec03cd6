/*
 * Ties a movement to its character and lets the AdditionalCondition components on the same object
 * veto it. Init stores the character and gathers the conditions; later checks and activation
 * notices walk that stored list.
 */
#include "character/movements/Movement.hpp"

#include "character/core/Character.hpp"
#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

float Movement::CurrentGravity() const { return character ? character->DefaultGravity() : -9.8f; }

Movement* Movement::Init(Character& c) {
    AssignReferences(c);
    return this;
}

// Conditions added to the object afterwards go unseen until this runs again.
void Movement::AssignReferences(Character& c) {
    character = &c;
    std::vector<AdditionalCondition*> found;
    Owner().GetComponents<AdditionalCondition>(found);
    conditions.assign(found.begin(), found.end());
    conditionsGathered = true;
}

// The first refusing condition ends the loop; empty handles are skipped, and before any gathering
// the answer is true.
bool Movement::CheckAdditionalConditions() {
    if (!conditionsGathered) return true;
    for (const auto& handle : conditions) {
        AdditionalCondition* condition = handle.Get();
        if (condition && !condition->CheckCondition(character, ConditionAsker{static_cast<Engine::Component*>(this)}))
            return false;
    }
    return true;
}

void Movement::ConditionsActivated() {
    for (const auto& handle : conditions)
        if (AdditionalCondition* condition = handle.Get())
            condition->Activated(character, ConditionAsker{static_cast<Engine::Component*>(this)});
}

}  // namespace Stridekit
