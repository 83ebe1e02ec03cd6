#include "character/input/EngineInput.hpp"

#include "engine/Console.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {

int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

float AlternateAxis() {
    Engine::Console::Error("EngineInput does not support the alternate axis.");
    return 0.0f;
}
int AlternateDigital() {
    Engine::Console::Error("EngineInput does not support the alternate axis.");
    return 0;
}
ButtonState AlternateState() {
    Engine::Console::Error("EngineInput does not support the alternate axis.");
    return ButtonState::NONE;
}
ButtonState AxisState() {
    Engine::Console::Warning("EngineInput does not support button states on an axis");
    return ButtonState::NONE;
}
void RefuseConfiguration() { Engine::Console::Error("EngineInput does not allow for in game control configuration."); }

}  // namespace

float EngineInput::HorizontalAxis() { return Engine::Input::GetAxis(horizontalAxisName); }
int EngineInput::HorizontalAxisDigital() { return Sign(Engine::Input::GetAxisRaw(horizontalAxisName)); }
ButtonState EngineInput::HorizontalAxisState() { return AxisState(); }
float EngineInput::VerticalAxis() { return Engine::Input::GetAxis(verticalAxisName); }
int EngineInput::VerticalAxisDigital() { return Sign(Engine::Input::GetAxisRaw(verticalAxisName)); }
ButtonState EngineInput::VerticalAxisState() { return AxisState(); }
float EngineInput::AltHorizontalAxis() { return AlternateAxis(); }
int EngineInput::AltHorizontalAxisDigital() { return AlternateDigital(); }
ButtonState EngineInput::AltHorizontalAxisState() { return AlternateState(); }
float EngineInput::AltVerticalAxis() { return AlternateAxis(); }
int EngineInput::AltVerticalAxisDigital() { return AlternateDigital(); }
ButtonState EngineInput::AltVerticalAxisState() { return AlternateState(); }

ButtonState EngineInput::ActionButton() {
    return actionButtons.empty() ? ButtonState::NONE : GetButtonState(actionButtons[0]);
}

ButtonState EngineInput::GetActionButtonState(int buttonIndex) {
    if (buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= actionButtons.size()) return ButtonState::NONE;
    return GetButtonState(actionButtons[static_cast<size_t>(buttonIndex)]);
}

bool EngineInput::AnyKey() { return Engine::Input::AnyKey(); }

ButtonState EngineInput::GetButtonState(const std::string& button) {
    if (Engine::Input::GetButtonUp(button)) return ButtonState::UP;
    if (Engine::Input::GetButtonDown(button)) return ButtonState::DOWN;
    if (Engine::Input::GetButton(button)) return ButtonState::HELD;
    return ButtonState::NONE;
}

void EngineInput::ForceButtonState(int, ButtonState) {
    Engine::Console::Error("EngineInput does not allow for force button override.");
}

bool EngineInput::SetAxis(KeyType, const std::string&, bool) {
    RefuseConfiguration();
    return false;
}
bool EngineInput::SetKey(KeyType, KeyCode) {
    RefuseConfiguration();
    return false;
}
bool EngineInput::SetKey(KeyType, KeyCode, int) {
    RefuseConfiguration();
    return false;
}
KeyCode EngineInput::GetKeyForType(KeyType, int) {
    RefuseConfiguration();
    return KeyCode::None;
}
std::string EngineInput::GetAxisForType(KeyType) {
    RefuseConfiguration();
    return {};
}
bool EngineInput::SaveInputData() {
    RefuseConfiguration();
    return false;
}
bool EngineInput::LoadInputData(const std::string&) {
    RefuseConfiguration();
    return false;
}
void EngineInput::LoadInputData(const StandardInputData&) { RefuseConfiguration(); }

void EngineInput::Describe(Engine::TypeBuilder<EngineInput>& t) {
    t.Field("jumpButtonName", &EngineInput::jumpButtonName)
        .Field("runButtonName", &EngineInput::runButtonName)
        .Field("pauseButtonName", &EngineInput::pauseButtonName)
        .Field("horizontalAxisName", &EngineInput::horizontalAxisName)
        .Field("verticalAxisName", &EngineInput::verticalAxisName)
        .Field("actionButtons", &EngineInput::actionButtons);
}

}  // namespace Stridekit
