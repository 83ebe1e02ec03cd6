/*
 * Keeps count of the cinematics a save slot owes, raising the count when a developer is killed and
 * lowering it when a cinematic has been shown. Each change is saved at once, while the ready flag
 * lives in memory only and is raised again by a new run.
 */
#include "skins/cardgame/CardGameCampaignProvider.hpp"

#include <algorithm>
#include <exception>

#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

CardGameCampaignProvider::CardGameCampaignProvider() {
    saveSlot_ = Core::Get<Services::ISaveSlotService>();
    killedDevs_ = Core::Get<Services::IKilledDevsService>();
    slotToken_ = saveSlot_->AddOnSlotChange([this] { LoadData(); });
    killToken_ = killedDevs_->AddOnKilledDeveloper([this](Services::Developer) { Report(); });
    try {
        config_ = Engine::Resources::Load<CardGameCampaignConfig>(ConfigPath);
    } catch (const std::exception& e) {
        Core::Log()->Warning("CardGameCampaign: {0}; the default settings stand", e.what());
    }
    // There must be a config before LoadData, which reads its limit without a null test.
    if (!config_) config_ = std::make_shared<CardGameCampaignConfig>();
    LoadData();
}

CardGameCampaignProvider::~CardGameCampaignProvider() {
    // Both callbacks capture `this`, so they must be removed before the object goes.
    saveSlot_->RemoveOnSlotChange(slotToken_);
    killedDevs_->RemoveOnKilledDeveloper(killToken_);
}

void CardGameCampaignProvider::LoadData() {
    // A slot without a record starts from its kills: with 5 killed and a limit of 3, it owes 3,
    // beginning at place 0.
    const CardGameCampaignData fallback{std::min(killedDevs_->Count(), config_->maxDevsKilled), 0};
    Engine::Promise<CardGameCampaignData> loaded = saveSlot_->Load<CardGameCampaignData>(CARD_GAME_CAMPAIGN_DBKEY, fallback);
    data_ = fallback;
    if (loaded.IsResolved()) data_ = loaded.Value();
    else if (loaded.IsRejected())
        Core::Log()->Error("CardGameCampaign: the stored record cannot be read ({0}); starting from the killed developers",
                           loaded.ErrorText());
    // A hand-edited or damaged record never owes a negative number of cinematics.
    data_.cinematicsToTrigger = std::max(data_.cinematicsToTrigger, 0);
    data_.killedDeveloperIndex = std::max(data_.killedDeveloperIndex, 0);
}

Services::Developer CardGameCampaignProvider::FirstKilledDeveloper() const {
    return killedDevs_->GetKilledDeveloperByOrder(data_.killedDeveloperIndex);
}

void CardGameCampaignProvider::NotifyNewRun() {
    if (data_.cinematicsToTrigger > 0 && !killedDevs_->All()) cinematicReady_ = true;
}

void CardGameCampaignProvider::NotifyCinematicTriggered() {
    // The ready flag may be left from the slot played before a slot change: it is cleared, but
    // only a cinematic actually owed is counted off.
    if (!cinematicReady_ && data_.cinematicsToTrigger <= 0) return;
    // With 2 owed at place 0, one call leaves 1 owed at place 1.
    cinematicReady_ = false;
    if (data_.cinematicsToTrigger <= 0) return;
    --data_.cinematicsToTrigger;
    ++data_.killedDeveloperIndex;
    Save();
}

void CardGameCampaignProvider::Report() {
    // The limit is inclusive: at the default of 3, a count of 3 still owes a cinematic and a count
    // of 4 does not.
    if (killedDevs_->Count() > config_->maxDevsKilled || killedDevs_->All()) return;
    ++data_.cinematicsToTrigger;
    // Raised before the event goes out, because the controller's handler builds nothing unless the
    // flag is set.
    cinematicReady_ = true;
    Services::Events::Trigger<Services::CardGameCampaign_OnDeadDeveloper>();
    Save();
}

void CardGameCampaignProvider::Save() { saveSlot_->Save(CARD_GAME_CAMPAIGN_DBKEY, data_); }

}  // namespace Brem
