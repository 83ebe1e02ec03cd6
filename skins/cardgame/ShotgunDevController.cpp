/*
 * Ties a developer's visibility to the killed-developers service and passes enter and exit
 * requests to the `ShotgunDevAnimations` beside it. The first frame sets visibility from the
 * service, and a kill reported later hides the object through the subscription made on waking.
 * That subscription is removed by its token on destruction.
 */
#include "skins/cardgame/ShotgunDevController.hpp"

#include "engine/SceneObject.hpp"
#include "services/container/Core.hpp"
#include "skins/cardgame/ShotgunDevAnimations.hpp"

namespace Brem {

void ShotgunDevController::Describe(Engine::TypeBuilder<ShotgunDevController>& t) {
    t.Field("developer", &ShotgunDevController::developer).Field("showAnyway", &ShotgunDevController::showAnyway);
}

void ShotgunDevController::Awake() {
    killedDevs = Core::Get<Services::IKilledDevsService>();
    Engine::Handle<ShotgunDevController> self(this);
    killToken_ = killedDevs->AddOnKilledDeveloper([self](Services::Developer dev) {
        ShotgunDevController* c = self.Get();
        if (c && dev == c->developer) c->SetVisible(false);
    });
}

void ShotgunDevController::Start() { RefreshVisible(); }

void ShotgunDevController::OnDestroy() {
    if (killedDevs) killedDevs->RemoveOnKilledDeveloper(killToken_);
}

bool ShotgunDevController::Visible() const { return Owner().ActiveSelf(); }

// `showAnyway` wins over the argument, so with it set even a reported kill leaves the object
// active.
void ShotgunDevController::SetVisible(bool value) { Owner().SetActive(showAnyway || value); }

bool ShotgunDevController::Killed() const {
    // The stage may ask before `Awake` has filled the member, hence the direct lookup.
    auto service = killedDevs ? killedDevs : Core::Get<Services::IKilledDevsService>();
    return service->IsKilled(developer);
}

void ShotgunDevController::EnterAnimation(float duration) {
    if (auto* animations = GetComponent<ShotgunDevAnimations>()) animations->Enter(duration);
}

void ShotgunDevController::ExitAnimation(float duration) {
    if (auto* animations = GetComponent<ShotgunDevAnimations>()) animations->Exit(duration);
}

}  // namespace Brem
