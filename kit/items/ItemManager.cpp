/*
 * Manages a character's inventory: counts live in itemData, while the collectibleItems rows supply
 * starting counts and maximums. The record is filled from save data by ApplySaveData or, failing
 * that, from the rows in Init. Collecting runs through CollectItem to DoCollectStackable or
 * DoCollect, which change the record before OnItemCollected saves and raises the event.
 * ConsumeItem likewise changes the record before its events, so handlers that read counts see the
 * new state.
 */
#include "kit/items/ItemManager.hpp"

#include <algorithm>
#include <memory>

#include "character/core/Character.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "kit/items/Item.hpp"
#include "kit/items/StackableItem.hpp"

namespace Stridekit {

void ItemManager::Awake() {
    if (!character.Get()) character = GetComponentInParent<Character>();
}

Character* ItemManager::GetCharacter() { return character.Get(); }

// Finds a key that separates this character's saved inventory from others. A loader's non-empty id
// comes first, then the object's name if another enabled ItemManager serves a different character,
// and otherwise the key is empty.
std::string ItemManager::CharacterKey() {
    Character* c = character.Get();
    if (!c) return {};
    if (CharacterLoader* loader = CharacterLoader::GetCharacterLoaderForCharacter(c)) {
        if (auto* multi = dynamic_cast<MultiCharacterLoader*>(loader)) {
            // A multi-character loader holds one id per character, so the entry for this very
            // character is needed. An empty id is passed over and the search goes on to the name
            // rule below.
            for (const IdToCharacter& entry : multi->characters)
                if (entry.character.Get() == c && !entry.id.empty()) return entry.id;
        } else if (!loader->characterId.empty()) {
            return loader->characterId;
        }
    }
    // Without an identifier, several characters' inventories in one scene are told apart by
    // their characters' names, so that none writes over another's.
    for (ItemManager* other : GetWorld().Enabled<ItemManager>())
        if (other != this && other->character.Get() && other->character.Get() != c) return c->Owner().Name();
    return {};
}

std::string ItemManager::Identifier() {
    const std::string key = CharacterKey();
    // A key of "p1" gives the base identifier followed by "_p1"; an empty key gives the base
    // identifier alone.
    return key.empty() ? std::string(UniqueDataIdentifier) : std::string(UniqueDataIdentifier) + "_" + key;
}

ItemData ItemManager::FreshData() const {
    ItemData data;
    // Rows with a starting count of 0 are added too, so their types are already known to the
    // record before anything is collected.
    for (const StackableItemData& row : collectibleItems) data.AddStackable(row.type, row.startingCount);
    return data;
}

void ItemManager::ApplySaveData(const std::any& data) {
    // The pointer form of any_cast yields null for an empty value or another type instead of
    // throwing, which leads to the error branch.
    if (const auto* record = std::any_cast<ItemData>(&data)) {
        itemData = *record;
        // Set before OnLoaded, and read by Init to tell that the record is already filled.
        loaded = true;
        OnLoaded();
    } else {
        Engine::Console::Error(std::string("Tried to apply unepxected data: ") +
                               (data.has_value() ? data.type().name() : "null"));
    }
}

void ItemManager::ResetSaveData() { itemData = FreshData(); }

void ItemManager::Init() {
    Persistable::Init();
    // Tested after the base Init: if save data has been applied by then, the starting counts must
    // not replace it.
    if (loaded) return;
    itemData = FreshData();
    if (!character.Get()) character = GetComponentInParent<Character>();
    if (!character.Get())
        Engine::Console::Error("An ItemManager must be on the same Object, or a child of, a Character");
    loaded = true;
    OnLoaded();
}

void ItemManager::OnItemCollected(ItemClass itemClass, const std::string& type, int32_t amount, Character* c) {
    // Saving comes before the event, so the save is requested before any handler runs.
    if (saveOnChange) Save(*this);
    if (ItemCollected.HasHandlers()) ItemCollected.Raise(*this, ItemEventArgs(itemClass, type, amount, c));
}

void ItemManager::OnItemConsumed(ItemClass itemClass, const std::string& type, int32_t amount, Character* c) {
    if (ItemConsumed.HasHandlers()) ItemConsumed.Raise(*this, ItemEventArgs(itemClass, type, amount, c));
}

void ItemManager::OnItemDepleted(ItemClass itemClass, const std::string& type, Character* c) {
    if (ItemDepleted.HasHandlers()) ItemDepleted.Raise(*this, ItemEventArgs(itemClass, type, 0, c));
}

void ItemManager::OnItemMaxUpdated(ItemClass itemClass, const std::string& type, int32_t amount, Character* c) {
    if (ItemMaxUpdated.HasHandlers()) ItemMaxUpdated.Raise(*this, ItemEventArgs(itemClass, type, amount, c));
}

StackableItemData* ItemManager::Row(const std::string& itemType) {
    for (StackableItemData& row : collectibleItems)
        if (row.type == itemType) return &row;
    return nullptr;
}

// The amount comes from a StackableItem; a plain Item marked STACKABLE counts as 1.
int32_t ItemManager::CollectItem(const Item& item) {
    if (item.itemClass == ItemClass::STACKABLE) {
        const auto* stackable = dynamic_cast<const StackableItem*>(&item);
        return DoCollectStackable(ItemClass::STACKABLE, item.type, stackable ? stackable->amount : 1);
    }
    return DoCollect(item.itemClass, item.type, 1);
}

int32_t ItemManager::CollectItem(ItemClass itemClass, const std::string& itemType, int32_t amount) {
    // A caller that gives no class still gets stacking when the type has a row in
    // collectibleItems.
    if (itemClass == ItemClass::NONE && Row(itemType)) itemClass = ItemClass::STACKABLE;
    if (itemClass == ItemClass::STACKABLE) return DoCollectStackable(itemClass, itemType, amount);
    return DoCollect(itemClass, itemType, amount);
}

// Adds to a stack up to its maximum and returns how many were really taken. With 8 held and a
// maximum of 10, collecting 5 stores 10 and returns 2. If the maximum was lowered to 5 while 8 are
// held, collecting 1 stores 8 and returns 0.
int32_t ItemManager::DoCollectStackable(ItemClass itemClass, const std::string& itemType, int32_t amount) {
    if (itemClass != ItemClass::STACKABLE && amount != 1) {
        Engine::Console::Warning("Tried to collect more than 1 of a non stackable item");
        amount = 1;
    }
    const int32_t max = ItemMax(itemType);
    const bool held = itemData.TypeForKey(itemType) == ItemClass::STACKABLE;
    const int32_t current = held ? itemData.At(itemType) : 0;
    int32_t taken = amount;
    int32_t count = current + amount;
    if (count > max) {
        // A stack above a lowered maximum keeps what it holds: collecting never takes away.
        count = std::max(max, current);
        taken = count - current;
    }
    // Set throws for a type that is not held, so the first collection has to append the type
    // instead.
    if (held) itemData.Set(itemType, count);
    else itemData.AddStackable(itemType, count);
    OnItemCollected(itemClass, itemType, taken, character.Get());
    return taken;
}

// A single item is held at most once: collecting a held key returns 0 and raises nothing. An item
// of class NONE is not stored, but is still reported as collected. The amount parameter is
// ignored.
int32_t ItemManager::DoCollect(ItemClass itemClass, const std::string& itemType, int32_t) {
    if (itemClass != ItemClass::NONE) {
        if (itemData.ContainsKey(itemType)) return 0;
        itemData.AddNonStackable(itemType);
    }
    OnItemCollected(itemClass, itemType, 1, character.Get());
    return 1;
}

// Replaces the count instead of adding to it, and returns the value stored after the cap: 12 with
// a maximum of 10 stores and returns 10.
int32_t ItemManager::SetItemCount(const std::string& itemType, int32_t amount) {
    const int32_t capped = std::min(amount, ItemMax(itemType));
    if (itemData.TypeForKey(itemType) == ItemClass::STACKABLE) itemData.Set(itemType, capped);
    else itemData.AddStackable(itemType, capped);
    return capped;
}

int ItemManager::ItemCount(const std::string& itemType) {
    // ContainsKey has to come first, because At throws for a key that is not held.
    return itemData.ContainsKey(itemType) ? itemData.At(itemType) : 0;
}

int ItemManager::ItemMax(const std::string& itemType) {
    const StackableItemData* row = Row(itemType);
    // A type without a row has a maximum of 1, so collecting it as a stackable stops at one.
    return row ? row->max : 1;
}

int32_t ItemManager::IncreaseItemMax(const std::string& itemType, int32_t amount) {
    StackableItemData* row = Row(itemType);
    // The same default as ItemMax gives; no row is created and no event raised.
    if (!row) return 1;
    row->max += amount;
    const int32_t max = row->max;
    OnItemMaxUpdated(ItemClass::STACKABLE, itemType, max, character.Get());
    return max;
}

void ItemManager::SetItemMax(const std::string& itemType, int32_t amount) {
    StackableItemData* row = Row(itemType);
    if (!row) return;
    // Only the row changes. A stack already above the new maximum keeps its count.
    row->max = amount;
    OnItemMaxUpdated(ItemClass::STACKABLE, itemType, amount, character.Get());
}

int ItemManager::ConsumeItem(const std::string& itemType, int amount) {
    if (!itemData.ContainsKey(itemType)) return 0;
    const int32_t consumed = itemData.Consume(itemType, amount);
    const ItemClass after = itemData.TypeForKey(itemType);
    OnItemConsumed(after, itemType, consumed, character.Get());
    // The count is read again after the consumed event, so a handler that refills the item there
    // prevents the depleted event.
    if (ItemCount(itemType) == 0) OnItemDepleted(after, itemType, character.Get());
    return consumed;
}

// Lists single items first, each with count 1, then the stackables, including those whose count is
// 0.
std::vector<ItemAndCount> ItemManager::GetItems() {
    std::vector<ItemAndCount> out;
    for (const std::string& single : itemData.items) out.push_back({single, 1});
    // The shorter length bounds the loop, so a record with unequal lists is not read past its end.
    const size_t n = std::min(itemData.stackableItemCountsIds.size(), itemData.stackableItemCountsCounts.size());
    for (size_t i = 0; i < n; ++i)
        out.push_back({itemData.stackableItemCountsIds[i], itemData.stackableItemCountsCounts[i]});
    return out;
}

// Tests the count, not the key, since an emptied stack is still in the record.
bool ItemManager::HasItem(const std::string& itemType) { return ItemCount(itemType) > 0; }

int ItemManager::AddItemChangeHandler(ItemChangeHandler handler) {
    // Both relays share one handler object, so any state it keeps is common to collecting and
    // consuming.
    auto shared = std::make_shared<ItemChangeHandler>(std::move(handler));
    auto relay = [shared](Engine::Component&, const ItemEventArgs& args) { (*shared)(args.Type); };
    const int id = nextChangeId_++;
    // One id stands for both subscriptions, which lets RemoveItemChangeHandler undo them together.
    changeSubscriptions_.push_back({id, ItemCollected.Add(relay), ItemConsumed.Add(relay)});
    return id;
}

void ItemManager::RemoveItemChangeHandler(int id) {
    for (auto it = changeSubscriptions_.begin(); it != changeSubscriptions_.end(); ++it) {
        if (it->id != id) continue;
        ItemCollected.Remove(it->collected);
        ItemConsumed.Remove(it->consumed);
        // Erasing invalidates the iterator, so the method must return here and not go on with the
        // loop.
        changeSubscriptions_.erase(it);
        return;
    }
}

}  // namespace Stridekit
