/*
 * Listens for the respawn event and answers it by hiding the hero, then starting the cinematic on
 * its own object.
 */
#include "presentation/runstart/RespawnCinematicBehaviour.hpp"

#include <functional>

#include "engine/SceneObject.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

void RespawnCinematicBehaviour::Awake() {
    // The listener captures a handle and checks it at each event, so a null handle turns the call
    // into a no-op.
    Engine::Handle<RespawnCinematicBehaviour> self(this);
    Events::Subscribe<E_TriggerRespawnCinematic>(&Owner(), std::function<void()>([self] {
        if (auto* b = self.Get()) b->OnTriggerRespawnCinematic();
    }));
}

void RespawnCinematicBehaviour::OnTriggerRespawnCinematic() {
    if (Hero* hero = Hero::Instance()) hero->SetVisible(false);
    if (auto* cinematic = GetComponent<CinematicManager>()) cinematic->Play();
}

}  // namespace Brem
