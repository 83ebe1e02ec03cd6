#include "engine/Object.hpp"

namespace Engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
struct Table {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeList;
};
Table& GetTable() {
    // Never destroyed: things kept in other static stores until the process ends (services,
    // caches) may still read or drop their handles after this file's statics would be gone.
    static Table* table = new Table;
    return *table;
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
    if (s.generation == 0) s.generation = 1;
    s.object = this;
    generation_ = s.generation;
}

Object::~Object() {
    Table& t = GetTable();
    Slot& s = t.slots[slot_];
    s.object = nullptr;
    s.generation++;
    if (s.generation == 0) s.generation = 1;
    t.freeList.push_back(slot_);
}

Object* Object::Lookup(uint32_t slot, uint32_t generation) {
    Table& t = GetTable();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace Engine
