#pragma once
// What the services and the later subsystems use of the run, hero and endings: the interfaces of
// the run's services and the records they pass. The implementations live in run/.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/PrototypeServices.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

/// One ending's record in the catalogue (run/endings/EndingData.hpp).
class EndingData;

/// One cell of a tilemap.
struct TileCell {
    int x = 0;
    int y = 0;
    int z = 0;
    bool operator==(const TileCell&) const = default;
};

/// A whistle-pedestal checkpoint of the run: where the hero comes back, which pedestal it was,
/// the item kinds the hero carried (in carrying order) and what the run had already cleared.
struct RespawnState {
    Engine::Vec2 point;
    int respawnId = 0;
    std::vector<ItemTypes> items;
    std::vector<TileCell> removedTiles;
    std::vector<int> removedBoulders;
};

namespace Services {

/// The non-player characters killed in the current gameplay scene (by their ids). The run
/// director empties the set when each gameplay scene wakes.
class IGameplaySceneService {
public:
    virtual ~IGameplaySceneService() = default;
    virtual const std::set<std::string>& KilledNPCs() const = 0;
    virtual void KillNPC(const std::string& id) = 0;
    virtual void ClearState() = 0;
    virtual bool IsKilled(const std::string& id) const = 0;
};

/// The developers killed in the current save slot, in the order of killing.
class IKilledDevsService {
public:
    virtual ~IKilledDevsService() = default;

    /// Raised with each developer that Report adds.
    virtual EventToken AddOnKilledDeveloper(std::function<void(Developer)> listener) = 0;
    virtual bool RemoveOnKilledDeveloper(EventToken token) = 0;

    /// The developer killed last; the first developer place's safe answer when none is.
    virtual Developer Last() const = 0;
    /// How many developers were killed in the current slot.
    virtual int Count() const = 0;
    /// Every developer is killed.
    virtual bool All() const = 0;
    /// Records a kill (once per developer), writes it to the slot and announces it.
    virtual void Report(Developer dev) = 0;
    virtual bool IsKilled(Developer developer) const = 0;
    /// The developer killed in that place (0 first), the place clamped into the list.
    virtual Developer GetKilledDeveloperByOrder(int index) const = 0;
};

/// Per-slot progression: the ending catalogue, unlocked endings and prototype endings, the last
/// run's ending, milestones, hints, play time, days passed and the progression value. Every
/// change is written to the current slot at once; a slot change reloads everything.
class IProgressionService {
public:
    virtual ~IProgressionService() = default;

    /// Raised at the end of every reload of the slot.
    virtual EventToken AddOnProgressionLoaded(std::function<void()> listener) = 0;
    virtual bool RemoveOnProgressionLoaded(EventToken token) = 0;
    /// Raised with the progression value by TriggerProgressionValueChanged.
    virtual EventToken AddOnProgressionValueChanged(std::function<void(int)> listener) = 0;
    virtual bool RemoveOnProgressionValueChanged(EventToken token) = 0;
    /// Raised with the record of each newly unlocked ending.
    virtual EventToken AddOnEndingUnlocked(std::function<void(const EndingData&)> listener) = 0;
    virtual bool RemoveOnEndingUnlocked(EventToken token) = 0;

    /// The days the unlocked endings add to the story's calendar.
    virtual int TotalDaysPassed() const = 0;
    /// The record of the ending the last run reached; the None record when there is none.
    virtual const EndingData& EndingUnlockedInLastRun() const = 0;
    /// The unlocked endings in unlock order.
    virtual const std::vector<EndingTypes>& UnlockedEndings() const = 0;
    virtual const std::vector<Proto::EndingTypes>& UnlockedProtoEndings() const = 0;
    /// The number of endings unlocked in the current slot; never fails.
    virtual int UnlockedEndingsCount() const = 0;
    /// The catalogue, in its order.
    virtual const std::vector<std::shared_ptr<EndingData>>& GetAllEndings() const = 0;
    /// How many records of the catalogue are enabled.
    virtual int EndingsEnabled() const = 0;
    /// 100 endings or more are unlocked.
    virtual bool AllFirstEndingsUnlocked() const = 0;
    /// The points of the unlocked endings, plus the optional progression's once 100 are unlocked.
    virtual int ProgressionValue() const = 0;
    virtual bool IsEndingUnlocked(EndingTypes ending) const = 0;
    virtual bool IsProtoEndingUnlocked(Proto::EndingTypes ending) const = 0;
    /// The ending's 1-based place in the catalogue; 0 for an ending without a record.
    /// Engine::ArgumentError for None.
    virtual int GetEndingNumber(EndingTypes ending) const = 0;
    virtual void UnlockEnding(EndingTypes ending) = 0;
    virtual void UnlockProtoEnding(Proto::EndingTypes ending) = 0;
    /// Takes an ending out of the unlocked list (days and the last run's ending stay).
    virtual void LockEnding(EndingTypes ending) = 0;
    /// The None record for None, else the ending's record; nullptr when it has none.
    virtual std::shared_ptr<EndingData> GetEndingData(EndingTypes ending) const = 0;
    /// Calls `callback` with the points of the endings unlocked in another slot, read from its
    /// stored data; the current slot's content does not change.
    virtual void GetEndingsProgressionValueFromSlot(int slot, std::function<void(int)> callback) = 0;
    /// Raises the progression-value event with the current value.
    virtual void TriggerProgressionValueChanged() = 0;
    virtual bool IsMilestoneUnlocked(MilestoneTypes milestone) const = 0;
    virtual void UnlockMilestone(MilestoneTypes milestone) = 0;
    /// The hint ids 0 to maxHints - 1 not collected yet, ascending.
    virtual std::vector<int> GetAvailableHints(int maxHints) const = 0;
    virtual void CollectHint(int hintId) = 0;
    /// The ending's hint is revealed (Engine::ArgumentError for None).
    virtual bool HasHint(EndingTypes ending) const = 0;
    virtual bool IsTimeAttack() const = 0;
    virtual void SetTimeAttack(bool value) = 0;
    /// Seconds played in the slot (0 when the slot does not count its time).
    virtual float GetCurrentTimePlaying() const = 0;
    virtual void AddTimePlaying(float time) = 0;
    virtual int HintCount() const = 0;
    /// Normal, then the skin of each unlocked ending in unlock order, each skin once.
    virtual std::vector<HeroSkinTypes> GetAvailableSkins() const = 0;
};

/// Per-slot secondary goals: ids grouped into sets, each worth a value.
class IOptionalProgressionService {
public:
    virtual ~IOptionalProgressionService() = default;

