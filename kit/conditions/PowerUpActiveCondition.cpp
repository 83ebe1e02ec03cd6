/*
 * Asks the character's power-up manager whether the configured type is active. Each check that
 * finds no manager logs a warning and refuses.
 */
#include "kit/conditions/PowerUpActiveCondition.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "kit/powerups/PowerUpManager.hpp"

namespace Stridekit {

bool PowerUpActiveCondition::CheckCondition(Character* character, const ConditionAsker&) {
    // A null character leaves the handle as it was, so a manager found earlier can still answer.
    if ((!powerUpManager.Get() || !cachePowerUpManager) && character)
        powerUpManager = character->Owner().GetComponentInChildren<PowerUpManager>();
    PowerUpManager* manager = powerUpManager.Get();
    if (!manager) {
        Engine::Console::Warning("Conditions checks for power-ups but the character has no power up manager.");
        return false;
    }
    return manager->IsActive(powerUpType);
}

}  // namespace Stridekit
