/*
 * Insets a panel's anchors by the letterbox controller's amount. A switch stores the final amount
 * and starts the clock, then Update follows the live amount until the animation time has passed.
 */
#include "presentation/camera/LetterBoxPanel.hpp"

#include "engine/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Brem {

void LetterBoxPanel::Awake() {
    rectTransform_ = Engine::Handle<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    letterbox_ = Engine::Handle<LetterboxController>(LetterboxController::Instance());
    chronometer_ = Chronometer(false, false);
    if (LetterboxController* letterbox = letterbox_.Get()) {
        Engine::Handle<LetterBoxPanel> self(this);
        token_ = letterbox->OnLetterboxAction.Add([self](bool on) {
            if (LetterBoxPanel* me = self.Get()) me->OnLetterboxAction(on);
        });
    }
}

void LetterBoxPanel::OnDestroy() {
    if (LetterboxController* letterbox = letterbox_.Get()) letterbox->OnLetterboxAction.Remove(token_);
    token_ = 0;
}

void LetterBoxPanel::OnLetterboxAction(bool on) {
    LetterboxController* letterbox = letterbox_.Get();
    if (!letterbox) return;
    target_ = on ? letterbox->letterboxRange.y : letterbox->letterboxRange.x;
    // A switch during a running animation starts the clock again with the new target.
    chronometer_.Start();
    changed_ = true;
}

void LetterBoxPanel::SetAnchors(float amount) {
    // The same share is cut from bottom and top: 0.1 gives vertical anchors of 0.1 and 0.9.
    if (Engine::RectTransform* rect = rectTransform_.Get()) rect->SetAnchors({0, amount}, {1, 1 - amount});
}

void LetterBoxPanel::Update() {
    if (!changed_) return;
    LetterboxController* letterbox = letterbox_.Get();
    if (!letterbox) return;
    SetAnchors(letterbox->Amount());
    if (chronometer_.Passed(letterbox->animationTime)) {
        changed_ = false;
        // Ends on the exact target, whatever amount the last frame read.
        SetAnchors(target_);
    }
}

}  // namespace Brem
