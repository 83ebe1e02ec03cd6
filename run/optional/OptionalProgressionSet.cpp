/*
 * Works out which secondary goals of a set are unlocked and what they are worth, in the current
 * slot or in another one. Init lets the concrete kind supply its goals and unlocked ids, then
 * drops repeated ids, builds the id-to-value map and runs the kind's last step. SumUnlocked
 * depends on that map, so changes to the elements have to be followed by FillDataDictionary. New
 * unlocks pass through TryUnlock, which hands a fresh id to the kind's OnUnlocked. ValueFromSlot
 * works from stored data and leaves the current slot's unlocked ids alone.
 */
#include "run/optional/OptionalProgressionSet.hpp"

#include <algorithm>

#include "run/progression/ProgressionProvider.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

namespace {

using StringList = std::vector<std::string>;

bool Holds(const StringList& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

/// A list of the slot, or an empty one (with the error logged) when the stored value is not one.
template <class T> std::vector<T> LoadList(int slot, const char* key) {
    Engine::Promise<std::vector<T>> loaded =
        Core::Get<Services::ISaveSlotService>()->Load<std::vector<T>>(slot, key, std::vector<T>{});
    if (loaded.IsResolved()) return loaded.Value();
    if (loaded.IsRejected())
        Core::Log()->Error("Optional progression: {0} of slot {1}: {2}", key, slot, loaded.ErrorText());
    // A promise that is neither resolved nor rejected also ends here, with nothing logged.
    return {};
}

int CurrentSlot() { return Core::Get<Services::ISaveSlotService>()->CurrentSlot(); }

}  // namespace

// ------------------------------------------------------------------------------ the base

void OptionalProgressionSet::Init() {
    unlocked.clear();
    // The kind may replace the elements in this call, so the duplicate check and the map have to
    // follow it.
    OnInit();
    RemoveDuplicateElements();
    FillDataDictionary();
    // Runs last because the legacy kind calls TryUnlock here, which needs the elements in place.
    OnPostInit();
}

void OptionalProgressionSet::RemoveDuplicateElements() {
    std::set<std::string> seen;
    auto& elements = data.elements;
    for (auto it = elements.begin(); it != elements.end();) {
        if (seen.insert(it->id).second) {
            ++it;
            continue;
        }
        // Logged before the erase, since the message still reads the id through the iterator.
        Core::Log()->Error("Optional progression: the set '{0}' holds the id '{1}' twice; the second one is left out",
                           ResourcePath(), it->id);
        // erase answers the element after the removed one, so the loop must not step again. The
        // ids a, b, a end as a, b.
        it = elements.erase(it);
    }
}

bool OptionalProgressionSet::TryUnlock(const std::string& id) {
    if (!HasElement(id)) return false;
    // The id enters the set before OnUnlocked runs, so a nested TryUnlock of the same id finds it
    // there and does not call OnUnlocked again.
    if (unlocked.insert(id).second) OnUnlocked(id);
    return true;
}

void OptionalProgressionSet::FillDataDictionary() {
    dataDictionary.clear();
    for (const OptionalProgressionDataElement& e : data.elements) dataDictionary.emplace(e.id, e.value);
}

// With the values a=1, b=2 and the unlocked ids b and x, the sum is 2: x has no entry and is
// passed over.
int OptionalProgressionSet::SumUnlocked() const {
    int sum = 0;
    for (const std::string& id : unlocked)
        if (auto it = dataDictionary.find(id); it != dataDictionary.end()) sum += it->second;
    return sum;
}

bool OptionalProgressionSet::HasElement(const std::string& id) const {
    return std::any_of(data.elements.begin(), data.elements.end(),
                       [&](const OptionalProgressionDataElement& e) { return e.id == id; });
}

void OptionalProgressionSet::RemoveElement(const std::string& id) {
    std::erase_if(data.elements, [&](const OptionalProgressionDataElement& e) { return e.id == id; });
    // Changes memory only; what the slot has stored for the id stays.
    unlocked.erase(id);
    FillDataDictionary();
}

// ------------------------------------------------------------------------------ common kinds

void CommonOptionalProgressionData::OnInit() {
    const StringList stored = LoadList<std::string>(CurrentSlot(), OPTIONAL_PROGRESSION_DATABASE_KEY);
    // Walks the set's own elements, because the stored list also holds the ids of other sets.
    for (const OptionalProgressionDataElement& e : data.elements)
        if (Holds(stored, e.id)) unlocked.insert(e.id);
    InternalOnInit();
}

void CommonOptionalProgressionData::OnUnlocked(const std::string& id) {
    // Read again before the append, so that ids written by other sets stay in the shared list;
    // saving just this set's ids would drop them.
    StringList stored = LoadList<std::string>(CurrentSlot(), OPTIONAL_PROGRESSION_DATABASE_KEY);
    stored.push_back(id);
    Core::Get<Services::ISaveSlotService>()->Save(OPTIONAL_PROGRESSION_DATABASE_KEY, stored);
}

void CommonOptionalProgressionData::ValueFromSlot(int slot, std::function<void(int)> callback) {
    const StringList stored = LoadList<std::string>(slot, OPTIONAL_PROGRESSION_DATABASE_KEY);
    int sum = 0;
    // Each element counts at most once, however often its id is stored. With a=2, b=3 and the
    // stored ids b, x, b, the result is 3.
    for (const OptionalProgressionDataElement& e : data.elements)
        if (Holds(stored, e.id)) sum += e.value;
    if (callback) callback(sum);
}

// ------------------------------------------------------------------------------ legacy kind

LegacyOptionalProgressionData::LegacyOptionalProgressionData() {
    for (MilestoneTypes m : {MilestoneTypes::GotPrototype, MilestoneTypes::KillAllCats})
        stringToMilestone[EnumUtils<MilestoneTypes>::ToString(m)] = m;
}

void LegacyOptionalProgressionData::OnInit() {
    // Replaces whatever elements the asset carried, at each initialization.
    data.elements = {{EnumUtils<MilestoneTypes>::ToString(MilestoneTypes::GotPrototype), 1},
                     {EnumUtils<MilestoneTypes>::ToString(MilestoneTypes::KillAllCats), 1}};
}

void LegacyOptionalProgressionData::OnPostInit() {
    auto progression = Core::Get<Services::IProgressionService>();
    // For a milestone already held, TryUnlock leads to OnUnlocked and on to UnlockMilestone, which
    // returns at once, so nothing is saved a second time.
    for (MilestoneTypes m : {MilestoneTypes::KillAllCats, MilestoneTypes::GotPrototype})
        if (progression->IsMilestoneUnlocked(m)) TryUnlock(EnumUtils<MilestoneTypes>::ToString(m));
}

void LegacyOptionalProgressionData::OnUnlocked(const std::string& id) {
    auto it = stringToMilestone.find(id);
    if (it != stringToMilestone.end()) Core::Get<Services::IProgressionService>()->UnlockMilestone(it->second);
}

void LegacyOptionalProgressionData::ValueFromSlot(int slot, std::function<void(int)> callback) {
    // Adds one for each match, in line with the value 1 that OnInit gives both goals.
    int count = 0;
    for (MilestoneTypes m : LoadList<MilestoneTypes>(slot, ProgressionProvider::UnlockedMilestonesKey))
        if (m == MilestoneTypes::GotPrototype || m == MilestoneTypes::KillAllCats) ++count;
    if (callback) callback(count);
}

// ------------------------------------------------------------------------------ prototype kind

void PrototypeEndingsOptionalProgression::OnInit() {
    data.elements.clear();
    // The same two endings are turned away by ProgressionProvider::UnlockProtoEnding, so neither
    // needs a goal.
    for (Proto::EndingTypes ending : EnumUtils<Proto::EndingTypes>::Values())
        if (ending != Proto::EndingTypes::None && ending != Proto::EndingTypes::Dragon)
            data.elements.push_back({EnumUtils<Proto::EndingTypes>::ToString(ending), 1});
    unlocked.clear();
    for (Proto::EndingTypes ending : Core::Get<Services::IProgressionService>()->UnlockedProtoEndings())
        unlocked.insert(EnumUtils<Proto::EndingTypes>::ToString(ending));
}

void PrototypeEndingsOptionalProgression::ValueFromSlot(int slot, std::function<void(int)> callback) {
    // Each goal is worth 1, so the length of the list serves as the value, capped at the number of
    // goals: 7 stored endings against 5 goals give 5. The cap needs the elements that OnInit fills
    // in.
    const size_t stored = LoadList<Proto::EndingTypes>(slot, ProgressionProvider::UnlockedProtoEndingsKey).size();
    if (callback) callback(static_cast<int>(std::min(stored, data.elements.size())));
}

}  // namespace Brem
