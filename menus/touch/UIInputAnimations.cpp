/*
 * Builds the tweens that answer the service's animation requests for the control group and the
 * pause button. For each accepted request the receiver base calls OnPreEvent, which ends the old
 * sequence and makes an empty one, and then the action for the requested animation, which fills
 * it. The actions therefore rely on a fresh sequence and never create one themselves.
 */
#include "menus/touch/UIInputAnimations.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"

namespace Brem {

using Services::UIInputAnimation;

void UIInputAnimations::OnPreEvent(const Services::E_UIInputActivateAnimation&) {
    // Kill(true) finishes the running tweens instead of freezing them halfway, so the next request
    // starts from their end values.
    if (sequence.IsActive()) sequence.Kill(true);
    sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(this);
}

// Capturing the bare pointer is enough here: the map is a member of this same object and goes with
// it.
void UIInputAnimations::FillEventDictionary(std::map<UIInputAnimation, std::function<void()>>& events) {
    events[UIInputAnimation::Hide] = [this] { Hide(); };
    events[UIInputAnimation::Show] = [this] { Show(); };
    events[UIInputAnimation::FadeIn] = [this] { FadeIn(); };
    events[UIInputAnimation::FadeOut] = [this] { FadeOut(); };
}

void UIControlsAnimations::Describe(Engine::TypeBuilder<UIControlsAnimations>& t) {
    t.Field("axes", &UIControlsAnimations::axes)
        .Field("buttons", &UIControlsAnimations::buttons)
        .Field("animationDuration", &UIControlsAnimations::animationDuration)
        .Field("ease", &UIControlsAnimations::ease);
}

void UIControlsAnimations::OnWake() {
    canvasGroup_ = Engine::Handle<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
    // Comes last because it subscribes to the requests, and Show and Hide need the canvas group's
    // handle.
    UIInputAnimations::OnWake();
}

// Append places the first tween and Join runs the second beside it, so buttons and axes scale at
// the same time. Either object may be missing; the other still scales.
void UIControlsAnimations::ScaleBoth(float to) {
    if (Engine::SceneObject* b = buttons.Get())
        sequence.Append(Engine::Tweens::Scale(b->GetTransform(), to, animationDuration));
    if (Engine::SceneObject* a = axes.Get())
        sequence.Join(Engine::Tweens::Scale(a->GetTransform(), to, animationDuration));
}

void UIControlsAnimations::Show() {
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) group->interactable = true;
    sequence.SetEase(Engine::Ease::OutQuad);
    ScaleBoth(1);
}

// Interaction goes off at once, not when the scale reaches 0, so the shrinking controls already
// stop responding. Show likewise turns it on before the controls are at full size.
void UIControlsAnimations::Hide() {
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) group->interactable = false;
    sequence.SetEase(Engine::Ease::InQuad);
    ScaleBoth(0);
}

void UIPauseAnimations::Describe(Engine::TypeBuilder<UIPauseAnimations>& t) {
    t.Field("fadeOutTarget", &UIPauseAnimations::fadeOutTarget)
        .Field("fadeInTarget", &UIPauseAnimations::fadeInTarget)
        .Field("animationTime", &UIPauseAnimations::animationTime);
}

void UIPauseAnimations::OnWake() {
    transform_ = Engine::Handle<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    image_ = Engine::Handle<Engine::UIImage>(GetComponent<Engine::UIImage>());
    // Must be read before any slide moves the button, since both Show and Hide compute their
    // target from it.
    if (Engine::RectTransform* rect = transform_.Get()) originalPosition_ = rect->AnchoredPosition().x;
    UIInputAnimations::OnWake();
}

void UIPauseAnimations::Show() {
    sequence.SetEase(Engine::Ease::InQuad);
    if (Engine::RectTransform* rect = transform_.Get())
        sequence.Join(Engine::Tweens::AnchorPositionX(*rect, originalPosition_, animationTime));
}

// The target is the negated sum of the resting x and the width: at rest on 40 with a width of 100
// it is -140. It does not depend on the current position, so hiding twice ends at the same place.
void UIPauseAnimations::Hide() {
    sequence.SetEase(Engine::Ease::OutQuad);
    if (Engine::RectTransform* rect = transform_.Get())
        sequence.Join(Engine::Tweens::AnchorPositionX(*rect, -(originalPosition_ + rect->Size().x), animationTime));
}

void UIPauseAnimations::Fade(float target) {
    if (Engine::UIImage* image = image_.Get()) sequence.Append(Engine::Tweens::Fade(*image, target, animationTime));
}

}  // namespace Brem
