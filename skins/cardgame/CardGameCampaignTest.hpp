#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

/// A developer bench: the campaign's two notifications by hand.
class CardGameCampaignTest : public Engine::Component {
public:
    std::shared_ptr<Services::ICardGameCampaignService> service;

    void NotifyNewRun() {
        if (service) service->NotifyNewRun();
    }
    void NotifyCinematicTriggered() {
        if (service) service->NotifyCinematicTriggered();
    }

protected:
    void Start() override;
};

}  // namespace Brem
