/*
 * Gates an action on an item count and can charge items for it. CheckCondition only reads and
 * Activated consumes; both reach the inventory through FindItemManager.
 */
#include "kit/conditions/MustHaveItemCondition.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "kit/items/ItemManager.hpp"

namespace Stridekit {

ItemManager* MustHaveItemCondition::FindItemManager(Character* character) {
    // A null character triggers no search, so whatever the handle still holds is returned.
    // Otherwise a dead handle, or caching turned off, causes a fresh lookup.
    if ((!itemManager.Get() || !cacheItemManager) && character)
        itemManager = character->Owner().GetComponentInChildren<ItemManager>();
    return itemManager.Get();
}

bool MustHaveItemCondition::CheckCondition(Character* character, const ConditionAsker&) {
    if (requiredItemType.empty()) {
        Engine::Console::Warning("MustHaveItemCondition has no item configured.");
        return false;
    }
    ItemManager* manager = FindItemManager(character);
    if (!manager) {
        Engine::Console::Warning("Conditions requires an item but the character has no item manager.");
        return false;
    }
    return manager->ItemCount(requiredItemType) >= requiredItemCount;
}

void MustHaveItemCondition::Activated(Character* character, const ConditionAsker&) {
    // The cost is separate from requiredItemCount: requiring 3 and consuming 1 asks for 3 but
    // takes 1 per activation.
    if (numberConsumed < 1 || requiredItemType.empty()) return;
    if (ItemManager* manager = FindItemManager(character)) manager->ConsumeItem(requiredItemType, numberConsumed);
}

}  // namespace Stridekit
