/*
 * Picks the current season and shows its sprite set through the mod service. Both constructors run
 * Build, which loads the seasons, stores the current name and calls Apply; an empty name means no
 * season and makes Apply do nothing. SetEnabled later turns the set off and on without reading the
 * seasons again.
 */
#include "skins/platform/GameEventService.hpp"

#include <stdexcept>

#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"
#include "skins/mods/SpriteModService.hpp"
#include "skins/platform/EventsSeasons.hpp"

namespace Brem {

GameEventService::GameEventService() : lookUpMods_(true) { Build(); }

GameEventService::GameEventService(std::shared_ptr<SpriteModService> mods) : mods_(std::move(mods)) { Build(); }

SpriteModService* GameEventService::Mods() {
    // A service passed in as nullptr is not replaced, because only the default constructor sets
    // lookUpMods_; with it set, the lookup is repeated until it finds one.
    if (!mods_ && lookUpMods_) mods_ = SpriteModService::Registered();
    return mods_.get();
}

void GameEventService::Build() {
    std::shared_ptr<EventsSeasons> seasons;
    try {
        seasons = Engine::Resources::Load<EventsSeasons>(EventsSeasons::EVENTS_SEASONS);
    } catch (const std::exception& e) {
        if (auto log = Core::Log()) log->Error(e.what());
    }
    if (!seasons || seasons->seasons.empty()) {
        if (auto log = Core::Log()) log->Error("Events empty or not found");
        return;
    }
    currentEvent_ = seasons->Current();
    Apply();
}

void GameEventService::Apply() {
    if (currentEvent_.empty()) return;
    try {
        SpriteModService* mods = Mods();
        if (!mods) throw std::runtime_error("There is no sprite-mod service to show the season \"" + currentEvent_ + "\"");
        mods->SetCurrentSet(currentEvent_);
    } catch (const std::exception& e) {
        if (auto log = Core::Log()) log->Error(e.what());
    }
}

bool GameEventService::enabled() const {
    // Being const, this does not look the service up: it stays false until Mods() has found one.
    return !currentEvent_.empty() && mods_ && mods_->hasActiveMod();
}

void GameEventService::SetEnabled(bool value) {
    SpriteModService* mods = Mods();
    if (value) {
        if (!mods || !mods->hasActiveMod()) Apply();
    } else if (mods && mods->hasActiveMod()) {
        mods->DeactivateCurrent();
    }
}

}  // namespace Brem
