/*
 * Keeps the flags of each ending in a map that is filled from the progression service and filled
 * again after each progression load. Readers go through Find, where a missing entry means false,
 * and writers through Mark, which logs the miss and changes nothing. The respawn data lives beside
 * the map and is dropped on a slot change instead, so the two callbacks set up in the constructor
 * reset different parts of the state.
 */
#include "run/session/SessionProvider.hpp"

#include "run/endings/EndingData.hpp"
#include "run/session/InitialTextDefaults.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

// The order matters: Rebuild reads `progression_`, so the service is fetched first. Both callbacks
// capture `this`, and their tokens are kept for the destructor to remove them.
SessionProvider::SessionProvider() {
    progression_ = Core::Get<Services::IProgressionService>();
    Rebuild();
    progressionLoaded_ = progression_->AddOnProgressionLoaded([this] { Rebuild(); });
    slots_ = Core::Get<Services::ISaveSlotService>();
    slotChange_ = slots_->AddOnSlotChange([this] {
        ResetRespawnData();
        ResetRespawnUses();
    });
}

SessionProvider::~SessionProvider() {
    progression_->RemoveOnProgressionLoaded(progressionLoaded_);
    slots_->RemoveOnSlotChange(slotChange_);
}

void SessionProvider::Rebuild() {
    // With this entry, marking None finds a record and logs no error.
    endingSessionData_[EndingTypes::None] = EndingSessionData{};
    const EndingTypes lastRun = progression_->EndingUnlockedInLastRun().endingType;
    for (const std::shared_ptr<EndingData>& record : progression_->GetAllEndings()) {
        const EndingTypes ending = record->endingType;
        const bool unlocked = progression_->IsEndingUnlocked(ending);
        // For a revealed hint, a locked ending gets {false, false, true}, the last run's unlocked
        // ending {true, false, true} and another unlocked ending {true, true, true}.
        endingSessionData_[ending] =
            EndingSessionData{unlocked, unlocked && ending != lastRun, progression_->HasHint(ending)};
    }
    lastEndingViewedIsUnlocked_ = false;
    runs_ = 0;
}

const EndingSessionData* SessionProvider::Find(EndingTypes ending) const {
    auto it = endingSessionData_.find(ending);
    return it == endingSessionData_.end() ? nullptr : &it->second;
}

// Unlike `endingSessionData_[ending]`, the lookup never creates an entry, so an ending without a
// record stays absent.
EndingSessionData* SessionProvider::Mark(EndingTypes ending) {
    auto it = endingSessionData_.find(ending);
    if (it != endingSessionData_.end()) return &it->second;
    Core::Log()->Error("Session: the ending {0} ({1}) has no record; nothing is marked",
                       EnumUtils<EndingTypes>::ToString(ending), static_cast<int>(ending));
    return nullptr;
}

void SessionProvider::SetCinematicTextReaded(EndingTypes ending) {
    if (EndingSessionData* data = Mark(ending)) data->initialTextReaded = true;
}

bool SessionProvider::IsInitialTextReaded(EndingTypes ending) const {
    const EndingSessionData* data = Find(ending);
    return data && data->initialTextReaded;
}

std::string SessionProvider::GetCinematicText() {
    const EndingData& lastRun = progression_->EndingUnlockedInLastRun();
    std::shared_ptr<Services::ISceneService> scenes = scenes_.lock();
    if (!scenes) {
        scenes = Core::Get<Services::ISceneService>();
        scenes_ = scenes;
    }
    // Through the loading screen the previous scene is the gameplay scene itself; what counts is
    // where the loading screen was entered from, as the loading screen decides its own text.
    const Services::SceneData previous = scenes->SceneBeforeLoading();
    // After a rebuild the last run's ending is unread, so its own text is returned until
    // SetCinematicTextReaded marks it; this method does not mark it.
    if (IsInitialTextReaded(lastRun.endingType) && lastEndingViewedIsUnlocked_ &&
        previous.HasSame(Services::SceneTypes::Ending, Services::SceneFamilies::Main))
        return InitialTextDefaults::GetRandomText();
    return lastRun.NextIntroText();
}

bool SessionProvider::IsDiscovered(EndingTypes ending) const {
    const EndingSessionData* data = Find(ending);
    return data && data->discovered;
}

bool SessionProvider::HasAllEndingsUnlockedDiscovered() const {
    for (EndingTypes ending : progression_->UnlockedEndings()) {
        const EndingSessionData* data = Find(ending);
        if (data && !data->discovered) return false;
    }
    return true;
}

void SessionProvider::SetDiscovered(EndingTypes ending) {
    if (EndingSessionData* data = Mark(ending)) {
        data->discovered = true;
        // Seeing an ending settles its hint too; SetHintDiscovered does not work the other way
        // round.
        data->hintDiscovered = true;
    }
}

bool SessionProvider::IsHintDiscovered(EndingTypes ending) const {
    const EndingSessionData* data = Find(ending);
    return data && data->hintDiscovered;
}

void SessionProvider::SetHintDiscovered(EndingTypes ending) {
    if (EndingSessionData* data = Mark(ending)) data->hintDiscovered = true;
}

// The count of consecutive respawns is left alone here, which is why the slot callback also calls
// ResetRespawnUses.
void SessionProvider::ResetRespawnData() {
    respawn_.reset();
    respawnsUsed_.clear();
}

}  // namespace Brem
