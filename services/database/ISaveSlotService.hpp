#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/Json.hpp"
#include "engine/Promise.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/database/IDataBase.hpp"
#include "services/database/SaveTime.hpp"

namespace Brem::Services {

/// The save slots of the main database: the current slot, per-slot values under slot keys
/// "Slot_{slot}_{id}", stamped with the time of saving, and slots that are not saveable
/// (nothing is written to or read from them). Main thread only; promises settle at once.
class ISaveSlotService {
public:
    virtual ~ISaveSlotService() = default;

    /// Listeners of every write of CurrentSlot, called in the order they were added.
    virtual EventToken AddOnSlotChange(std::function<void()> action) = 0;
    virtual bool RemoveOnSlotChange(EventToken token) = 0;

    virtual int CurrentSlot() const = 0;
    virtual void SetCurrentSlot(int value) = 0;

    virtual Engine::Promise<int> GetMaxSlots() = 0;

    /// Stores the value in the slot (in memory; the next Persist writes it) with the slot's
    /// save time. Nothing happens for a slot that is not saveable.
    template <class T> void Save(int slot, const std::string& id, const T& value) {
        SaveJson(slot, id, Engine::ToJsonText(value));
    }
    template <class T> void Save(const std::string& id, const T& value) { Save(CurrentSlot(), id, value); }
    void Save(int slot, const std::string& id, const char* value) { Save(slot, id, std::string(value)); }
    void Save(const std::string& id, const char* value) { Save(CurrentSlot(), id, std::string(value)); }

    /// The slot's value, with the database's rules; a slot that is not saveable resolves the
    /// default (T{} for NoDefault) whatever is stored.
    template <class T> Engine::Promise<T> Load(int slot, const std::string& id, T defaultValue) const {
        const IDataBase* db = SlotDatabase(slot);
        if (!db) return Engine::Promise<T>::Resolved(std::move(defaultValue));
        return db->Load<T>(GetSlotKey(slot, id), std::move(defaultValue));
    }
    template <class T> Engine::Promise<T> Load(int slot, const std::string& id, NoDefaultT) const {
        const IDataBase* db = SlotDatabase(slot);
        if (!db) return Engine::Promise<T>::Resolved(T{});
        return db->Load<T>(GetSlotKey(slot, id), NoDefault);
    }
    template <class T> Engine::Promise<T> Load(const std::string& id, T defaultValue) const {
        return Load<T>(CurrentSlot(), id, std::move(defaultValue));
    }
    template <class T> Engine::Promise<T> Load(const std::string& id, NoDefaultT) const {
        return Load<T>(CurrentSlot(), id, NoDefault);
    }
    Engine::Promise<std::string> Load(int slot, const std::string& id, const char* defaultValue) const {
        return Load<std::string>(slot, id, std::string(defaultValue));
    }
    Engine::Promise<std::string> Load(const std::string& id, const char* defaultValue) const {
        return Load<std::string>(CurrentSlot(), id, std::string(defaultValue));
    }

    virtual Engine::Promise<bool> IsSlotEmpty(int slot) const = 0;
    virtual Engine::Promise<bool> HasEntry(const std::string& id) const = 0;
    virtual Engine::Promise<bool> HasEntry(int slot, const std::string& id) const = 0;
    /// The local time of the slot's last save, as the player is shown it (the stored form is
    /// UTC); SaveTime::EarliestLocal() for none.
    virtual Engine::Promise<SaveTime::LocalTimePoint> GetSlotSaveTime(int slot) const = 0;
    virtual void AddNotSaveableSlot(int slot) = 0;
    virtual void SetAllNotSaveable() = 0;
    virtual Engine::Promise<bool> IsSaveableSlot(int slot) const = 0;
    /// Removes every key of the slot and writes at once.
    virtual Engine::Promise<bool> RemoveSlot(int slot) = 0;

    /// "Slot_{0}_{1}" filled with the slot number and the key.
    static std::string GetSlotKey(int slot, const std::string& key) {
        return "Slot_" + std::to_string(slot) + "_" + key;
    }

protected:
    virtual void SaveJson(int slot, const std::string& id, std::string json) = 0;
    /// The database that the slot's values are read from; nullptr for a slot that is not saveable.
    virtual const IDataBase* SlotDatabase(int slot) const = 0;
};

}  // namespace Brem::Services
