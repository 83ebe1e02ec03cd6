/*
 * Declares a condition that ties the owner to one power-up type, with a manager handle that is
 * filled in during the check itself.
 */
#pragma once
#include <cstdint>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class PowerUpManager;

/// Lets the owner act while the character's power-up `powerUpType` is active.
class PowerUpActiveCondition : public AdditionalCondition {
public:
    // Runtime state written by CheckCondition; it is left out of Describe, unlike the two settings
    // below.
    Engine::Handle<PowerUpManager> powerUpManager;
    std::string powerUpType;
    // When false, each check with a character looks the manager up again.
    bool cachePowerUpManager = true;

    bool CheckCondition(Character* character, const ConditionAsker& other) override;

    static void Describe(Engine::TypeBuilder<PowerUpActiveCondition>& t) {
        t.Field("powerUpType", &PowerUpActiveCondition::powerUpType)
            .Field("cachePowerUpManager", &PowerUpActiveCondition::cachePowerUpManager);
    }
};

}  // namespace Stridekit
