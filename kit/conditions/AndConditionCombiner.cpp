/*
 * Asks the listed conditions in order and stops at the first refusal; null entries are skipped and
 * do not refuse.
 */
#include "kit/conditions/AndConditionCombiner.hpp"

namespace Stridekit {

bool AndConditionCombiner::CheckCondition(Character* character, const ConditionAsker& other) {
    for (const auto& h : conditions)
        if (AdditionalCondition* c = h.Get(); c && !c->CheckCondition(character, other)) return false;
    return true;
}

}  // namespace Stridekit
