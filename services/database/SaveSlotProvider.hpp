#pragma once
#include <memory>
#include <set>
#include <string>

#include "services/container/MulticastEvent.hpp"
#include "services/database/IDataBase.hpp"
#include "services/database/ISaveSlotService.hpp"

namespace Brem::Services {

/// The save slots over the main database (see ISaveSlotService). The current slot is restored
/// from "LastSlotSelected"; "MaxSlots" is always 9.
class SaveSlotProvider : public ISaveSlotService {
public:
    static constexpr const char* MaxSlotsKey = "MaxSlots";
    static constexpr const char* LastSlotSelectedKey = "LastSlotSelected";
    static constexpr const char* LastSaveTimeKey = "LastSaveTime";
    static constexpr const char* SlotFormat = "Slot_{0}_{1}";
    static constexpr int DefaultMaxSlots = 9;

    /// Over the main database of the service container.
    SaveSlotProvider();
    explicit SaveSlotProvider(std::shared_ptr<IDataBase> dataBase);

    EventToken AddOnSlotChange(std::function<void()> action) override { return onSlotChange.Add(std::move(action)); }
    bool RemoveOnSlotChange(EventToken token) override { return onSlotChange.Remove(token); }

    int CurrentSlot() const override { return currentSlot_; }
    void SetCurrentSlot(int value) override;

    Engine::Promise<int> GetMaxSlots() override;
    Engine::Promise<bool> IsSlotEmpty(int slot) const override;
    Engine::Promise<bool> HasEntry(const std::string& id) const override;
    Engine::Promise<bool> HasEntry(int slot, const std::string& id) const override;
    Engine::Promise<SaveTime::LocalTimePoint> GetSlotSaveTime(int slot) const override;
    void AddNotSaveableSlot(int slot) override;
    void SetAllNotSaveable() override;
    Engine::Promise<bool> IsSaveableSlot(int slot) const override;
    Engine::Promise<bool> RemoveSlot(int slot) override;

    static bool IsSaveableSlotInternal(int slot);
    /// The stored save time read back in local time: the fixed UTC form, or an older culture
    /// form that reads one way only; SaveTime::EarliestLocal() for anything else.
    static SaveTime::LocalTimePoint GetDefaultDate(const std::string& saveTime);
    /// Makes every slot saveable again. The set lives for the process; tests start over with it.
    static void ClearNotSaveableSlots();

private:
    void SaveJson(int slot, const std::string& id, std::string json) override;
    const IDataBase* SlotDatabase(int slot) const override;

    MulticastEvent<> onSlotChange;
    int currentSlot_ = 0;
    std::shared_ptr<IDataBase> dataBase_;
};

}  // namespace Brem::Services
