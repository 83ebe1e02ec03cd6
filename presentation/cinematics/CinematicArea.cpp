#include "presentation/cinematics/CinematicArea.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void CinematicArea::Describe(Engine::TypeBuilder<CinematicArea>& t) {
    t.Field("deactivateObjectOnComplete", &CinematicArea::deactivateObjectOnComplete)
        .Field("activateOnExit", &CinematicArea::activateOnExit);
}

void CinematicArea::OnTriggerEnterAction(Engine::Collider2D& collider) {
    if (!activateOnExit) PlayFor(collider);
}

void CinematicArea::OnTriggerExitAction(Engine::Collider2D& collider) {
    if (activateOnExit) PlayFor(collider);
}

void CinematicArea::PlayFor(Engine::Collider2D& collider) {
    if (!collider.Owner().GetComponent<Hero>()) return;
    CinematicManager* cinematic = GetComponent<CinematicManager>();
    if (!cinematic) return;
    Engine::Handle<CinematicArea> self(this);
    cinematic->PlayCinematic([self] {
        if (CinematicArea* area = self.Get()) area->OnCinematicFinished();
    });
}

void CinematicArea::OnCinematicFinished() {
    if (!deactivateObjectOnComplete) return;
    if (Engine::Collider2D* own = Trigger()) own->SetEnabled(false);
}

}  // namespace Brem
