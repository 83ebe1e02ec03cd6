/*
 * Runs the countdown between an enemy's decisions and stores its enemy and target.
 */
#include "kit/enemies/EnemyAI.hpp"

#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

bool EnemyAI::UpdateTimer() {
    decisionTimer -= TimeManager::FrameTime();
    if (decisionTimer > 0) return false;
    // Overshoot is dropped; an interval of 0 makes every call return true.
    decisionTimer = decisionInterval;
    return true;
}

void EnemyAI::Init(Enemy& owner) { enemy = &owner; }

void EnemyAI::SetCurrentTarget(Character* target) { currentTarget_ = target; }

}  // namespace Stridekit
