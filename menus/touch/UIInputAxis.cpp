/*
 * Combines two on-screen buttons into one direction of -1, 0 or +1. Each button's change event
 * calls SetFrom, which stores the value and passes it on to the axis's own listeners. Down and Up
 * add the buttons' edge states to that stored value.
 */
#include "menus/touch/UIInputAxis.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "menus/touch/UIInputButton.hpp"

namespace Brem {

void UIInputAxis::Describe(Engine::TypeBuilder<UIInputAxis>& t) {
    t.Field("negative", &UIInputAxis::negative).Field("positive", &UIInputAxis::positive);
}

// A listener gets its own button's new state as the argument and asks only the other button for
// Pressed(). The tokens are kept for OnDestroy.
void UIInputAxis::Awake() {
    Engine::Handle<UIInputAxis> self(this);
    if (UIInputButton* n = negative.Get())
        negativeToken_ = n->OnButtonStateChange.Add([self](bool pressed) {
            UIInputAxis* me = self.Get();
            if (!me) return;
            UIInputButton* other = me->positive.Get();
            me->SetFrom(pressed, other && other->Pressed(), -1);
        });
    if (UIInputButton* p = positive.Get())
        positiveToken_ = p->OnButtonStateChange.Add([self](bool pressed) {
            UIInputAxis* me = self.Get();
            if (!me) return;
            UIInputButton* other = me->negative.Get();
            me->SetFrom(pressed, other && other->Pressed(), +1);
        });
}

void UIInputAxis::OnDestroy() {
    if (UIInputButton* n = negative.Get()) n->OnButtonStateChange.Remove(negativeToken_);
    if (UIInputButton* p = positive.Get()) p->OnButtonStateChange.Remove(positiveToken_);
}

// `target` is the direction of the button that changed. Left held gives -1; pressing right as well
// gives 0; letting right go arrives as changed false, other pressed, target +1, and so gives -1
// again.
void UIInputAxis::SetFrom(bool changed, bool otherPressed, int target) {
    if (changed && !otherPressed) value_ = target;
    else if (!changed && otherPressed) value_ = -target;  // the finger still down wins at once
    else value_ = 0;
    // Raised even when the value stays the same, so listeners must accept repeats.
    OnAxisChange.Invoke(value_);
}

// With both buttons held the value is 0, so pressing the second one does not count as DOWN.
bool UIInputAxis::Down() const {
    if (value_ == 0) return false;
    const UIInputButton* n = negative.Get();
    const UIInputButton* p = positive.Get();
    return (n && n->Down()) || (p && p->Down());
}

bool UIInputAxis::Up() const {
    if (value_ == 0) return false;
    const UIInputButton* n = negative.Get();
    const UIInputButton* p = positive.Get();
    return (n && n->Up()) || (p && p->Up());
}

}  // namespace Brem
