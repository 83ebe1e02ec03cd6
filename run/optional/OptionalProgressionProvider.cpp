/*
 * Presents all loaded sets as one service: sums and lookups run over `data_`, and an unlock goes
 * to the first set that accepts it before listeners are told. The constructor loads and
 * initializes the sets, then drops repeated ids, and only after that starts listening for slot
 * changes.
 */
#include "run/optional/OptionalProgressionProvider.hpp"

#include <exception>
#include <set>

#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

OptionalProgressionProvider::OptionalProgressionProvider() {
    try {
        data_ = Engine::Resources::LoadAll<OptionalProgressionSet>("");
    } catch (const std::exception& e) {
        // A failed load leaves `data_` empty, so the service goes on with a value of 0 and no id
        // unlocked.
        Core::Log()->Error("Optional progression: the sets cannot be loaded: {0}", e.what());
    }
    progression_ = Core::Get<Services::IProgressionService>();
    InitSets();
    DropRepeatedIds();
    slots_ = Core::Get<Services::ISaveSlotService>();
    slotChange_ = slots_->AddOnSlotChange([this] { InitSets(); });
}

// The slot listener captures `this` and must not outlive it.
OptionalProgressionProvider::~OptionalProgressionProvider() { slots_->RemoveOnSlotChange(slotChange_); }

void OptionalProgressionProvider::InitSets() {
    for (const auto& set : data_) set->Init();
}

void OptionalProgressionProvider::DropRepeatedIds() {
    std::set<std::string> seen;
    for (const auto& set : data_) {
        std::vector<std::string> repeated;
        // Ids are gathered first so that RemoveElement is not called while the elements are being
        // walked. With sets {a, b} and {b, c}, the second b fails to insert and is taken out of
        // the second set.
        for (const OptionalProgressionDataElement& e : set->data.elements)
            if (!seen.insert(e.id).second) repeated.push_back(e.id);
        for (const std::string& id : repeated) {
            Core::Log()->Error(
                "Optional progression: the id '{0}' of the set '{1}' is already held by an earlier set; left out here",
                id, set->ResourcePath());
            set->RemoveElement(id);
        }
    }
}

int OptionalProgressionProvider::ProgressValue() const {
    int value = 0;
    for (const auto& set : data_) value += set->SumUnlocked();
    return value;
}

void OptionalProgressionProvider::ProgressionValueFromSlot(int slot, std::function<void(int)> callback) {
    // Without sets no answer would ever arrive, so the callback is served here.
    if (data_.empty()) {
        if (callback) callback(0);
        return;
    }
    // The slot reads settle at once, so every answer has come before this returns.
    auto total = std::make_shared<int>(0);
    // Shared by all the callbacks, so the last answer can report the sum: sets worth 2, 0 and 3
    // give one call with 5.
    auto answers = std::make_shared<size_t>(0);
    const size_t sets = data_.size();
    for (const auto& set : data_) {
        set->ValueFromSlot(slot, [total, answers, sets, callback](int value) {
            *total += value;
            if (++*answers == sets && callback) callback(*total);
        });
    }
}

bool OptionalProgressionProvider::IsUnlocked(const std::string& id) const {
    for (const auto& set : data_)
        if (set->IsUnlocked(id)) return true;
    return false;
}

void OptionalProgressionProvider::Unlock(const std::string& id) {
    bool known = false;
    for (const auto& set : data_) {
        if (set->TryUnlock(id)) {
            known = true;
            break;
        }
    }
    // An id that no set accepts raises neither of the events below.
    if (!known) return;
    // Triggered before the listeners for the id itself are called, and both follow a successful
    // TryUnlock.
    progression_->TriggerProgressionValueChanged();
    OnOptionalProgressionUnlocked.Invoke(id);
}

}  // namespace Brem
