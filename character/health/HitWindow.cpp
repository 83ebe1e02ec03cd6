/*
 * Runs one on-off cycle of a collider as a coroutine, looking the handle up again after each wait.
 */
#include "character/health/HitWindow.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

Engine::Routine HitWindow(float& timer, float enableTime, float disableTime,
                          const Engine::Handle<Engine::Collider2D>& collider) {
    timer = 0;
    co_await TimeManager::CountUp(timer, enableTime);
    if (Engine::Collider2D* c = collider.Get()) c->SetEnabled(true);
    // The timer runs on without a reset: times 0.2 and 0.5 keep the collider on for about 0.3.
    co_await TimeManager::CountUp(timer, disableTime);
    if (Engine::Collider2D* c = collider.Get()) c->SetEnabled(false);
}

}  // namespace Stridekit
