/*
 * Checks that an item is not active in one of the character's activation groups, and can activate
 * it after use. CheckCondition and Activated share FindGroup, so both work on the group it stores
 * in group.
 */
#include "kit/conditions/DeactivatedCondition.hpp"

#include <algorithm>
#include <vector>

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "kit/activation/ActivationGroup.hpp"

namespace Stridekit {

ActivationGroup* DeactivatedCondition::FindGroup(Character* character) {
    // The search runs when no group is held, or on each call with cacheActivationGroup off.
    // Without a character it is skipped and the held group, if there is one, is returned.
    if ((!group.Get() || !cacheActivationGroup) && character) {
        std::vector<ActivationGroup*> groups;
        character->Owner().GetComponentsInChildren<ActivationGroup>(groups);
        for (ActivationGroup* g : groups)
            if (std::find(g->items.begin(), g->items.end(), itemId) != g->items.end()) {
                group = g;
                break;
            }
    }
    return group.Get();
}

bool DeactivatedCondition::CheckCondition(Character* character, const ConditionAsker&) {
    ActivationGroup* g = FindGroup(character);
    // A missing group does not count as an inactive item: the condition refuses and logs a
    // warning.
    if (!g) {
        Engine::Console::Warning("Conditions requires an ActivationGroup but a matching group could not be found.");
        return false;
    }
    return !g->IsActive(itemId);
}

void DeactivatedCondition::Activated(Character* character, const ConditionAsker&) {
    if (!activateWhenActivated) return;
    if (ActivationGroup* g = FindGroup(character)) g->Activate(itemId);
}

}  // namespace Stridekit
