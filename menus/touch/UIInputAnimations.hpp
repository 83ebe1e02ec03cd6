#pragma once
#include "engine/Object.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "menus/touch/UIInputEventReceiver.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class CanvasGroup;
class RectTransform;
class SceneObject;
class UIImage;
}  // namespace Engine

namespace Brem {

/// A control group that shows, hides and fades on the service's animation requests. A new request
/// first brings the running one to its end, so requests never overlap.
class UIInputAnimations : public UIInputEventReceiver<Services::E_UIInputActivateAnimation, Services::UIInputAnimation> {
public:
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void FadeIn() = 0;
    virtual void FadeOut() = 0;
    const Engine::Sequence& CurrentSequence() const { return sequence; }

protected:
    void OnPreEvent(const Services::E_UIInputActivateAnimation& e) override;
    Services::UIInputAnimation GetKeyFromEvent(const Services::E_UIInputActivateAnimation& e) const override {
        return e.animation;
    }
    Services::UIInputType GetInputTypeFromEvent(const Services::E_UIInputActivateAnimation& e) const override {
        return e.inputType;
    }
    void FillEventDictionary(std::map<Services::UIInputAnimation, std::function<void()>>& events) override;

    Engine::Sequence sequence;
};

/// The movement axis and action buttons: they scale in and out together.
class UIControlsAnimations : public UIInputAnimations {
public:
    static void Describe(Engine::TypeBuilder<UIControlsAnimations>& t);
    Services::UIInputType InputType() const override { return Services::UIInputType::Controls; }

    Engine::Handle<Engine::SceneObject> axes;
    Engine::Handle<Engine::SceneObject> buttons;
    float animationDuration = 0.3f;
    Engine::Ease ease = Engine::Ease::InQuad;

    void Hide() override;
    void Show() override;
    void FadeIn() override {}
    void FadeOut() override {}

protected:
    void OnWake() override;

private:
    void ScaleBoth(float to);
    Engine::Handle<Engine::CanvasGroup> canvasGroup_;
};

/// The on-screen pause button: it slides off the screen's edge and back, and fades.
class UIPauseAnimations : public UIInputAnimations {
public:
    static void Describe(Engine::TypeBuilder<UIPauseAnimations>& t);
    Services::UIInputType InputType() const override { return Services::UIInputType::Pause; }

    float fadeOutTarget = 0;
    float fadeInTarget = 0.7f;
    float animationTime = 0.3f;

    void Hide() override;
    void Show() override;
    void FadeIn() override { Fade(fadeInTarget); }
    void FadeOut() override { Fade(fadeOutTarget); }
    /// Appends a fade of the button's image to `target`.
    void Fade(float target);
    float OriginalPosition() const { return originalPosition_; }

protected:
    void OnWake() override;

private:
    Engine::Handle<Engine::RectTransform> transform_;
    Engine::Handle<Engine::UIImage> image_;
    float originalPosition_ = 0;
};

}  // namespace Brem
