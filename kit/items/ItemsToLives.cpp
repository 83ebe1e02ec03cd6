/*
 * Turns collected items of one type into extra lives. Init finds the inventory and the health
 * component from the character's object and subscribes to the inventory's ItemCollected only when
 * both exist. Each such event then runs HandleItemCollected, which checks the held count and does
 * the exchange, until OnDestroy removes the subscription.
 */
#include "kit/items/ItemsToLives.hpp"

#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "kit/items/ItemManager.hpp"

namespace Stridekit {

void ItemsToLives::Init() {
    Character* character = GetComponentInParent<Character>();
    if (!character) {
        Engine::Console::Warning("ItemToLives should be a child of a Object with a character attached.");
        return;
    }
    if (itemType.empty()) {
        Engine::Console::Warning("No item type specified, ItemToLives wont work.");
        return;
    }
    itemManager = character->Owner().GetComponentInChildren<ItemManager>();
    characterHealth = character->Owner().GetComponentInChildren<CharacterHealth>();
    if (!itemManager.Get())
        Engine::Console::Warning("Character does not have an ItemManager, ItemToLives will not work");
    if (!characterHealth.Get())
        Engine::Console::Warning("Character does not have a CharacterHealth, ItemToLives will not work");
    if (ItemManager* manager = itemManager.Get(); manager && characterHealth.Get()) {
        // The lambda holds a handle, not a raw this, and looks the component up again on each
        // event.
        const Engine::Handle<ItemsToLives> self(this);
        collectedId_ = manager->ItemCollected.Add([self](Engine::Component& sender, const ItemEventArgs& args) {
            if (ItemsToLives* me = self.Get()) me->HandleItemCollected(sender, args);
        });
    }
}

void ItemsToLives::OnDestroy() {
    // An id of 0 means Init stopped before subscribing, so there is nothing to remove.
    if (ItemManager* manager = itemManager.Get(); manager && collectedId_ != 0)
        manager->ItemCollected.Remove(collectedId_);
    collectedId_ = 0;
}

void ItemsToLives::HandleItemCollected(Engine::Component&, const ItemEventArgs& args) {
    if (args.Type != itemType) return;
    ItemManager* manager = itemManager.Get();
    CharacterHealth* health = characterHealth.Get();
    if (!manager || !health) return;
    // Compares the whole held count, not the amount just taken. With a threshold of 100 and 250
    // held, one life is added and 150 stay until the next collection event.
    if (manager->ItemCount(itemType) >= threshold) {
        manager->ConsumeItem(itemType, threshold);
        health->SetCurrentLives(health->CurrentLives() + 1);
    }
}

}  // namespace Stridekit
