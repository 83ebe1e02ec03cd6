/*
 * Passes as soon as one listed condition agrees; the ones after it are then not evaluated.
 */
#include "kit/conditions/OrConditionCombiner.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

void OrConditionCombiner::Start() {
    // This only warns: a condition on the same object stays in the list and is still evaluated
    // below.
    for (const auto& h : conditions)
        if (AdditionalCondition* c = h.Get(); c && &c->Owner() == &Owner())
            Engine::Console::Warning(
                "The additional conditions in an OrConditionCombiner must be on a different game object to the "
                "OrConditionCombiner or else they will be picked up by the base object");
}

bool OrConditionCombiner::CheckCondition(Character* character, const ConditionAsker& other) {
    // Dead handles are skipped, so a list with nothing live in it gives false.
    for (const auto& h : conditions)
        if (AdditionalCondition* c = h.Get(); c && c->CheckCondition(character, other)) return true;
    return false;
}

}  // namespace Stridekit
