/*
 * Shows a banner for a fixed time at level start, on respawn, or both. Init shows it and
 * subscribes to the level manager's Respawned event as its flags ask, and that event leads back to
 * Show. Show runs DoShow, which waits and then calls Hide to start DoHide. The id in showRoutine_
 * links these steps, since a nonzero value means a show is still in progress.
 */
#include "kit/menu/UILevelStartScreen.hpp"

#include "engine/SceneObject.hpp"
#include "kit/level/LevelManager.hpp"

namespace Stridekit::Extras {

void UILevelStartScreen::Init() {
    if (showOnStart) Show();
    // The flag is read only here, so turning it on after Init does not subscribe.
    if (!showOnRespawn) return;
    LevelManager* manager = LevelManager::Instance();
    if (!manager) return;
    levelManager_ = manager;
    respawnedId_ = manager->Respawned.Add(
        [this](Engine::Component& sender, const SceneEventArgs& args) { HandleRespawned(sender, args); });
}

void UILevelStartScreen::OnDestroy() {
    if (LevelManager* manager = levelManager_.Get(); manager && respawnedId_ != 0)
        manager->Respawned.Remove(respawnedId_);
    respawnedId_ = 0;
}

void UILevelStartScreen::HandleRespawned(Engine::Component&, const SceneEventArgs&) { Show(); }

void UILevelStartScreen::Show() {
    // A respawn during the banner starts its time again rather than hiding it early.
    if (showRoutine_ != 0) StopRoutine(showRoutine_);
    // With totalShowTime 2, a respawn 1.5 seconds into the banner keeps it up until about 3.5
    // seconds.
    showRoutine_ = StartRoutine(DoShow());
}

Engine::Routine UILevelStartScreen::DoShow() {
    co_await Engine::NextFrame{};
    if (Engine::SceneObject* visible = visibleComponent.Get()) visible->SetActive(true);
    for (const Engine::Handle<FX_Base>& effect : showEffects)
        if (FX_Base* fx = effect.Get()) fx->StartEffect();
    co_await Engine::WaitSeconds{totalShowTime};
    // Cleared before hiding, so that a later Show does not try to stop a routine that has already
    // finished.
    showRoutine_ = 0;
    Hide();
}

void UILevelStartScreen::Hide() { StartRoutine(DoHide()); }

Engine::Routine UILevelStartScreen::DoHide() {
    co_await Engine::NextFrame{};
    bool anyEffect = false;
    for (const Engine::Handle<FX_Base>& effect : hideEffects) {
        if (FX_Base* fx = effect.Get()) {
            fx->StartEffect();
            anyEffect = true;
        }
    }
    // The object is switched off directly only when no hide effect was started.
    if (!anyEffect)
        if (Engine::SceneObject* visible = visibleComponent.Get()) visible->SetActive(false);
}

}  // namespace Stridekit::Extras
