#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Object;

namespace Detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
struct ObjectTable {
    std::vector<ObjectSlot> slots;
    std::vector<uint32_t> freeList;
};
/// The slot table of every object, made by the first object and never destroyed: things kept in
/// other static stores until the process ends (services, caches) may still read or drop their
/// handles after the statics of the object code would be gone. A plain pointer, set before any
/// handle can name an object, so that reading it through a handle costs no more than a load.
inline constinit ObjectTable* objectTable = nullptr;
}  // namespace Detail

/// Base of everything that lives in the world and can be destroyed (scene objects, components).
/// Each object holds a slot in a generation-checked table, so handles to it read as none once
/// it is gone instead of dangling.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t SlotIndex() const { return slot_; }
    uint32_t SlotGeneration() const { return generation_; }

    /// True once destruction was requested (it takes effect at the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

    /// Looks an object up by slot; nullptr when the slot was freed or reused since.
    static Object* Lookup(uint32_t slot, uint32_t generation) {
        const Detail::ObjectTable* table = Detail::objectTable;
        if (!table || slot >= table->slots.size()) return nullptr;
        const Detail::ObjectSlot& s = table->slots[slot];
        return s.generation == generation ? s.object : nullptr;
    }

protected:
    bool destroyRequested_ = false;
    friend class World;

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

/// Weak reference to an Object. Reads as none after the object is destroyed.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) {
        if (p) {
            slot_ = p->SlotIndex();
            generation_ = p->SlotGeneration();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(Object::Lookup(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        slot_ = 0;
        generation_ = 0;
    }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 never names a live object
};

}  // namespace Engine