    /// Raised with the id on every successful Unlock.
    virtual EventToken AddOnOptionalProgressionUnlocked(std::function<void(const std::string&)> listener) = 0;
    virtual bool RemoveOnOptionalProgressionUnlocked(EventToken token) = 0;
    /// The values of the unlocked goals of the current slot.
    virtual int ProgressValue() const = 0;
    /// Calls `callback` with the value another slot's stored goals are worth.
    virtual void ProgressionValueFromSlot(int slot, std::function<void(int)> callback) = 0;
    virtual bool IsUnlocked(const std::string& id) const = 0;
    /// Unlocks the goal of that id in the first set that has it; unknown ids are ignored.
    virtual void Unlock(const std::string& id) = 0;
};

/// The in-memory play session: runs started, endings and hints seen, the next run's opening
/// text, and the whistle-pedestal checkpoint. Never saved.
class ISessionService {
public:
    virtual ~ISessionService() = default;

    /// Respawns used in a row.
    virtual int RespawnConsecutiveUses() const = 0;
    /// Runs started since the slot was loaded.
    virtual int Runs() const = 0;
    /// Whether the ending being shown counted as already unlocked.
    virtual void LastEndingViewedIsUnlocked(bool value) = 0;
    /// Marks the opening text of the run after that ending as shown.
    virtual void SetCinematicTextReaded(EndingTypes ending) = 0;
    virtual bool IsInitialTextReaded(EndingTypes ending) const = 0;
    /// The opening text of a new run.
    virtual std::string GetCinematicText() = 0;
    /// Seen in the gallery.
    virtual bool IsDiscovered(EndingTypes ending) const = 0;
    /// True when every ending unlocked in the slot was discovered this session (also when none is).
    virtual bool HasAllEndingsUnlockedDiscovered() const = 0;
    /// Marks the ending, and its hint, as seen.
    virtual void SetDiscovered(EndingTypes ending) = 0;
    virtual bool IsHintDiscovered(EndingTypes ending) const = 0;
    virtual void SetHintDiscovered(EndingTypes ending) = 0;
    virtual void AddRun() = 0;
    virtual void SetRespawn(RespawnState respawn) = 0;
    virtual void RemoveRespawn() = 0;
    /// The stored checkpoint, or nullptr.
    virtual const RespawnState* GetRespawn() const = 0;
    /// True while the session holds a respawn state.
    virtual bool HasRespawn() const = 0;
    /// Drops the checkpoint and the used pedestal ids.
    virtual void ResetRespawnData() = 0;
    virtual void SetRespawnUsed(int id) = 0;
    /// A new list of the used pedestal ids.
    virtual std::vector<int> GetRespawnsUsed() const = 0;
    virtual void IncreaseRespawnUses() = 0;
    virtual void ResetRespawnUses() = 0;
};

/// What the ending scene is to show, made by whoever ends a run or replays an ending and kept by
/// the ending service until the next one.
struct EndingCinematicConfiguration {
    EndingTypes ending = EndingTypes::None;
    /// The ending had been unlocked before: the player may leave the ending scene early, and the
    /// hero's skin is put back afterwards.
    bool skippable = false;
    /// The ending scene's time scale while it plays (the ending service sets the slot's
    /// text-speed scale).
    float timeScale = 1;
};

/// Ends a run with an ending and hands over to the ending scene.
class IEndingService {
public:
    virtual ~IEndingService() = default;

    /// The configuration stored by the last LoadEnding; nullptr before the first. The ending
    /// scene reads it when it wakes and may change it while it plays.
    virtual std::shared_ptr<EndingCinematicConfiguration> CinematicConfiguration() const = 0;
    /// Ends the current run with `configuration.ending`: announces it, reports a new ending to
    /// the analytics, and once the screen is closed (at once without `useTransition`) unlocks it
    /// in the slot and changes to the ending scene.
    virtual void FinalizeRun(float runTime, EndingCinematicConfiguration configuration, bool useTransition) = 0;
    /// Stores the configuration (its time scale becomes the slot's text-speed scale) and runs
    /// `onTransitionEnded` (by default the change to the ending scene) once the screen is closed,
    /// or at once without `useTransition`.
    virtual void LoadEnding(EndingCinematicConfiguration configuration, bool useTransition,
                            std::function<void()> onTransitionEnded = {}) = 0;
};

}  // namespace Services
}  // namespace Brem
