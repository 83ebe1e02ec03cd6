/*
 * Turns pointer events into a pressed flag and into the DOWN, HELD and UP states that readers
 * poll. ChangeState feeds each event to two lanes, one closed by LateUpdate and one by
 * FixedUpdate, so a reader in either rhythm sees an edge for one of its own periods. State picks
 * the lane by whether a fixed step is running.
 */
#include "menus/touch/UIInputButton.hpp"

#include "engine/Time.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

using Stridekit::ButtonState;

void UIInputButton::Describe(Engine::TypeBuilder<UIInputButton>&) {}

// The live flag and the last boundary's flag decide first; the tap flags count only when both are
// false.
ButtonState UIInputButton::Lane::State(bool pressed) const {
    if (pressed && lastPressed) return ButtonState::HELD;
    if (pressed) return ButtonState::DOWN;
    if (lastPressed) return ButtonState::UP;
    if (tapped) return ButtonState::DOWN;
    if (pendingUp) return ButtonState::UP;
    return ButtonState::NONE;
}

// A release is a tap only if the button was up at the last boundary. Otherwise lastPressed already
// yields UP.
void UIInputButton::Lane::Change(bool pressed) {
    if (pressed) pressedSince = true;
    else if (pressedSince && !lastPressed) tapped = true;
}

void UIInputButton::Lane::Boundary(bool pressed) {
    // A tap's release is reported after the boundary that followed its press, once.
    pendingUp = tapped && !pressed;
    // Cleared only after pendingUp has been taken from it; the reverse order would lose the tap's
    // UP.
    tapped = false;
    lastPressed = pressed;
    pressedSince = pressed;
}

ButtonState UIInputButton::State() const {
    const Engine::TimeState* time = Engine::Time::State();
    return (time && time->inFixedStep ? fixed_ : frame_).State(pressed_);
}

ButtonState StateOf(const UIInputButton* button) { return button ? button->State() : ButtonState::NONE; }

// The flag is stored before the listeners run, so one that asks Pressed() or State() gets the new
// state.
void UIInputButton::ChangeState(bool pressed) {
    frame_.Change(pressed);
    fixed_.Change(pressed);
    pressed_ = pressed;
    OnButtonStateChange.Invoke(pressed);
}

void UIInputButton::OnPointerDown(Engine::PointerEventData& e) {
    Button::OnPointerDown(e);
    ChangeState(true);
}

void UIInputButton::OnPointerUp(Engine::PointerEventData& e) {
    Button::OnPointerUp(e);
    ChangeState(false);
}

// Lifting the finger afterwards may release a second time. That leaves the lanes as they are, but
// listeners hear false again.
void UIInputButton::OnPointerExit(Engine::PointerEventData& e) {
    Button::OnPointerExit(e);
    ChangeState(false);
}

void UIInputButton::OnPointerEnter(Engine::PointerEventData& e) {
    Button::OnPointerEnter(e);
    if (e.eligibleForClick) ChangeState(true);
}

void UIInputButton::FixedUpdate() { fixed_.Boundary(pressed_); }

void UIInputButton::LateUpdate() { frame_.Boundary(pressed_); }

void UIInputButton::OnDisable() {
    Button::OnDisable();
    // A hidden button holds no finger: it must not stay held.
    if (pressed_) ChangeState(false);
}

}  // namespace Brem
