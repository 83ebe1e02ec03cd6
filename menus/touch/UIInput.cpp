/*
 * Answers the hero's input queries from the linked on-screen buttons and the horizontal axis.
 * Nothing is cached: a query follows its handle and asks the control at that moment, so the edge
 * states come from the buttons' own bookkeeping. A control that is not linked reads as NONE or 0.
 */
#include "menus/touch/UIInput.hpp"

#include "engine/Console.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "menus/touch/UIInputAxis.hpp"
#include "menus/touch/UIInputButton.hpp"

namespace Brem {

using Stridekit::ButtonState;

void UIInput::Describe(Engine::TypeBuilder<UIInput>& t) {
    t.Field("jumpButton", &UIInput::jumpButton)
        .Field("actionButton", &UIInput::actionButton)
        .Field("pauseButton", &UIInput::pauseButton)
        .Field("horizontalAxis", &UIInput::horizontalAxis);
}

int UIInput::HorizontalAxisDigital() {
    const UIInputAxis* axis = horizontalAxis.Get();
    return axis ? axis->Value() : 0;
}

// Down() is true only with a nonzero value, so it has to be tested before the value; the other way
// round a fresh press would read as HELD.
ButtonState UIInput::HorizontalAxisState() {
    const UIInputAxis* axis = horizontalAxis.Get();
    if (!axis) return ButtonState::NONE;
    if (axis->Down()) return ButtonState::DOWN;
    if (axis->Value() != 0) return ButtonState::HELD;
    if (axis->Up()) return ButtonState::UP;
    return ButtonState::NONE;
}

ButtonState UIInput::JumpButton() { return StateOf(jumpButton.Get()); }
ButtonState UIInput::RunButton() { return StateOf(actionButton.Get()); }
ButtonState UIInput::PauseButton() { return StateOf(pauseButton.Get()); }

// Uses Pressed(), the live flag, and not State(), so the buttons answer alike in a fixed step and
// in the frame.
bool UIInput::AnyKey() {
    for (const UIInputButton* b : {jumpButton.Get(), actionButton.Get(), pauseButton.Get()})
        if (b && b->Pressed()) return true;
    return HorizontalAxisDigital() != 0;
}

void UIInput::ForceButtonState(int, ButtonState) {
    Engine::Console::Warning("Touch input does not support force button state");
}

void UIInput::RefuseConfiguration() {
    Engine::Console::Error("UITouchInput does not allow for in game control configuration.");
}

void UIInput::RefuseAltAxis() { Engine::Console::Error("UITouchInput does not support the alternate axis."); }

}  // namespace Brem
