/*
 * Holds the current slot's progress in memory: endings, prototype endings, milestones, hints and
 * time played. Reload fills these caches at construction and on each slot change, and the
 * unlocking methods check a cache, update it, save it and then raise events. The ending catalogue
 * supplies the records from which points, days and skins are derived, so it has to be loaded
 * before the first Reload. Milestones and prototype endings are also passed on to the optional
 * progression service, which can call back into this class; updating the cache first is what ends
 * that loop.
 */
#include "run/progression/ProgressionProvider.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Promise.hpp"
#include "run/RunEvents.hpp"
#include "services/container/Core.hpp"
#include "services/events/Events.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

namespace {

constexpr const char* NoneEndingError = "Give an ending different from 'None'";

template <class T> bool Contains(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Enum items appear by name and other items as numbers; an empty list gives an empty text.
template <class T> std::string Join(const std::vector<T>& list) {
    std::string text;
    for (const T& item : list) {
        if (!text.empty()) text += ", ";
        if constexpr (std::is_enum_v<T>) text += EnumUtils<T>::ToString(item);
        else text += std::to_string(item);
    }
    return text;
}

template <class T> void LogList(const char* key, const std::vector<T>& list) {
    Core::Log()->Debug(std::string(key) + ":\n [" + Join(list) + "]");
}

}  // namespace

// The catalogue comes before Reload, which looks up records in it. The first Reload is called
// directly, since the slot listener is added after it and reacts to later changes only.
ProgressionProvider::ProgressionProvider() {
    achievements_ = Core::Get<Services::IAchievementService>();
    catalogue_ = EndingCatalogue::Load();
    endingsEnabled_ = catalogue_.EnabledCount();
    slots_ = Core::Get<Services::ISaveSlotService>();
    Reload();
    slotChange_ = slots_->AddOnSlotChange([this] { Reload(); });
}

// The listener captures this and would otherwise outlive the object.
ProgressionProvider::~ProgressionProvider() { slots_->RemoveOnSlotChange(slotChange_); }

// Anything but a resolved promise is logged and answered with the fallback, so one bad value does
// not stop Reload from reading the next.
template <class T> T ProgressionProvider::LoadKey(const char* key, T fallback) const {
    Core::Log()->Debug(std::string("Loading ") + key);
    Engine::Promise<T> loaded = slots_->Load<T>(key, fallback);
    if (loaded.IsResolved()) return loaded.Value();
    Core::Log()->Error("Error loading progression: \n {0}",
                       loaded.IsRejected() ? loaded.ErrorText() : std::string(key) + " did not load at once");
    return fallback;
}

void ProgressionProvider::Reload() {
    auto log = Core::Log();
    const int slot = slots_->CurrentSlot();
    log->Debug("Loading progression on slot {0}", slot);
    // Every value starts from its default, so that a value that fails to load never keeps the
    // previous slot's.
    unlockedEndingsCache_.clear();
    unlockedProtoEndingsCache_.clear();
    unlockedMilestonesCache_.clear();
    hintsCollected_.clear();
    // The None record stands in for "no ending", because EndingUnlockedInLastRun dereferences this
    // pointer without a check.
    endingUnlockedInLastRun_ = EndingData::None();
    lastHintIndex_ = 0;
    isTimeAttack_ = false;
    timePlaying_ = 0;
    totalDaysPassed_ = 0;
    // If something throws, the values not yet read keep the defaults set above, and the loaded
    // event below is still raised.
    try {
        unlockedEndingsCache_ = LoadKey<std::vector<EndingTypes>>(UnlockedEndingsKey, {});
        LogList(UnlockedEndingsKey, unlockedEndingsCache_);
        // The total of days is not stored but summed again from the records: endings of 3 and 5
        // days give 8.
        for (EndingTypes ending : unlockedEndingsCache_) {
            if (std::shared_ptr<EndingData> record = catalogue_.Find(ending))
                totalDaysPassed_ += record->amountOfDaysPassed;
            else
                log->Error(
                    "Progression: the unlocked ending {0} ({1}) of slot {2} has no record; it counts for nothing",
                    EnumUtils<EndingTypes>::ToString(ending), static_cast<int>(ending), slot);
        }
        achievements_->SynchronizeEndingAchievements(unlockedEndingsCache_);

        // Stored as a plain number, with 0 meaning that there is no ending to look up.
        const int lastRun = LoadKey<int>(EndingUnlockedInLastRunKey, 0);
        if (lastRun != 0) {
            if (std::shared_ptr<EndingData> record = catalogue_.Find(static_cast<EndingTypes>(lastRun)))
                endingUnlockedInLastRun_ = record;
            else
                log->Error("Progression: the last run's ending {0} of slot {1} has no record; read as none", lastRun,
                           slot);
        }

        hintsCollected_ = LoadKey<std::vector<int>>(HintsCollectedKey, {});
        LogList(HintsCollectedKey, hintsCollected_);
        lastHintIndex_ = LoadKey<int>(LastHintIndexKey, 0);

        unlockedMilestonesCache_ = LoadKey<std::vector<MilestoneTypes>>(UnlockedMilestonesKey, {});
        LogList(UnlockedMilestonesKey, unlockedMilestonesCache_);

        isTimeAttack_ = LoadKey<bool>(TimeAttackKey, false);
        // Depends on the flag read just before: outside time attack the stored time is not read,
        // and the time starts at 0.
        timePlaying_ = isTimeAttack_ ? LoadKey<float>(TimePlayingKey, 0.0f) : 0.0f;

        unlockedProtoEndingsCache_ = LoadKey<std::vector<Proto::EndingTypes>>(UnlockedProtoEndingsKey, {});
        LogList(UnlockedProtoEndingsKey, unlockedProtoEndingsCache_);
    } catch (const std::exception& e) { log->Error("Error loading progression: \n {0}", e.what()); }
    // Raised after the caches are filled, so listeners can query the new slot's values.
    onProgressionLoaded.Invoke();
}

// Endings without a record add no points.
int ProgressionProvider::PointsOf(const std::vector<EndingTypes>& endings) const {
    int points = 0;
    for (EndingTypes ending : endings)
        if (std::shared_ptr<EndingData> record = catalogue_.Find(ending)) points += record->progressionValue;
    return points;
}

int ProgressionProvider::ProgressionValue() const {
    int value = PointsOf(unlockedEndingsCache_);
    // At 99 unlocked endings the value is the endings' points alone; from 100 on, the optional
    // progression's value is added.
    if (UnlockedEndingsCount() >= OptionalProgressionThreshold)
        value += Core::Get<Services::IOptionalProgressionService>()->ProgressValue();
    return value;
}

bool ProgressionProvider::IsEndingUnlocked(EndingTypes ending) const { return Contains(unlockedEndingsCache_, ending); }

bool ProgressionProvider::IsProtoEndingUnlocked(Proto::EndingTypes ending) const {
    return Contains(unlockedProtoEndingsCache_, ending);
}

// None has no number, so asking for it throws instead of giving a result that looks valid.
int ProgressionProvider::GetEndingNumber(EndingTypes ending) const {
    if (ending == EndingTypes::None) throw Engine::ArgumentError(NoneEndingError);
    return catalogue_.Number(ending);
}

void ProgressionProvider::UnlockEnding(EndingTypes ending) {
    std::shared_ptr<EndingData> record = ending == EndingTypes::None ? nullptr : catalogue_.Find(ending);
    if (!record) {
        // Nothing could show or count such an ending; refusing it keeps the slot's list readable.
        Core::Log()->Error("Progression: cannot unlock the ending {0} ({1}): it has no record",
                           EnumUtils<EndingTypes>::ToString(ending), static_cast<int>(ending));
        return;
    }
    // Set and saved before the check for a known ending, because a run can finish with an ending
    // that was unlocked earlier. In that case the last run still changes, while the list, the days
    // and the events do not.
    endingUnlockedInLastRun_ = record;
    slots_->Save<int>(EndingUnlockedInLastRunKey, static_cast<int>(ending));
    if (IsEndingUnlocked(ending)) return;
    // Keeps the running total equal to what Reload would sum up from the longer list.
    totalDaysPassed_ += record->amountOfDaysPassed;
    unlockedEndingsCache_.push_back(ending);
    slots_->Save(UnlockedEndingsKey, unlockedEndingsCache_);
    // Both events follow the update of the list, so a handler that asks for the count or the
    // progression value gets one that includes this ending.
    onEndingUnlocked.Invoke(*record);
    TriggerProgressionValueChanged();
}

void ProgressionProvider::UnlockProtoEnding(Proto::EndingTypes ending) {
    // These two are ignored without an error, and the prototype set has no goal for them either.
    if (ending == Proto::EndingTypes::None || ending == Proto::EndingTypes::Dragon) return;
    if (!EnumUtils<Proto::EndingTypes>::IsDefined(ending)) {
        Core::Log()->Error("Progression: {0} is not a prototype ending", static_cast<int>(ending));
        return;
    }
    if (IsProtoEndingUnlocked(ending)) return;
    unlockedProtoEndingsCache_.push_back(ending);
    Core::Get<Services::IOptionalProgressionService>()->Unlock(EnumUtils<Proto::EndingTypes>::ToString(ending));
    // This is where a prototype ending gets stored: the OnUnlocked of the matching optional set
    // does nothing.
    slots_->Save(UnlockedProtoEndingsKey, unlockedProtoEndingsCache_);
}

void ProgressionProvider::LockEnding(EndingTypes ending) {
    auto it = std::find(unlockedEndingsCache_.begin(), unlockedEndingsCache_.end(), ending);
    // An ending that is not in the list changes nothing here, and the list is saved either way.
    if (it != unlockedEndingsCache_.end()) unlockedEndingsCache_.erase(it);
    slots_->Save(UnlockedEndingsKey, unlockedEndingsCache_);
}

std::shared_ptr<EndingData> ProgressionProvider::GetEndingData(EndingTypes ending) const {
    if (ending == EndingTypes::None) return EndingData::None();
    // An ending without a record gives null, unlike None, which has a record of its own; callers
    // have to check.
    return catalogue_.Find(ending);
}

// Adds up the endings' points alone, without the optional progression's share, and leaves the
// caches untouched. The callback runs before this method returns; a failed load reports 0.
void ProgressionProvider::GetEndingsProgressionValueFromSlot(int slot, std::function<void(int)> callback) {
    std::vector<EndingTypes> endings;
    Engine::Promise<std::vector<EndingTypes>> loaded =
        slots_->Load<std::vector<EndingTypes>>(slot, UnlockedEndingsKey, std::vector<EndingTypes>{});
    if (loaded.IsResolved()) endings = loaded.Value();
    else if (loaded.IsRejected()) Core::Log()->Error("Error loading progression: \n {0}", loaded.ErrorText());
    if (callback) callback(PointsOf(endings));
}

void ProgressionProvider::TriggerProgressionValueChanged() {
    // The value is not computed when nobody listens, which saves a catalogue lookup per unlocked
    // ending.
    if (onProgressionValueChanged.HasHandlers()) onProgressionValueChanged.Invoke(ProgressionValue());
}

bool ProgressionProvider::IsMilestoneUnlocked(MilestoneTypes milestone) const {
    return Contains(unlockedMilestonesCache_, milestone);
}

void ProgressionProvider::UnlockMilestone(MilestoneTypes milestone) {
    if (milestone == MilestoneTypes::None || IsMilestoneUnlocked(milestone)) return;
    // Has to precede the calls below: a nested UnlockMilestone for the same milestone then stops
    // at the check above.
    unlockedMilestonesCache_.push_back(milestone);
    slots_->Save(UnlockedMilestonesKey, unlockedMilestonesCache_);
    Services::Events::Trigger<E_MilestoneAchieved>(E_MilestoneAchieved{milestone});
    // The optional progression's own path back here finds the milestone already unlocked.
    Core::Get<Services::IOptionalProgressionService>()->Unlock(EnumUtils<MilestoneTypes>::ToString(milestone));
    // Comes after the optional progression's unlock, so that the announced value can include it.
    TriggerProgressionValueChanged();
}

std::vector<int> ProgressionProvider::GetAvailableHints(int maxHints) const {
    std::vector<int> hints;
    // Ids run from 0 to maxHints - 1. With maxHints 5 and hints 1 and 3 collected, the answer is
    // 0, 2, 4; a maxHints of 0 or less gives an empty list.
    for (int id = 0; id < maxHints; ++id)
        if (!Contains(hintsCollected_, id)) hints.push_back(id);
    return hints;
}

void ProgressionProvider::CollectHint(int hintId) {
    // A hint collected twice must not move the hint index a second time.
    if (Contains(hintsCollected_, hintId)) return;
    hintsCollected_.push_back(hintId);
    slots_->Save(HintsCollectedKey, hintsCollected_);
    AdvanceHintIndex();
}

void ProgressionProvider::AdvanceHintIndex() {
    const int size = catalogue_.Size();
    // At the end of the catalogue (or past it, for an index stored with a longer catalogue)
    // there is nothing left to reveal.
    if (lastHintIndex_ >= size) return;
    // Moves on by at least one and then passes over endings already unlocked, so that a hint is
    // not spent on them. From index 2 in a catalogue of 10, with the ending at 3 unlocked and the
    // one at 4 locked, the index becomes 4. It stops at the catalogue's size at the latest.
    int number = lastHintIndex_ + 1;
    while (number < size && IsEndingUnlocked(catalogue_.At(number))) ++number;
    lastHintIndex_ = number;
    slots_->Save<int>(LastHintIndexKey, lastHintIndex_);
}

bool ProgressionProvider::HasHint(EndingTypes ending) const {
    if (ending == EndingTypes::None) throw Engine::ArgumentError(NoneEndingError);
    // The index covers all numbers up to and including itself: at index 4, the ending numbered 4
    // has its hint and the one numbered 5 does not.
    return lastHintIndex_ >= catalogue_.Number(ending);
}

void ProgressionProvider::SetTimeAttack(bool value) {
    isTimeAttack_ = value;
    slots_->Save<bool>(TimeAttackKey, value);
}

void ProgressionProvider::AddTimePlaying(float time) {
    // The isfinite test is needed beside the comparison, because NaN < 0 is false and a single NaN
    // would turn the whole sum into NaN.
    if (!std::isfinite(time) || time < 0) {
        // A wrong run time would stay in the slot's total for good.
        Core::Log()->Error("Progression: {0} is not a time played; the slot's time stays {1}", time, timePlaying_);
        return;
    }
    timePlaying_ += time;
    slots_->Save<float>(TimePlayingKey, timePlaying_);
}

std::vector<HeroSkinTypes> ProgressionProvider::GetAvailableSkins() const {
    // Normal is available without any ending and stays first. The others follow in the order their
    // endings were unlocked, each once: two endings with the same skin add one entry.
    std::vector<HeroSkinTypes> skins{HeroSkinTypes::Normal};
    for (EndingTypes ending : unlockedEndingsCache_) {
        std::shared_ptr<EndingData> record = catalogue_.Find(ending);
        if (record && !Contains(skins, record->skinToChange)) skins.push_back(record->skinToChange);
    }
    return skins;
}

}  // namespace Brem
