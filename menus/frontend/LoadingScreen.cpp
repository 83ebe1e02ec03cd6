/*
 * Runs a background scene load behind a fading canvas group, as a small state machine.
 * StartLoading starts the loader and the fade-in together, Update polls the loader once the
 * fade-in has ended, and ActivateGameplayScene waits out the rest of the minimum time, fades out
 * and hands over to the loaded scene. The callbacks hold a handle to the screen and do nothing
 * once it is gone.
 */
#include "menus/frontend/LoadingScreen.hpp"

#include <algorithm>

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "services/container/Core.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/scenes/SceneAsyncLoader.hpp"

namespace Brem {

void LoadingScreen::Describe(Engine::TypeBuilder<LoadingScreen>& t) {
    t.Field("scene", &LoadingScreen::scene)
        .Field("fader", &LoadingScreen::fader)
        .Field("fadeDuration", &LoadingScreen::fadeDuration)
        .Field("baseDelay", &LoadingScreen::baseDelay)
        .Field("startOnAwake", &LoadingScreen::startOnAwake)
        .Field("changeSceneWhenLoaded", &LoadingScreen::changeSceneWhenLoaded)
        .Field("onComplete", &LoadingScreen::onComplete);
}

void LoadingScreen::Start() {
    if (Engine::CanvasGroup* group = fader.Get()) group->SetAlpha(0);
    if (startOnAwake) StartLoading();
}

void LoadingScreen::StartLoading() {
    // The loader is kept after use, so a call after the first is ignored even when the state is
    // back to Hidden.
    if (state_ != SceneState::Hidden || sceneLoader_) return;
    sceneLoader_ = Core::Get<Services::ISceneService>()->GetAsyncLoader(scene);
    state_ = SceneState::FadeIn;
    sceneLoader_->Start();
    Engine::Handle<LoadingScreen> self(this);
    auto shown = [self] {
        LoadingScreen* me = self.Get();
        if (!me) return;
        me->loadingTime_.emplace(true, true);
        // Update acts only in Show, so a load that ends during the fade-in waits for this.
        me->state_ = SceneState::Show;
    };
    if (Engine::CanvasGroup* group = fader.Get()) Engine::Tweens::Fade(*group, 1, fadeDuration).OnComplete(shown);
    else shown();
}

// Goes negative once the load outlasts the delay: 5 seconds with 7 elapsed gives -2, which
// ActivateGameplayScene raises to 0.
float LoadingScreen::CalculateDelay() const {
    return baseDelay - (loadingTime_ ? loadingTime_->TimeElapsed() : 0.f);
}

void LoadingScreen::Update() {
    // A load that failed was reported by the engine; the screen then stays.
    if (state_ == SceneState::Show && sceneLoader_ && sceneLoader_->ReadyToActivate()) ActivateGameplayScene();
}

void LoadingScreen::ActivateGameplayScene() {
    // Leaving Show first keeps the next Update from building a second sequence.
    state_ = SceneState::FadeOut;
    Engine::Handle<LoadingScreen> self(this);
    auto finished = [self] {
        LoadingScreen* me = self.Get();
        if (!me) return;
        me->state_ = SceneState::Hidden;
        me->onComplete.Invoke();
        if (me->changeSceneWhenLoaded) me->ShowScene();
    };
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.AppendInterval(std::max(0.f, CalculateDelay()));
    if (Engine::CanvasGroup* group = fader.Get()) s.Append(Engine::Tweens::Fade(*group, 0, fadeDuration));
    s.AppendCallback(finished);
}

void LoadingScreen::ShowScene() {
    if (sceneLoader_) sceneLoader_->Show();
}

}  // namespace Brem
