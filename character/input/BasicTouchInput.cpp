#include "character/input/BasicTouchInput.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {

template <class TControl> TouchControlRef<TControl> FindControl(const Engine::Handle<Engine::SceneObject>& object) {
    Engine::SceneObject* o = object.Get();
    return TouchControlRef<TControl>(o ? o->GetComponent<TControl>() : nullptr);
}

float AxisValue(const TouchControlRef<ITouchAxis>& axis) {
    const ITouchAxis* a = axis.Get();
    return a ? a->Value() : 0.0f;
}

int Digital(const TouchControlRef<ITouchAxis>& axis) {
    const float v = AxisValue(axis);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

void RefuseAlternateAxis() { Engine::Console::Error("BasicTouchInput does not support the alternate axis."); }
void RefuseConfiguration() {
    Engine::Console::Error("BasicTouchInput does not allow for in game control configuration.");
}

}  // namespace

void BasicTouchInput::Init() {
    actualHorizontalAxis = FindControl<ITouchAxis>(horizontalAxisGo);
    if (!actualHorizontalAxis)
        Engine::Console::Warning("Couldn't find an ITouchAxis on the horizontal axis SceneObject");
    if (verticalAxisGo) {
        actualVerticalAxis = FindControl<ITouchAxis>(verticalAxisGo);
        if (!actualVerticalAxis)
            Engine::Console::Warning("Couldn't find an ITouchAxis on the vertical axis SceneObject");
    }
    actualJumpButton = FindControl<ITouchButton>(jumpButtonGo);
    if (runButtonGo) {
        actualRunButton = FindControl<ITouchButton>(runButtonGo);
        if (!actualRunButton) Engine::Console::Warning("Couldn't find a ITouchButton on the run button SceneObject");
    }
    if (pauseButtonGo) {
        actualPauseButton = FindControl<ITouchButton>(pauseButtonGo);
        if (!actualPauseButton)
            Engine::Console::Warning("Couldn't find a ITouchButton on the pause button SceneObject");
    }
    actualActionButtons.assign(actionButtonGos.size(), TouchControlRef<ITouchButton>());
    for (size_t i = 0; i < actionButtonGos.size(); ++i) {
        if (!actionButtonGos[i]) continue;
        actualActionButtons[i] = FindControl<ITouchButton>(actionButtonGos[i]);
        if (!actualActionButtons[i])
            Engine::Console::Warning("Couldn't find a ITouchButton on the action button SceneObject for button " +
                                     std::to_string(i));
    }
}

ButtonState BasicTouchInput::StateOf(const TouchControlRef<ITouchButton>& button) {
    const ITouchButton* b = button.Get();
    return b ? b->GetButtonState() : ButtonState::NONE;
}

float BasicTouchInput::HorizontalAxis() { return AxisValue(actualHorizontalAxis); }
int BasicTouchInput::HorizontalAxisDigital() { return Digital(actualHorizontalAxis); }
ButtonState BasicTouchInput::HorizontalAxisState() {
    return AxisStateFromDigital(HorizontalAxisDigital(), lastDigitalHorizontalAxisState);
}
float BasicTouchInput::VerticalAxis() { return AxisValue(actualVerticalAxis); }
int BasicTouchInput::VerticalAxisDigital() { return Digital(actualVerticalAxis); }
ButtonState BasicTouchInput::VerticalAxisState() {
    return AxisStateFromDigital(VerticalAxisDigital(), lastDigitalVerticalAxisState);
}

float BasicTouchInput::AltHorizontalAxis() {
    RefuseAlternateAxis();
    return 0.0f;
}
int BasicTouchInput::AltHorizontalAxisDigital() {
    RefuseAlternateAxis();
    return 0;
}
ButtonState BasicTouchInput::AltHorizontalAxisState() {
    RefuseAlternateAxis();
    return ButtonState::NONE;
}
float BasicTouchInput::AltVerticalAxis() {
    RefuseAlternateAxis();
    return 0.0f;
}
int BasicTouchInput::AltVerticalAxisDigital() {
    RefuseAlternateAxis();
    return 0;
}
ButtonState BasicTouchInput::AltVerticalAxisState() {
    RefuseAlternateAxis();
    return ButtonState::NONE;
}

ButtonState BasicTouchInput::GetActionButtonState(int buttonIndex) {
    if (buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= actualActionButtons.size()) return ButtonState::NONE;
    return StateOf(actualActionButtons[static_cast<size_t>(buttonIndex)]);
}

bool BasicTouchInput::AnyKey() { return TouchScreen::AnyTouchBegan(); }

void BasicTouchInput::ForceButtonState(int, ButtonState) {
    Engine::Console::Warning("Touch input does not support force button state");
}

bool BasicTouchInput::SetAxis(KeyType, const std::string&, bool) {
    RefuseConfiguration();
    return false;
}
bool BasicTouchInput::SetKey(KeyType, KeyCode) {
    RefuseConfiguration();
    return false;
}
bool BasicTouchInput::SetKey(KeyType, KeyCode, int) {
    RefuseConfiguration();
    return false;
}
KeyCode BasicTouchInput::GetKeyForType(KeyType, int) {
    RefuseConfiguration();
    return KeyCode::None;
}
std::string BasicTouchInput::GetAxisForType(KeyType) {
    RefuseConfiguration();
    return {};
}
bool BasicTouchInput::SaveInputData() {
    RefuseConfiguration();
    return false;
}
bool BasicTouchInput::LoadInputData(const std::string&) {
    RefuseConfiguration();
    return false;
}
void BasicTouchInput::LoadInputData(const StandardInputData&) { RefuseConfiguration(); }

void BasicTouchInput::LateUpdate() {
    if (PauseButton() == ButtonState::DOWN) {
        if (TimeManager* clock = TimeManager::Instance()) clock->TogglePause(false);
    }
    lastDigitalHorizontalAxisState = HorizontalAxisDigital();
    lastDigitalVerticalAxisState = VerticalAxisDigital();
}

void BasicTouchInput::Describe(Engine::TypeBuilder<BasicTouchInput>& t) {
    t.Field("horizontalAxisGo", &BasicTouchInput::horizontalAxisGo)
        .Field("verticalAxisGo", &BasicTouchInput::verticalAxisGo)
        .Field("jumpButtonGo", &BasicTouchInput::jumpButtonGo)
        .Field("runButtonGo", &BasicTouchInput::runButtonGo)
        .Field("actionButtonGos", &BasicTouchInput::actionButtonGos)
        .Field("pauseButtonGo", &BasicTouchInput::pauseButtonGo);
}

}  // namespace Stridekit
