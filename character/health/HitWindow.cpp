#include "character/health/HitWindow.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

Engine::Routine HitWindow(float& timer, float enableTime, float disableTime,
                          const Engine::Handle<Engine::Collider2D>& collider) {
    timer = 0;
    while (timer < enableTime) {
        timer += TimeManager::FrameTime();
        co_await Engine::NextFrame{};
    }
    if (Engine::Collider2D* c = collider.Get()) c->SetEnabled(true);
    while (timer < disableTime) {
        timer += TimeManager::FrameTime();
        co_await Engine::NextFrame{};
    }
    if (Engine::Collider2D* c = collider.Get()) c->SetEnabled(false);
}

}  // namespace Stridekit
