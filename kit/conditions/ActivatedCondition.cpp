/*
 * Checks whether an item is active in one of the character's activation groups, and can deactivate
 * it after use. CheckCondition and Activated both get the group from FindGroup, which stores what
 * it finds in group.
 */
#include "kit/conditions/ActivatedCondition.hpp"

#include <algorithm>
#include <vector>

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "kit/activation/ActivationGroup.hpp"

namespace Stridekit {

ActivationGroup* ActivatedCondition::FindGroup(Character* character) {
    // With cacheActivationGroup off, each call with a character searches again, and a match
    // replaces even an assigned group. If no group lists the item, the stored one stays and is
    // returned.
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

bool ActivatedCondition::CheckCondition(Character* character, const ConditionAsker&) {
    ActivationGroup* g = FindGroup(character);
    // A missing group refuses the action, with a warning on each such check.
    if (!g) {
        Engine::Console::Warning("Conditions requires an ActivationGroup but a matching group could not be found.");
        return false;
    }
    return g->IsActive(itemId);
}

void ActivatedCondition::Activated(Character* character, const ConditionAsker&) {
    if (!deactivateWhenActivated) return;
    if (ActivationGroup* g = FindGroup(character)) g->Deactivate(itemId);
}

}  // namespace Stridekit
