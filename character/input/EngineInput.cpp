/*
 * Maps the input reads onto the platform's axes and buttons, looked up by configured name at each
 * call. It keeps no state between frames, so it needs no setup call, and a changed name counts
 * from the next read.
 */
#include "character/input/EngineInput.hpp"

#include "engine/Console.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {

// The inherited axis states need last frame's digital values, which this source does not record.
ButtonState AxisState() {
    Engine::Console::Warning("EngineInput does not support button states on an axis");
    return ButtonState::NONE;
}

}  // namespace

float EngineInput::HorizontalAxis() { return Engine::Input::GetAxis(horizontalAxisName); }
// There is no dead zone here: a raw value of 0.01 already gives 1, and -0.01 gives -1.
int EngineInput::HorizontalAxisDigital() { return DigitalOf(Engine::Input::GetAxisRaw(horizontalAxisName)); }
ButtonState EngineInput::HorizontalAxisState() { return AxisState(); }
float EngineInput::VerticalAxis() { return Engine::Input::GetAxis(verticalAxisName); }
int EngineInput::VerticalAxisDigital() { return DigitalOf(Engine::Input::GetAxisRaw(verticalAxisName)); }
ButtonState EngineInput::VerticalAxisState() { return AxisState(); }
float EngineInput::AltHorizontalAxis() {
    Engine::Console::Error("EngineInput does not support the alternate axis.");
    return 0.0f;
}
float EngineInput::AltVerticalAxis() { return AltHorizontalAxis(); }

ButtonState EngineInput::GetActionButtonState(int buttonIndex) {
    // A button's index is its position in the name list, so reordering the names renumbers the
    // buttons. With two names, -1 and 2 read NONE.
    if (buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= actionButtons.size()) return ButtonState::NONE;
    return GetButtonState(actionButtons[static_cast<size_t>(buttonIndex)]);
}

bool EngineInput::AnyKey() { return Engine::Input::AnyKey(); }

// The order settles frames in which several queries are true. UP comes first, so a release is
// never masked, and HELD comes last, so it cannot hide the DOWN of a new press.
ButtonState EngineInput::GetButtonState(const std::string& button) {
    if (Engine::Input::GetButtonUp(button)) return ButtonState::UP;
    if (Engine::Input::GetButtonDown(button)) return ButtonState::DOWN;
    if (Engine::Input::GetButton(button)) return ButtonState::HELD;
    return ButtonState::NONE;
}

void EngineInput::ForceButtonState(int, ButtonState) {
    Engine::Console::Error("EngineInput does not allow for force button override.");
}

void EngineInput::RefuseConfiguration() {
    Engine::Console::Error("EngineInput does not allow for in game control configuration.");
}

void EngineInput::Describe(Engine::TypeBuilder<EngineInput>& t) {
    t.Field("jumpButtonName", &EngineInput::jumpButtonName)
        .Field("runButtonName", &EngineInput::runButtonName)
        .Field("pauseButtonName", &EngineInput::pauseButtonName)
        .Field("horizontalAxisName", &EngineInput::horizontalAxisName)
        .Field("verticalAxisName", &EngineInput::verticalAxisName)
        .Field("actionButtons", &EngineInput::actionButtons);
}

}  // namespace Stridekit
