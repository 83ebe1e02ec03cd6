/*
 * Refuses while the active movement's concrete class matches a blocked one. The first check
 * resolves blockedMovements into actualBlockedMovements, and later checks read only that second
 * list.
 */
#include "kit/conditions/ActiveMovementNotInListCondition.hpp"

#include <typeinfo>

#include "character/core/Character.hpp"
#include "character/core/Movement.hpp"

namespace Stridekit {

bool ActiveMovementNotInListCondition::CheckCondition(Character* character, const ConditionAsker&) {
    if (!resolved_) {
        resolved_ = true;
        actualBlockedMovements.clear();
        for (const auto& h : blockedMovements) {
            Movement* m = h.Get();
            // A movement without an Implementation stands for itself. An empty entry stays as a
            // null handle, which the loop below skips.
            actualBlockedMovements.emplace_back(m && m->Implementation() ? m->Implementation() : m);
        }
    }
    Movement* active = character ? character->ActiveMovement() : nullptr;
    // Nothing active means nothing is blocked, so a null character passes too.
    if (!active) return true;
    for (const auto& h : actualBlockedMovements)
        if (Movement* blocked = h.Get(); blocked && typeid(*blocked) == typeid(*active)) return false;
    return true;
}

bool ActiveMovementNotInListCondition::CheckInverseCondition(Character* character, const ConditionAsker& other) {
    return AdditionalCondition::CheckInverseCondition(character, other);
}

}  // namespace Stridekit
