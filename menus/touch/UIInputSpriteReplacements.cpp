/*
 * Swaps sprites to match the state of touch controls, in two ways. The UI image versions subscribe
 * to a control in Awake and unsubscribe in OnDestroy, so they act when the control reports a
 * change and set no picture at the start. The world-space versions draw on a SpriteRenderer: the
 * button reacts to its own Pressed and Released calls, while the axis is read in Update. Both axis
 * versions choose the picture through ForValue.
 */
#include "menus/touch/UIInputSpriteReplacements.hpp"

#include "character/input/TwoButtonTouchAxis.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/touch/UIInputAxis.hpp"
#include "menus/touch/UIInputButton.hpp"

namespace Brem {

namespace {
// Only the sign counts: 0.2 and 1 both give `positive`, -0.2 gives `negative`, and exactly 0 gives
// `neutral`. The result refers to one of the arguments, so that argument must outlive its use.
const Engine::SpriteRef& ForValue(float value, const Engine::SpriteRef& neutral, const Engine::SpriteRef& positive,
                                  const Engine::SpriteRef& negative) {
    if (value > 0) return positive;
    if (value < 0) return negative;
    return neutral;
}
}  // namespace

void UIInputButtonSpriteReplacement::Describe(Engine::TypeBuilder<UIInputButtonSpriteReplacement>& t) {
    t.Field("button", &UIInputButtonSpriteReplacement::button)
        .Field("down", &UIInputButtonSpriteReplacement::down)
        .Field("up", &UIInputButtonSpriteReplacement::up);
}

void UIInputButtonSpriteReplacement::Awake() {
    image_ = Engine::Handle<Engine::UIImage>(GetComponent<Engine::UIImage>());
    // The listener lives in the button's event, so it captures a handle instead of `this` and does
    // nothing once the component can't be found.
    Engine::Handle<UIInputButtonSpriteReplacement> self(this);
    if (UIInputButton* b = button.Get())
        token_ = b->OnButtonStateChange.Add([self](bool pressed) {
            if (auto* me = self.Get()) me->ReplaceSprite(pressed ? me->down : me->up);
        });
}

void UIInputButtonSpriteReplacement::OnDestroy() {
    // The button may have gone first, and its event with it; then there is nothing to remove.
    if (UIInputButton* b = button.Get()) b->OnButtonStateChange.Remove(token_);
}

void UIInputButtonSpriteReplacement::ReplaceSprite(const Engine::SpriteRef& sprite) {
    if (Engine::UIImage* image = image_.Get()) image->sprite = sprite;
}

void UIInputAxisSpriteReplacement::Describe(Engine::TypeBuilder<UIInputAxisSpriteReplacement>& t) {
    t.Field("axis", &UIInputAxisSpriteReplacement::axis)
        .Field("neutral", &UIInputAxisSpriteReplacement::neutral)
        .Field("positive", &UIInputAxisSpriteReplacement::positive)
        .Field("negative", &UIInputAxisSpriteReplacement::negative);
}

void UIInputAxisSpriteReplacement::Awake() {
    image_ = Engine::Handle<Engine::UIImage>(GetComponent<Engine::UIImage>());
    Engine::Handle<UIInputAxisSpriteReplacement> self(this);
    if (UIInputAxis* a = axis.Get())
        token_ = a->OnAxisChange.Add([self](int value) {
            auto* me = self.Get();
            if (!me) return;
            if (Engine::UIImage* image = me->image_.Get())
                image->sprite = ForValue(static_cast<float>(value), me->neutral, me->positive, me->negative);
        });
}

void UIInputAxisSpriteReplacement::OnDestroy() {
    if (UIInputAxis* a = axis.Get()) a->OnAxisChange.Remove(token_);
}

void TouchButtonSpriteReplacement::Describe(Engine::TypeBuilder<TouchButtonSpriteReplacement>& t) {
    t.Field("down", &TouchButtonSpriteReplacement::down).Field("up", &TouchButtonSpriteReplacement::up);
}

void TouchButtonSpriteReplacement::Awake() {
    spriteRenderer_ = Engine::Handle<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>());
}

void TouchButtonSpriteReplacement::ReplaceSprite(const Engine::SpriteRef& sprite) {
    if (Engine::SpriteRenderer* renderer = spriteRenderer_.Get()) renderer->sprite = sprite;
}

void TouchAxisSpriteReplacement::Describe(Engine::TypeBuilder<TouchAxisSpriteReplacement>& t) {
    t.Field("neutral", &TouchAxisSpriteReplacement::neutral)
        .Field("positive", &TouchAxisSpriteReplacement::positive)
        .Field("negative", &TouchAxisSpriteReplacement::negative);
}

void TouchAxisSpriteReplacement::Awake() {
    touchAxis_ = Engine::Handle<Stridekit::TwoButtonTouchAxis>(GetComponent<Stridekit::TwoButtonTouchAxis>());
    spriteRenderer_ = Engine::Handle<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>());
}

void TouchAxisSpriteReplacement::Update() {
    const Stridekit::TwoButtonTouchAxis* axis = touchAxis_.Get();
    if (!axis) return;
    const float value = axis->Value();
    // The remembered value starts at 0, so the sprite the renderer began with stays until the axis
    // first moves. For readings 0, 1, 1, -1 the sprite is assigned twice: `positive`, then
    // `negative`.
    if (value == previousAxisValue_) return;
    if (Engine::SpriteRenderer* renderer = spriteRenderer_.Get())
        renderer->sprite = ForValue(value, neutral, positive, negative);
    previousAxisValue_ = value;
}

}  // namespace Brem
