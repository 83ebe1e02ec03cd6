/*
 * Lets a trigger depend on whether a campaign cinematic is ready, by comparing the service's flag
 * with the wanted value.
 */
#include "skins/cardgame/CardGameCampaignIsActiveCinematicRequirement.hpp"

#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

bool CardGameCampaignIsActiveCinematicRequirement::CheckRequirement() {
    // Equality makes the field work both ways: with `cinematicReady` false, the requirement holds
    // exactly while no cinematic is ready.
    return Core::Get<Services::ICardGameCampaignService>()->CinematicReady() == cinematicReady;
}

void CardGameCampaignIsActiveCinematicRequirement::Log(bool debug) {
    if (!debug) return;
    Core::Log()->Debug("CardGameCampaignIsActiveCinematicRequirement: {0}", CheckRequirement() ? "true" : "false");
}

void CardGameCampaignIsActiveCinematicRequirement::Describe(
    Engine::TypeBuilder<CardGameCampaignIsActiveCinematicRequirement>& t) {
    t.Field("cinematicReady", &CardGameCampaignIsActiveCinematicRequirement::cinematicReady);
}

}  // namespace Brem
