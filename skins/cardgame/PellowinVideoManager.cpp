/*
 * Drives a slide player from the level's button and ties its flash, the button and the grate to
 * it. Playing shows the flash, and both ways of ending hide it. A stop frees the button at once
 * and leaves the grate alone, while a finished video activates the grate and frees the button
 * later.
 */
#include "skins/cardgame/PellowinVideoManager.hpp"

#include <functional>

#include "engine/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "presentation/slides/SlidesPlayer.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "skins/cardgame/PellowinPlayButtonReset.hpp"
#include "world/setpieces/Platform.hpp"

namespace Brem {

void PellowinVideoManager::Describe(Engine::TypeBuilder<PellowinVideoManager>& t) {
    t.Field("video", &PellowinVideoManager::video)
        .Field("button", &PellowinVideoManager::button)
        .Field("videoFlash", &PellowinVideoManager::videoFlash)
        .Field("finalGrate", &PellowinVideoManager::finalGrate);
}

void PellowinVideoManager::Awake() {
    // Shared by the callbacks below, which look the manager up anew each time and do nothing once
    // it is gone.
    Engine::Handle<PellowinVideoManager> self(this);
    Services::Events::Subscribe<Services::E_OnGamePaused>(&Owner(), std::function<void()>([self] {
        if (auto* m = self.Get())
            if (SlidesPlayer* v = m->video.Get()) v->Pause();
    }));
    Services::Events::Subscribe<Services::E_OnGameUnpaused>(&Owner(), std::function<void()>([self] {
        if (auto* m = self.Get())
            if (SlidesPlayer* v = m->video.Get()) v->Unpause();
    }));
    if (SlidesPlayer* v = video.Get())
        finishedToken_ = v->OnFinished.Add([self] {
            if (auto* m = self.Get()) m->OpenTheGrateToTheUltimateAndTheMostEpicEndingYouHaveEverSeen();
        });
}

void PellowinVideoManager::OnDestroy() {
    // The player can outlive this component, so the callback is taken off it here if it still
    // exists.
    if (SlidesPlayer* v = video.Get()) v->OnFinished.Remove(finishedToken_);
}

// Hides the flash at the start, whatever state the scene gave it.
void PellowinVideoManager::Start() { ShowFlash(false); }

void PellowinVideoManager::ShowFlash(bool shown) {
    if (Engine::SpriteRenderer* flash = videoFlash.Get()) flash->SetEnabled(shown);
}

void PellowinVideoManager::PlayVideo() {
    if (SlidesPlayer* v = video.Get()) v->Play();
    ShowFlash(true);
}

void PellowinVideoManager::StopVideo() {
    if (SlidesPlayer* v = video.Get()) v->Stop();
    if (PellowinPlayButtonReset* b = button.Get()) b->ResetButton();
    ShowFlash(false);
}

void PellowinVideoManager::OpenTheGrateToTheUltimateAndTheMostEpicEndingYouHaveEverSeen() {
    ShowFlash(false);
    // The wait runs as a routine, so the grate is activated now, not after the delay.
    StartRoutine(ResetButtonLater());
    if (Platform* grate = finalGrate.Get()) grate->Activate();
}

Engine::Routine PellowinVideoManager::ResetButtonLater() {
    co_await Engine::WaitSeconds{ButtonResetDelay};
    // The handle is read after the wait, since the button may have been destroyed meanwhile.
    if (PellowinPlayButtonReset* b = button.Get()) b->ResetButton();
}

}  // namespace Brem
