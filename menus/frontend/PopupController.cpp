/*
 * Shows and hides a panel with its shadow by running position and alpha tweens side by side. Awake
 * must come first, since it stores the resting position that both animations are measured from and
 * makes sure that the panel has a canvas group to fade.
 */
#include "menus/frontend/PopupController.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"

namespace Brem {

void PopupController::Describe(Engine::TypeBuilder<PopupController>& t) {
    t.Field("backgroundShadow", &PopupController::backgroundShadow).Field("panel", &PopupController::panel);
}

void PopupController::Awake() {
    if (!panel) return;
    // Read once, before a tween moves the panel; read later, it could be a position halfway
    // through an animation.
    originalPanelPosition_ = panel->AnchoredPosition();
    panelCanvasGroup_ = panel->GetComponent<Engine::CanvasGroup>();
    if (!panelCanvasGroup_) panelCanvasGroup_ = panel->Owner().AddComponent<Engine::CanvasGroup>();
}

void PopupController::Show() {
    if (!panel || !backgroundShadow) return;
    panel->Owner().SetActive(true);
    panel->SetAnchoredPosition(originalPanelPosition_);
    backgroundShadow->Owner().SetActive(true);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::Fade(*backgroundShadow, 0.75f, 0.5));
    panel->SetAnchoredPosition({originalPanelPosition_.x, 50});
    // Joined tweens start together with the shadow's fade, so the whole sequence lasts as long as
    // its longest part, 0.7 seconds.
    s.Join(Engine::Tweens::AnchorPositionY(*panel, originalPanelPosition_.y, 0.7).SetEase(Engine::Ease::OutExpo));
    if (panelCanvasGroup_) s.Join(Engine::Tweens::Fade(*panelCanvasGroup_, 1, 0.5));
}

void PopupController::Hide() {
    if (!panel || !backgroundShadow) return;
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::AnchorPosition(*panel, originalPanelPosition_ + Engine::Vec2{0, 50}, 0.3));
    s.Join(Engine::Tweens::Fade(*backgroundShadow, 0, 0.3));
    if (panelCanvasGroup_) s.Join(Engine::Tweens::Fade(*panelCanvasGroup_, 0, 0.3));
    Engine::Handle<Engine::RectTransform> p = panel;
    Engine::Handle<Engine::UIImage> shadow = backgroundShadow;
    // The objects are switched off only at the end, or the animation would not be seen. The
    // callback holds its own handles and does not need this controller.
    s.OnComplete([p, shadow] {
        if (p) p->Owner().SetActive(false);
        if (shadow) shadow->Owner().SetActive(false);
    });
}

}  // namespace Brem
