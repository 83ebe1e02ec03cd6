/*
 * Defines what several kinds of pickup do when a character collects them. Each DoCollect applies
 * its own effect first, through a component found from the character's object or through the time
 * manager, and then finishes the pickup with an event or the base class's collection.
 */
#include "kit/items/StackableItem.hpp"

#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "kit/items/ItemManager.hpp"
#include "kit/level/TimeManagerWithTimer.hpp"
#include "kit/powerups/PowerUpManager.hpp"

namespace Stridekit {

void StackableItem::Init() {
    Item::Init();
    if (itemClass != ItemClass::STACKABLE) {
        Engine::Console::Warning("StackableItems should have the item class STACKABLE, updating");
        itemClass = ItemClass::STACKABLE;
    }
}

void StackableItem::DoCollect(Character* character) {
    if (character)
        if (auto* manager = character->Owner().GetComponentInChildren<ItemManager>()) manager->CollectItem(*this);
    // A listener decides what becomes of the object; only without one is it deactivated here. This
    // also happens when the character has no inventory.
    if (CollectItem.HasHandlers()) OnCollectItem(itemClass, type, amount, character);
    else Owner().SetActive(false);
}

void ItemHealth::Init() {
    Item::Init();
    itemClass = ItemClass::SINGLE;
}

void ItemHealth::DoCollect(Character* character) {
    CharacterHealth* health = character ? character->Owner().GetComponentInChildren<CharacterHealth>() : nullptr;
    if (health) health->Heal(amount);
    else Engine::Console::Warning("Tried to add health but the character doesn't have a CharacterHealth");
    // Raises the event without calling Item::DoCollect, which is what keeps health out of the
    // inventory.
    DoEventForCollect(character);
}

void TimeBoost::Init() {
    Item::Init();
    // The cast also gives null when there is no time manager at all, so both cases are reported.
    if (!dynamic_cast<TimeManagerWithTimer*>(TimeManager::Instance()))
        Engine::Console::Error("TimeBoost will not work as the TimeManager is not a TimeManagerWithTimer");
}

void TimeBoost::DoCollect(Character* character) {
    if (auto* timer = dynamic_cast<TimeManagerWithTimer*>(TimeManager::Instance())) timer->AddTime(amount);
    Item::DoCollect(character);
}

void PowerUp::DoCollect(Character* character) {
    // The manager sits on the character or under it, as the manager itself expects.
    if (character)
        if (auto* manager = character->Owner().GetComponentInChildren<PowerUpManager>()) manager->Collect(type);
    // Runs even when no PowerUpManager was found, so the item is still collected.
    Item::DoCollect(character);
}

}  // namespace Stridekit
