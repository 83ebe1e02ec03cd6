/*
 * Fetches the campaign service; before Start, both notifications do nothing.
 */
#include "skins/cardgame/CardGameCampaignTest.hpp"

#include "services/container/Core.hpp"

namespace Brem {

void CardGameCampaignTest::Start() { service = Core::Get<Services::ICardGameCampaignService>(); }

}  // namespace Brem
