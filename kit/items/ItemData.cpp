/*
 * Stores an inventory as two parallel lists for stackable types and their counts, plus one list
 * for single items. Lookups go through StackableIndex first and then search the single items, so a
 * key present in both is treated as stackable. Keys are compared exactly, and the searches are
 * linear.
 */
#include "kit/items/ItemData.hpp"

#include <algorithm>
#include <stdexcept>

namespace Stridekit {

int ItemData::StackableIndex(const std::string& key) const {
    // The two lists are read together; a damaged record with a short count list is cut there.
    const size_t n = std::min(stackableItemCountsIds.size(), stackableItemCountsCounts.size());
    for (size_t i = 0; i < n; ++i)
        if (stackableItemCountsIds[i] == key) return static_cast<int>(i);
    return -1;
}

int32_t ItemData::At(const std::string& key) const {
    if (key.empty()) throw std::out_of_range("An item is asked for without a type");
    if (const int i = StackableIndex(key); i >= 0) return stackableItemCountsCounts[static_cast<size_t>(i)];
    if (std::find(items.begin(), items.end(), key) != items.end()) return 1;
    throw std::out_of_range("The inventory holds no item '" + key + "'");
}

void ItemData::Set(const std::string& key, int32_t value) {
    const int i = StackableIndex(key);
    if (i < 0) throw std::out_of_range("The inventory holds no stackable item '" + key + "'");
    stackableItemCountsCounts[static_cast<size_t>(i)] = value;
}

// Missing counts are filled with 0 and surplus ones cut. With three ids and two counts, the third
// id gets 0 and the new pair goes to index 3.
void ItemData::AddStackable(const std::string& key, int32_t amount) {
    // Kept the same length, so that the new count sits at the new type's index.
    stackableItemCountsCounts.resize(stackableItemCountsIds.size());
    stackableItemCountsIds.push_back(key);
    stackableItemCountsCounts.push_back(amount);
}

void ItemData::AddNonStackable(const std::string& key) { items.push_back(key); }

bool ItemData::ContainsKey(const std::string& key) const { return TypeForKey(key) != ItemClass::NONE; }

ItemClass ItemData::TypeForKey(const std::string& key) const {
    if (StackableIndex(key) >= 0) return ItemClass::STACKABLE;
    if (std::find(items.begin(), items.end(), key) != items.end()) return ItemClass::SINGLE;
    return ItemClass::NONE;
}

int32_t ItemData::Consume(const std::string& key, int32_t amount) {
    if (const int i = StackableIndex(key); i >= 0) {
        int32_t& count = stackableItemCountsCounts[static_cast<size_t>(i)];
        // Taking 2 from 5 leaves 3 and returns 2; asking for 5 when 3 are held empties the stack
        // and returns 3. An emptied type stays in the lists with count 0, so ContainsKey still
        // finds it.
        if (count >= amount) {
            count -= amount;
            return amount;
        }
        const int32_t taken = count;
        count = 0;
        return taken;
    }
    if (auto it = std::find(items.begin(), items.end(), key); it != items.end()) {
        // A single item leaves the list altogether, whatever amount was asked for, and the others
        // keep their order.
        items.erase(it);
        return 1;
    }
    return 0;
}

}  // namespace Stridekit
