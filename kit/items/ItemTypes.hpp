#pragma once
#include <cstdint>
#include <string>

#include "character/core/EventRecords.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/items/ItemData.hpp"

namespace Stridekit {

/// One configured kind of stackable item of an inventory: how many can be held and how many a
/// fresh inventory starts with.
struct StackableItemData {
    std::string type;
    int32_t max = 0;
    int32_t startingCount = 0;

    static void Describe(Engine::TypeBuilder<StackableItemData>& t) {
        t.Field("itemType", &StackableItemData::type)
            .Field("max", &StackableItemData::max)
            .Field("startingCount", &StackableItemData::startingCount);
    }
};

/// One row of ItemManager::GetItems(): a held type and its count (1 for a single item).
struct ItemAndCount {
    std::string type;
    int32_t count = 0;

    bool operator==(const ItemAndCount&) const = default;
};

/// What an inventory, an item or a power-up manager reports: the class and type of the item,
/// how many (Amount), and the character concerned. IntValue reads Amount; setting it does
/// nothing.
class ItemEventArgs : public CharacterEventArgs {
public:
    ItemEventArgs() = default;
    ItemEventArgs(ItemClass itemClass, std::string type, Character* character)
        : ItemEventArgs(itemClass, std::move(type), 1, character) {}
    ItemEventArgs(ItemClass itemClass, std::string type, int32_t amount, Character* character)
        : CharacterEventArgs(character), itemClass(itemClass), Type(std::move(type)), Amount(amount) {}

    int32_t IntValue() const { return Amount; }
    void SetIntValue(int32_t) {}

    ItemClass itemClass = ItemClass::NONE;
    std::string Type;
    int32_t Amount = 0;
};

}  // namespace Stridekit
