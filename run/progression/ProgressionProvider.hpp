#pragma once
#include <memory>
#include <string>
#include <vector>

#include "run/endings/EndingCatalogue.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/ISaveSlotService.hpp"

namespace Brem {

/// The memory of the current save slot (see IProgressionService): it owns the ending catalogue,
/// keeps the slot's values in memory, writes each change through the save slots at once and
/// reloads everything when the current slot changes.
///
/// Content the slot holds that the catalogue does not know (an unlocked ending, or the last
/// run's ending, without a record) is reported when the slot loads and counts for nothing; the
/// last run's ending then reads as the None record. A value stored with the wrong type is
/// reported and read as its default; the other values still load.
class ProgressionProvider : public Services::IProgressionService {
public:
    static constexpr const char* UnlockedEndingsKey = "unlockedEndingsList";
    static constexpr const char* EndingUnlockedInLastRunKey = "EndingUnlockedInLastRun";
    static constexpr const char* HintsCollectedKey = "HintsCollected";
    static constexpr const char* LastHintIndexKey = "LastHintIndex";
    static constexpr const char* UnlockedMilestonesKey = "unlockedMilestoneList";
    static constexpr const char* TimeAttackKey = "TimeAttack";
    static constexpr const char* TimePlayingKey = "TimePlaying";
    static constexpr const char* UnlockedProtoEndingsKey = "unlockedProtoEndingsList";
    /// The count of unlocked endings from which the optional progression adds to the value.
    static constexpr int OptionalProgressionThreshold = 100;

    /// Over the services of the container; loads the catalogue from "Endings/Prefabs".
    ProgressionProvider();
    ~ProgressionProvider() override;
    ProgressionProvider(const ProgressionProvider&) = delete;
    ProgressionProvider& operator=(const ProgressionProvider&) = delete;

    EventToken AddOnProgressionLoaded(std::function<void()> listener) override {
        return onProgressionLoaded.Add(std::move(listener));
    }
    bool RemoveOnProgressionLoaded(EventToken token) override { return onProgressionLoaded.Remove(token); }
    EventToken AddOnProgressionValueChanged(std::function<void(int)> listener) override {
        return onProgressionValueChanged.Add(std::move(listener));
    }
    bool RemoveOnProgressionValueChanged(EventToken token) override { return onProgressionValueChanged.Remove(token); }
    EventToken AddOnEndingUnlocked(std::function<void(const EndingData&)> listener) override {
        return onEndingUnlocked.Add(std::move(listener));
    }
    bool RemoveOnEndingUnlocked(EventToken token) override { return onEndingUnlocked.Remove(token); }

    int TotalDaysPassed() const override { return totalDaysPassed_; }
    const EndingData& EndingUnlockedInLastRun() const override { return *endingUnlockedInLastRun_; }
    const std::vector<EndingTypes>& UnlockedEndings() const override { return unlockedEndingsCache_; }
    const std::vector<Proto::EndingTypes>& UnlockedProtoEndings() const override { return unlockedProtoEndingsCache_; }
    int UnlockedEndingsCount() const override { return static_cast<int>(unlockedEndingsCache_.size()); }
    const std::vector<std::shared_ptr<EndingData>>& GetAllEndings() const override { return catalogue_.All(); }
    int EndingsEnabled() const override { return endingsEnabled_; }
    bool AllFirstEndingsUnlocked() const override { return UnlockedEndingsCount() >= OptionalProgressionThreshold; }
    int ProgressionValue() const override;
    bool IsEndingUnlocked(EndingTypes ending) const override;
    bool IsProtoEndingUnlocked(Proto::EndingTypes ending) const override;
    int GetEndingNumber(EndingTypes ending) const override;
    void UnlockEnding(EndingTypes ending) override;
    void UnlockProtoEnding(Proto::EndingTypes ending) override;
    void LockEnding(EndingTypes ending) override;
    std::shared_ptr<EndingData> GetEndingData(EndingTypes ending) const override;
    void GetEndingsProgressionValueFromSlot(int slot, std::function<void(int)> callback) override;
    void TriggerProgressionValueChanged() override;
    bool IsMilestoneUnlocked(MilestoneTypes milestone) const override;
    void UnlockMilestone(MilestoneTypes milestone) override;
    std::vector<int> GetAvailableHints(int maxHints) const override;
    void CollectHint(int hintId) override;
    bool HasHint(EndingTypes ending) const override;
    bool IsTimeAttack() const override { return isTimeAttack_; }
    void SetTimeAttack(bool value) override;
    float GetCurrentTimePlaying() const override { return timePlaying_; }
    void AddTimePlaying(float time) override;
    int HintCount() const override { return static_cast<int>(hintsCollected_.size()); }
    std::vector<HeroSkinTypes> GetAvailableSkins() const override;

    /// The hint index: the catalogue number up to which ending hints are revealed.
    int LastHintIndex() const { return lastHintIndex_; }
    const EndingCatalogue& Catalogue() const { return catalogue_; }

private:
    void Reload();
    template <class T> T LoadKey(const char* key, T fallback) const;
    int PointsOf(const std::vector<EndingTypes>& endings) const;
    void AdvanceHintIndex();

    MulticastEvent<int> onProgressionValueChanged;
    MulticastEvent<> onProgressionLoaded;
    MulticastEvent<const EndingData&> onEndingUnlocked;
    std::shared_ptr<Services::IAchievementService> achievements_;
    std::shared_ptr<Services::ISaveSlotService> slots_;
    std::vector<EndingTypes> unlockedEndingsCache_;
    std::vector<Proto::EndingTypes> unlockedProtoEndingsCache_;
    std::vector<MilestoneTypes> unlockedMilestonesCache_;
    std::vector<int> hintsCollected_;
    EndingCatalogue catalogue_;
    std::shared_ptr<EndingData> endingUnlockedInLastRun_ = EndingData::None();
    int lastHintIndex_ = 0;
    bool isTimeAttack_ = false;
    float timePlaying_ = 0;
    int totalDaysPassed_ = 0;
    int endingsEnabled_ = 0;
    EventToken slotChange_ = 0;
};

}  // namespace Brem
