/*
 * Gives each object a table slot when constructed and releases it when destroyed. The slot's
 * generation changes both times, so handles to the former occupant stop matching.
 */
#include "engine/Object.hpp"

namespace Engine {
using Table = Detail::ObjectTable;
using Slot = Detail::ObjectSlot;

namespace {
Table& GetTable() {
    if (!Detail::objectTable) Detail::objectTable = new Table;
    return *Detail::objectTable;
}
}  // namespace

Object::Object() {
    Table& t = GetTable();
    if (!t.freeList.empty()) {
        slot_ = t.freeList.back();
        t.freeList.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    Slot& s = t.slots[slot_];
    s.generation++;
    // Zero is skipped on wraparound because it marks an empty handle.
    if (s.generation == 0) s.generation = 1;
    s.object = this;
    generation_ = s.generation;
}

Object::~Object() {
    Table& t = GetTable();
    Slot& s = t.slots[slot_];
    s.object = nullptr;
    // A slot's first object gets generation 1; its destruction makes it 2, and the next occupant
    // gets 3.
    s.generation++;
    if (s.generation == 0) s.generation = 1;
    t.freeList.push_back(slot_);
}

}  // namespace Engine
