#pragma once
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerRequirements.hpp"

namespace Brem {

/// Holds when the campaign's readiness for a cinematic equals `cinematicReady`.
class CardGameCampaignIsActiveCinematicRequirement : public ITriggerRequirement {
public:
    bool cinematicReady = false;

    bool CheckRequirement() override;
    void Log(bool debug) override;
    static void Describe(Engine::TypeBuilder<CardGameCampaignIsActiveCinematicRequirement>& t);
};

}  // namespace Brem
