/*
 * Runs a timer down in Update; Activated refills it, and the check passes once it is used up.
 */
#include "kit/conditions/CoolDownCondition.hpp"

#include "character/common/TimeManager.hpp"

namespace Stridekit {

void CoolDownCondition::Awake() {
    if (!startEnabled) currentTimer = coolDownTime;
}

void CoolDownCondition::Update() {
    // The last step can take the timer below zero, which is why the check tests <= 0.
    if (currentTimer > 0) currentTimer -= TimeManager::FrameTime();
}

bool CoolDownCondition::CheckCondition(Character*, const ConditionAsker&) { return currentTimer <= 0; }

void CoolDownCondition::Activated(Character*, const ConditionAsker&) { currentTimer = coolDownTime; }

}  // namespace Stridekit
