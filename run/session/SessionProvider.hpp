#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/contracts/RunServices.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

/// What the session knows of one ending.
struct EndingSessionData {
    /// Seen in the gallery.
    bool discovered = false;
    /// The opening text of the run after this ending has been shown.
    bool initialTextReaded = false;
    /// Its hint has been seen in the gallery.
    bool hintDiscovered = false;
};

/// The in-memory play session (see ISessionService). Its per-ending flags are rebuilt from the
/// slot's progression each time the progression loads a slot: every unlocked ending counts as
/// seen, every revealed hint as known, and only the last run's ending still has its follow-up
/// text to show.
///
/// The checkpoint belongs to the slot it was set in: a slot change drops it, with the used
/// pedestals and the respawns in a row, so that a run in another slot never comes back with
/// this slot's items.
///
/// Endings without a catalogue record have no flags: they read as not seen and are left out of
/// HasAllEndingsUnlockedDiscovered.
class SessionProvider : public Services::ISessionService {
public:
    SessionProvider();
    ~SessionProvider() override;
    SessionProvider(const SessionProvider&) = delete;
    SessionProvider& operator=(const SessionProvider&) = delete;

    int RespawnConsecutiveUses() const override { return respawnConsecutiveUses_; }
    int Runs() const override { return runs_; }
    void LastEndingViewedIsUnlocked(bool value) override { lastEndingViewedIsUnlocked_ = value; }
    void SetCinematicTextReaded(EndingTypes ending) override;
    bool IsInitialTextReaded(EndingTypes ending) const override;
    std::string GetCinematicText() override;
    bool IsDiscovered(EndingTypes ending) const override;
    bool HasAllEndingsUnlockedDiscovered() const override;
    void SetDiscovered(EndingTypes ending) override;
    bool IsHintDiscovered(EndingTypes ending) const override;
    void SetHintDiscovered(EndingTypes ending) override;
    void AddRun() override { ++runs_; }
    void SetRespawn(RespawnState respawn) override { respawn_ = std::move(respawn); }
    void RemoveRespawn() override { respawn_.reset(); }
    const RespawnState* GetRespawn() const override { return respawn_ ? &*respawn_ : nullptr; }
    bool HasRespawn() const override { return respawn_.has_value(); }
    void ResetRespawnData() override;
    void SetRespawnUsed(int id) override { respawnsUsed_.insert(id); }
    std::vector<int> GetRespawnsUsed() const override { return {respawnsUsed_.begin(), respawnsUsed_.end()}; }
    void IncreaseRespawnUses() override { ++respawnConsecutiveUses_; }
    void ResetRespawnUses() override { respawnConsecutiveUses_ = 0; }

    void ResetRunCounter() { runs_ = 0; }
    bool IsRespawnUsed(int id) const { return respawnsUsed_.count(id) != 0; }
    bool LastEndingViewedIsUnlocked() const { return lastEndingViewedIsUnlocked_; }

private:
    void Rebuild();
    const EndingSessionData* Find(EndingTypes ending) const;
    EndingSessionData* Mark(EndingTypes ending);

    std::map<EndingTypes, EndingSessionData> endingSessionData_;
    std::set<int> respawnsUsed_;
    std::optional<RespawnState> respawn_;
    bool lastEndingViewedIsUnlocked_ = false;
    std::shared_ptr<Services::IProgressionService> progression_;
    std::shared_ptr<Services::ISaveSlotService> slots_;
    // Held weakly: the scene service holds the session.
    std::weak_ptr<Services::ISceneService> scenes_;
    int respawnConsecutiveUses_ = 0;
    int runs_ = 0;
    EventToken progressionLoaded_ = 0;
    EventToken slotChange_ = 0;
};

}  // namespace Brem
