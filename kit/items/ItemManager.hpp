#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/Character.hpp"
#include "character/persistence/Persistable.hpp"
#include "character/persistence/PersistableTypes.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/hud/IUIInventory.hpp"
#include "kit/items/ItemData.hpp"
#include "kit/items/ItemTypes.hpp"

namespace Stridekit {

class Character;
class Item;

/// A character's inventory, on the character's scene object or one of its children. It counts
/// stackable items (coins, gems) up to a maximum per type (`collectibleItems`; a type no row
/// names holds at most 1) and remembers single items (keys and the like).
///
/// For HUD counters, menus and other readers:
/// - ItemCount(type) and HasItem(type) answer what is held; GetItems() lists it all, single
///   items first, then the stackable types, each in the order they were first added.
/// - ItemMax(type) is the most of a type that can be held.
/// - Every change is announced, with the manager as sender and an ItemEventArgs naming the
///   manager's character: ItemCollected (Amount = how many were taken, 0 for a full stack),
///   ItemConsumed (Amount = how many were taken away), ItemDepleted (the last one went;
///   Amount 0) and ItemMaxUpdated (Amount = the new maximum). Loaded (of Persistable) is raised
///   once the inventory exists, from the store or at its starting counts.
///
/// Stored under "SK.Persistent.ItemManagerData". Each character keeps its own record: a
/// character that its loader names by an identifier uses "ItemManagerData_" + identifier, and
/// while a scene holds inventories of several characters, one without such an identifier uses
/// "ItemManagerData_" + its character's object name; a lone character keeps the plain key.
class ItemManager : public Persistable, public IItemManager, public IUIInventory {
public:
    static constexpr const char* UniqueDataIdentifier = "ItemManagerData";

    std::vector<StackableItemData> collectibleItems;
    Engine::Handle<Character> character;
    ItemData itemData;
    bool loaded = false;

    HandlerList<ItemEventArgs> ItemCollected;
    HandlerList<ItemEventArgs> ItemConsumed;
    HandlerList<ItemEventArgs> ItemDepleted;
    HandlerList<ItemEventArgs> ItemMaxUpdated;

    // --- Persistable ---
    Character* GetCharacter() override;
    std::any SaveData() override { return itemData; }
    std::string Identifier() override;
    void ApplySaveData(const std::any& data) override;
    std::type_index SavedObjectType() override { return typeid(ItemData); }
    /// A fresh inventory at the starting counts; no event.
    void ResetSaveData() override;
    void Init() override;

    // --- raisers ---
    /// Saves first when saveOnChange is set.
    virtual void OnItemCollected(ItemClass itemClass, const std::string& type, int32_t amount, Character* c);
    virtual void OnItemConsumed(ItemClass itemClass, const std::string& type, int32_t amount, Character* c);
    virtual void OnItemDepleted(ItemClass itemClass, const std::string& type, Character* c);
    virtual void OnItemMaxUpdated(ItemClass itemClass, const std::string& type, int32_t amount, Character* c);

    // --- the inventory ---
    /// Takes a collected item (a stackable one with its amount); returns how many were taken.
    virtual int32_t CollectItem(const Item& item);
    /// A NONE class becomes STACKABLE when a row names the type. Returns how many were taken.
    virtual int32_t CollectItem(ItemClass itemClass, const std::string& itemType, int32_t amount);
    /// Sets a stackable count, capped at the maximum (adding the type when it is not held);
    /// returns the count set. No event.
    virtual int32_t SetItemCount(const std::string& itemType, int32_t amount);
    /// The count held (1 for a held single item), 0 when none.
    int ItemCount(const std::string& itemType) override;
    int ItemMax(const std::string& itemType) override;
    /// Raises the maximum of a configured type and returns it; 1 (and no change) for a type no
    /// row names.
    virtual int32_t IncreaseItemMax(const std::string& itemType, int32_t amount);
    virtual void SetItemMax(const std::string& itemType, int32_t amount);
    /// Takes up to `amount` away; returns how many went (0 when none is held).
    int ConsumeItem(const std::string& itemType, int amount) override;
    virtual std::vector<ItemAndCount> GetItems();
    virtual bool HasItem(const std::string& itemType);
    virtual int32_t DoCollectStackable(ItemClass itemClass, const std::string& itemType, int32_t amount);
    virtual int32_t DoCollect(ItemClass itemClass, const std::string& itemType, int32_t amount);

    // --- IUIInventory (HUD counters and the action bar) ---
    /// Called with the item type on every collection and every consumption.
    int AddItemChangeHandler(ItemChangeHandler handler) override;
    void RemoveItemChangeHandler(int id) override;
    HandlerList<EventArgs>& LoadedHandlers() override { return Loaded; }

    static void Describe(Engine::TypeBuilder<ItemManager>& t) {
        AddPersistableFields(t).Field("collectibleItems", &ItemManager::collectibleItems);
    }

protected:
    /// Finds the character (replaces the base's waking step: loadOnAwake does nothing here).
    void Awake() override;

private:
    struct ChangeSubscription {
        int id;
        HandlerList<ItemEventArgs>::Id collected;
        HandlerList<ItemEventArgs>::Id consumed;
    };
    std::vector<ChangeSubscription> changeSubscriptions_;
    int nextChangeId_ = 1;

    ItemData FreshData() const;
    StackableItemData* Row(const std::string& itemType);
    /// The loader's identifier of the character, else (beside other inventories) its name.
    std::string CharacterKey();
};

}  // namespace Stridekit
