#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "character/persistence/XmlSerializer.hpp"
#include "engine/EnumNames.hpp"

namespace Stridekit {

/// What kind of thing an item is.
PIXELRUN_ENUM(ItemClass, int32_t, NONE = 0, STACKABLE = 1, SINGLE = 2, POWER_UP = 4, KEY = 8)

/// An inventory as stored: the stackable types held with their counts (two parallel lists, in
/// order of first addition) and the single items held, in order of collection.
struct ItemData {
    std::vector<std::string> stackableItemCountsIds;
    std::vector<int32_t> stackableItemCountsCounts;
    std::vector<std::string> items;

    bool operator==(const ItemData&) const = default;

    /// The count of a held stackable, 1 for a held single item. std::out_of_range for a key
    /// that is not held (the empty key included): callers ask ContainsKey first.
    int32_t At(const std::string& key) const;
    /// Sets the count of a held stackable; std::out_of_range for any other key.
    void Set(const std::string& key, int32_t value);
    /// Appends a stackable type with its count (no test for one already there).
    void AddStackable(const std::string& key, int32_t amount);
    void AddNonStackable(const std::string& key);
    bool ContainsKey(const std::string& key) const;
    /// STACKABLE, SINGLE, or NONE when not held.
    ItemClass TypeForKey(const std::string& key) const;
    /// Takes up to `amount` of a stackable (returns how many were taken), or removes a held
    /// single item (returns 1); 0 for a key not held.
    int32_t Consume(const std::string& key, int32_t amount);

    static void Describe(XmlSerializer::RecordBuilder<ItemData>& r) {
        r.Field("stackableItemCountsIds", &ItemData::stackableItemCountsIds)
            .Field("stackableItemCountsCounts", &ItemData::stackableItemCountsCounts)
            .Field("items", &ItemData::items);
    }

private:
    /// The index of a stackable type, or -1.
    int StackableIndex(const std::string& key) const;
};

}  // namespace Stridekit
