/*
 * Implements the progression, session and killed-developer interfaces with fixed answers. Writes
 * are dropped, so no setter changes what a later query returns, and calls need no particular
 * order. The three classes share no state. Listeners are discarded on subscription, so no event is
 * ever raised. Two methods do more than answer a constant or do nothing: one throws for want of a
 * record, and one runs its callback before returning.
 */
#pragma once
// The run's services with neutral answers that come at once, for the services, tests and
// benchmarks of this folder that call them (the real ones live in run/, above this folder).
// Tests derive and override what they look at.

#include <stdexcept>
#include <vector>

#include "services/contracts/RunServices.hpp"

namespace Brem::Services {

class DummyProgressionProvider : public IProgressionService {
public:
    using EndingTypes = Brem::EndingTypes;
    // The listener is not stored; each subscription gets the same token 0, and the matching remove
    // answers false for any token.
    EventToken AddOnProgressionLoaded(std::function<void()>) override { return 0; }
    bool RemoveOnProgressionLoaded(EventToken) override { return false; }
    EventToken AddOnProgressionValueChanged(std::function<void(int)>) override { return 0; }
    bool RemoveOnProgressionValueChanged(EventToken) override { return false; }
    EventToken AddOnEndingUnlocked(std::function<void(const Brem::EndingData&)>) override { return 0; }
    bool RemoveOnEndingUnlocked(EventToken) override { return false; }
    int TotalDaysPassed() const override { return 0; }
    // The result is a reference, so it cannot say "no record" with null as GetEndingData does; a
    // test that reaches this call has to override it.
    const Brem::EndingData& EndingUnlockedInLastRun() const override {
        throw std::logic_error("no ending records in the services' tests");
    }
    const std::vector<EndingTypes>& UnlockedEndings() const override { return unlocked_; }
    const std::vector<Proto::EndingTypes>& UnlockedProtoEndings() const override { return proto_; }
    int UnlockedEndingsCount() const override { return 0; }
    const std::vector<std::shared_ptr<Brem::EndingData>>& GetAllEndings() const override { return endings_; }
    int EndingsEnabled() const override { return 0; }
    bool AllFirstEndingsUnlocked() const override { return false; }
    int ProgressionValue() const override { return 0; }
    bool IsEndingUnlocked(EndingTypes) const override { return false; }
    bool IsProtoEndingUnlocked(Proto::EndingTypes) const override { return false; }
    int GetEndingNumber(EndingTypes) const override { return 0; }
    // Unlocking leaves the queries as they were: after UnlockEnding, IsEndingUnlocked still
    // answers false and UnlockedEndingsCount still answers 0.
    void UnlockEnding(EndingTypes) override {}
    void UnlockProtoEnding(Proto::EndingTypes) override {}
    void LockEnding(EndingTypes) override {}
    // Null for every ending, so callers must test the pointer before using it.
    std::shared_ptr<Brem::EndingData> GetEndingData(EndingTypes) const override { return nullptr; }
    // The callback runs inside the call, with 0 for any slot. The test skips an empty
    // std::function, which would throw std::bad_function_call when invoked.
    void GetEndingsProgressionValueFromSlot(int, std::function<void(int)> callback) override {
        if (callback) callback(0);
    }
    void TriggerProgressionValueChanged() override {}
    bool IsMilestoneUnlocked(Brem::MilestoneTypes) const override { return false; }
    void UnlockMilestone(Brem::MilestoneTypes) override {}
    std::vector<int> GetAvailableHints(int) const override { return {}; }
    void CollectHint(int) override {}
    bool HasHint(EndingTypes) const override { return false; }
    bool IsTimeAttack() const override { return false; }
    void SetTimeAttack(bool) override {}
    float GetCurrentTimePlaying() const override { return 0; }
    void AddTimePlaying(float) override {}
    int HintCount() const override { return 0; }
    // Not empty like the other lists: code that picks a skin from it finds exactly one.
    std::vector<Brem::HeroSkinTypes> GetAvailableSkins() const override { return {Brem::HeroSkinTypes::Normal}; }

private:
    // Never filled. The list getters return references, so these must be members that live as long
    // as the provider rather than temporaries.
    std::vector<EndingTypes> unlocked_;
    std::vector<Proto::EndingTypes> proto_;
    std::vector<std::shared_ptr<Brem::EndingData>> endings_;
};

class DummySessionProvider : public ISessionService {
public:
    using EndingTypes = Brem::EndingTypes;
    int RespawnConsecutiveUses() const override { return 0; }
    int Runs() const override { return 0; }
    void LastEndingViewedIsUnlocked(bool) override {}
    void SetCinematicTextReaded(EndingTypes) override {}
    bool IsInitialTextReaded(EndingTypes) const override { return false; }
    std::string GetCinematicText() override { return {}; }
    bool IsDiscovered(EndingTypes) const override { return false; }
    // True although IsDiscovered is false for each ending: with no ending unlocked, none is left
    // to discover.
    bool HasAllEndingsUnlockedDiscovered() const override { return true; }
    void SetDiscovered(EndingTypes) override {}
    bool IsHintDiscovered(EndingTypes) const override { return false; }
    void SetHintDiscovered(EndingTypes) override {}
    void AddRun() override {}
    void SetRespawn(Brem::RespawnState) override {}
    void RemoveRespawn() override {}
    // Null even right after SetRespawn, in step with HasRespawn answering false.
    const Brem::RespawnState* GetRespawn() const override { return nullptr; }
    bool HasRespawn() const override { return false; }
    void ResetRespawnData() override {}
    void SetRespawnUsed(int) override {}
    std::vector<int> GetRespawnsUsed() const override { return {}; }
    void IncreaseRespawnUses() override {}
    void ResetRespawnUses() override {}
};

class DummyKilledDevsProvider : public IKilledDevsService {
public:
    EventToken AddOnKilledDeveloper(std::function<void(Developer)>) override { return 0; }
    bool RemoveOnKilledDeveloper(EventToken) override { return false; }
    // A valid developer is returned even though nobody was killed, so the answer proves no kill;
    // Count and IsKilled tell that.
    Developer Last() const override { return Developer::Quessan; }
    int Count() const override { return 0; }
    bool All() const override { return false; }
    void Report(Developer) override {}
    bool IsKilled(Developer) const override { return false; }
    // The order is not range-checked: 0 or 5 gives the same developer while Count is 0.
    Developer GetKilledDeveloperByOrder(int) const override { return Developer::Quessan; }
};

}  // namespace Brem::Services
