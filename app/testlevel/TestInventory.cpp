/*
 * Keeps item counts by type and notifies handlers through Tell. Collect and ConsumeItem store the
 * new count before telling, so a handler that asks for ItemCount reads the new value.
 */
#include "app/testlevel/TestInventory.hpp"

#include <algorithm>
#include <vector>

#include "engine/serialization/TypeRegistry.hpp"

namespace App {

int TestInventory::ItemCount(const std::string& itemType) {
    auto it = counts.find(itemType);
    return it == counts.end() ? 0 : it->second;
}

int TestInventory::ItemMax(const std::string& itemType) {
    auto it = maxima.find(itemType);
    // A type without an entry in maxima holds one at most: collecting 5 from none leaves 1.
    return it == maxima.end() ? 1 : it->second;
}

int TestInventory::ConsumeItem(const std::string& itemType, int amount) {
    // Asking for 5 of 3 takes 3; a negative amount becomes 0, and taking nothing tells nobody.
    const int taken = std::clamp(amount, 0, ItemCount(itemType));
    if (taken == 0) return 0;
    counts[itemType] -= taken;
    Tell(itemType);
    return taken;
}

void TestInventory::Collect(const std::string& itemType, int amount) {
    counts[itemType] = std::min(ItemCount(itemType) + amount, ItemMax(itemType));
    Tell(itemType);
}

int TestInventory::AddItemChangeHandler(ItemChangeHandler handler) {
    handlers_[nextId_] = std::move(handler);
    return nextId_++;
}

void TestInventory::RemoveItemChangeHandler(int id) { handlers_.erase(id); }

void TestInventory::Tell(const std::string& itemType) {
    // A handler may remove itself (or another) while being told.
    std::vector<ItemChangeHandler> current;
    // Ids only grow, so handlers run in the order they were added; one removed during the round is
    // still called from this copy.
    for (auto& [id, h] : handlers_) current.push_back(h);
    for (auto& h : current) h(itemType);
}

void TestInventory::Describe(Engine::TypeBuilder<TestInventory>& t) {
    t.Field("counts", &TestInventory::counts).Field("maxima", &TestInventory::maxima);
}

}  // namespace App
