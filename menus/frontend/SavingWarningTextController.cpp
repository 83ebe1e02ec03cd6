/*
 * Runs one notice of the first screen's queue: Awake caches the canvas group, Start makes it
 * transparent, and Activate plays a timed sequence that ends by asking for the next panel.
 */
#include "menus/frontend/SavingWarningTextController.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Brem {

void SavingWarningTextController::Describe(Engine::TypeBuilder<SavingWarningTextController>& t) {
    t.Field("fadingTime", &SavingWarningTextController::fadingTime)
        .Field("stayTime", &SavingWarningTextController::stayTime);
}

void SavingWarningTextController::Awake() { canvasGroup_ = GetComponent<Engine::CanvasGroup>(); }

void SavingWarningTextController::Start() {
    if (canvasGroup_) canvasGroup_->SetAlpha(0);
}

void SavingWarningTextController::Activate() {
    Owner().SetActive(true);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.AppendInterval(0.8);
    // Without a canvas group a plain wait replaces the fade, so the defaults still give 0.8 + 0.5
    // + 2 = 3.3 s.
    if (canvasGroup_) s.Append(Engine::Tweens::Fade(*canvasGroup_, 1, fadingTime));
    else s.AppendInterval(fadingTime);
    s.AppendInterval(stayTime);
    s.AppendCallback([] { InitialScreenDirector::TryShowNextPanel(); });
}

}  // namespace Brem
