#pragma once
#include <memory>

#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/ISaveSlotService.hpp"

namespace Brem {

/// The campaign's record of one save slot, stored under "card_game_campaign".
struct CardGameCampaignData {
    /// Cinematics still owed.
    int cinematicsToTrigger = 0;
    /// The place, in the order developers were killed, of the developer the next cinematic is about.
    int killedDeveloperIndex = 0;

    static void Describe(Engine::TypeBuilder<CardGameCampaignData>& t) {
        t.Field("cinematicsToTrigger", &CardGameCampaignData::cinematicsToTrigger)
            .Field("killedDeveloperIndex", &CardGameCampaignData::killedDeveloperIndex);
    }
    bool operator==(const CardGameCampaignData&) const = default;
};

/// The campaign's settings ("CardGameCampaignConfig" at the resources root). Only
/// `maxDevsKilled` is read by the campaign; the rest belongs to its cinematic.
class CardGameCampaignConfig : public Engine::DataAsset {
public:
    int maxDevsKilled = 3;
    /// The path of the first dialogue of the developers.
    std::string firstDialogue;
    std::string pressAnyKey;
    std::vector<std::string> tags;

    static void Describe(Engine::TypeBuilder<CardGameCampaignConfig>& t) {
        t.Field("maxDevsKilled", &CardGameCampaignConfig::maxDevsKilled)
            .Field("firstDialogue", &CardGameCampaignConfig::firstDialogue)
            .Field("pressAnyKey", &CardGameCampaignConfig::pressAnyKey)
            .Field("tags", &CardGameCampaignConfig::tags);
    }
};

/// The card-game campaign of editions that have it: each killed developer (up to
/// `maxDevsKilled`, and not the last one alive) owes one cinematic, ready at once and at the start
/// of later runs while some developer lives. The record is per slot and reloads on a slot change.
class CardGameCampaignProvider : public Services::ICardGameCampaignService {
public:
    static constexpr const char* CARD_GAME_CAMPAIGN_DBKEY = "card_game_campaign";
    static constexpr const char* ConfigPath = "CardGameCampaignConfig";

    CardGameCampaignProvider();
    ~CardGameCampaignProvider() override;
    CardGameCampaignProvider(const CardGameCampaignProvider&) = delete;
    CardGameCampaignProvider& operator=(const CardGameCampaignProvider&) = delete;

    Services::Developer FirstKilledDeveloper() const override;
    bool CinematicReady() const override { return cinematicReady_; }
    void NotifyNewRun() override;
    void NotifyCinematicTriggered() override;

    const CardGameCampaignData& Data() const { return data_; }
    const CardGameCampaignConfig& Config() const { return *config_; }

private:
    void LoadData();
    void Report();
    void Save();

    std::shared_ptr<Services::ISaveSlotService> saveSlot_;
    std::shared_ptr<Services::IKilledDevsService> killedDevs_;
    std::shared_ptr<CardGameCampaignConfig> config_;
    CardGameCampaignData data_;
    bool cinematicReady_ = false;
    EventToken slotToken_ = 0;
    EventToken killToken_ = 0;
};

}  // namespace Brem
