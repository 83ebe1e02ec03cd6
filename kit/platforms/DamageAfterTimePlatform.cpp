/*
 * Damages a mob that stays on the platform for damageTime: Parent starts the countdown routine,
 * and UnParent stops it, so leaving early avoids the damage.
 */
#include "kit/platforms/DamageAfterTimePlatform.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Console.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

void DamageAfterTimePlatform::Parent(IMob& mob) {
    ParentOnStandPlatform::Parent(mob);
    StartRoutine(DamageCharacter(&mob));
}

void DamageAfterTimePlatform::UnParent(IMob& mob) {
    ParentOnStandPlatform::UnParent(mob);
    StopAllRoutines();
}

Engine::Routine DamageAfterTimePlatform::DamageCharacter(IMob* mob) {
    if (Enabled()) {
        automaticActivation = PlatformActivationType::ACTIVATE_ON_STAND;
        automaticDeactivation = PlatformDeactivationType::DEACTIVATE_ON_LEAVE;
    }
    // Handles are used because the target may be destroyed while the routine waits; they are read
    // again before the damage is dealt.
    Engine::Handle<CharacterHealth> health;
    Engine::Handle<Enemy> enemy;
    if (auto* character = dynamic_cast<Character*>(mob)) health = character->GetComponentInChildren<CharacterHealth>();
    else enemy = dynamic_cast<Enemy*>(mob);
    if (!health && !enemy) {
        Engine::Console::Warning(
            "DamageAfterTimePlatform couldn't find an Enemy or CharacterHealth and thus cannot damage Character");
        co_return;
    }
    // With damageTime 1 and frames of 0.4 the timer goes 0.6, 0.2, -0.2, so damage falls on the
    // third frame. At zero or below there is no wait.
    float timer = damageTime;
    while (timer > 0) {
        co_await Engine::NextFrame{};
        timer -= TimeManager::FrameTime();
    }
    damageInfo_ = DamageInfo(damageAmount, damageType, {0, -1});
    if (Enemy* e = enemy.Get()) e->Damage(&damageInfo_);
    else if (CharacterHealth* h = health.Get()) h->Damage(&damageInfo_);
}

}  // namespace Stridekit
