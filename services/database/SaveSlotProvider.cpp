/*
 * Keeps save data apart by slot in one key-value database: each key is built from a slot number
 * and an entry id, and the time stored with a save doubles as the sign that the slot is in use.
 * Saving, the emptiness and time queries and removal first ask whether the slot may be saved. The
 * answer comes from a process-wide set of excluded slots, shared by all providers.
 */
#include "services/database/SaveSlotProvider.hpp"

#include "services/container/Core.hpp"

namespace Brem::Services {

namespace {
std::set<int>& SlotsWithoutSaving() {
    static std::set<int> slots;
    return slots;
}
}  // namespace

SaveSlotProvider::SaveSlotProvider() : SaveSlotProvider(Core::Get<IDataBase>()) {}

// The parameter is empty after the move, so the body goes through the member. Restoring the last
// slot sets the field directly and raises no slot change.
SaveSlotProvider::SaveSlotProvider(std::shared_ptr<IDataBase> dataBase) : dataBase_(std::move(dataBase)) {
    dataBase_->Load<int>(LastSlotSelectedKey, 0).Then([this](int slot) { currentSlot_ = slot; });
}

// The new slot is in place before the listeners run, so they read it from CurrentSlot(). They run
// even when the value is unchanged.
void SaveSlotProvider::SetCurrentSlot(int value) {
    currentSlot_ = value;
    dataBase_->Set<int>(LastSlotSelectedKey, value);
    onSlotChange.Invoke();
}

Engine::Promise<int> SaveSlotProvider::GetMaxSlots() {
    int stored = -1;
    // A stored value that is not a number is as wrong as another number: it is put right too.
    dataBase_->Load<int>(MaxSlotsKey, -1).Then([&stored](int v) { stored = v; });
    if (stored != DefaultMaxSlots) dataBase_->Set<int>(MaxSlotsKey, DefaultMaxSlots);
    return Engine::Promise<int>::Resolved(DefaultMaxSlots);
}

void SaveSlotProvider::SaveJson(int slot, const std::string& id, std::string json) {
    if (!IsSaveableSlotInternal(slot)) return;
    dataBase_->SetJsonText(GetSlotKey(slot, id), std::move(json));
    // IsSlotEmpty and GetSlotSaveTime read this entry, so every save must stamp it or the slot
    // would pass for empty.
    dataBase_->Set<std::string>(GetSlotKey(slot, LastSaveTimeKey), SaveTime::Format(SaveTime::Now()));
}

const IDataBase* SaveSlotProvider::SlotDatabase(int slot) const {
    return IsSaveableSlotInternal(slot) ? dataBase_.get() : nullptr;
}

Engine::Promise<bool> SaveSlotProvider::IsSlotEmpty(int slot) const {
    if (!IsSaveableSlotInternal(slot)) return Engine::Promise<bool>::Resolved(true);
    return dataBase_->Load<std::string>(GetSlotKey(slot, LastSaveTimeKey), std::string())
        .Then([](const std::string& t) { return t.empty(); });
}

Engine::Promise<bool> SaveSlotProvider::HasEntry(const std::string& id) const { return HasEntry(currentSlot_, id); }

// Does not consult the excluded slots, unlike the emptiness and time queries.
Engine::Promise<bool> SaveSlotProvider::HasEntry(int slot, const std::string& id) const {
    return dataBase_->HasEntry(GetSlotKey(slot, id));
}

Engine::Promise<SaveTime::LocalTimePoint> SaveSlotProvider::GetSlotSaveTime(int slot) const {
    if (!IsSaveableSlotInternal(slot))
        return Engine::Promise<SaveTime::LocalTimePoint>::Resolved(SaveTime::EarliestLocal());
    return dataBase_->Load<std::string>(GetSlotKey(slot, LastSaveTimeKey), std::string())
        .Then([](const std::string& t) { return t.empty() ? SaveTime::EarliestLocal() : GetDefaultDate(t); });
}

void SaveSlotProvider::AddNotSaveableSlot(int slot) { SlotsWithoutSaving().insert(slot); }

void SaveSlotProvider::SetAllNotSaveable() {
    for (int slot = 0; slot < DefaultMaxSlots; ++slot) SlotsWithoutSaving().insert(slot);
}

Engine::Promise<bool> SaveSlotProvider::IsSaveableSlot(int slot) const {
    return Engine::Promise<bool>::Resolved(IsSaveableSlotInternal(slot));
}

// Removes the slot's save time with its entries, so the slot reads as empty afterwards. An
// excluded slot keeps its entries, and the result is true all the same.
Engine::Promise<bool> SaveSlotProvider::RemoveSlot(int slot) {
    if (!IsSaveableSlotInternal(slot)) return Engine::Promise<bool>::Resolved(true);
    dataBase_->RemoveKeys(dataBase_->FindEntriesWith(GetSlotKey(slot, "")));
    return Engine::Promise<bool>::Resolved(true);
}

// A slot is saveable unless listed, and that includes numbers outside 0 to 8, which
// SetAllNotSaveable does not add.
bool SaveSlotProvider::IsSaveableSlotInternal(int slot) { return SlotsWithoutSaving().count(slot) == 0; }

SaveTime::LocalTimePoint SaveSlotProvider::GetDefaultDate(const std::string& saveTime) {
    const std::optional<SaveTime::TimePoint> utc = SaveTime::Parse(saveTime);
    return utc ? SaveTime::ToLocal(*utc) : SaveTime::EarliestLocal();
}

void SaveSlotProvider::ClearNotSaveableSlots() { SlotsWithoutSaving().clear(); }

}  // namespace Brem::Services
