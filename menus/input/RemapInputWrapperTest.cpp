/*
 * Exercises the input map from inside a scene and writes what it finds to the engine console.
 * Awake looks up the wrapper on the same object and registers a layout listener with the input
 * service, and OnDestroy takes that listener away again. In between, Update polls the wrapper each
 * frame while PrintButtons runs when the service reports a keyboard layout.
 */
#include "menus/input/RemapInputWrapperTest.hpp"

#include "character/input/RemapInputWrapper.hpp"
#include "engine/Console.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"

namespace Brem {

namespace {
// Appends to `out` without clearing it, so several calls build one text. With the title "JUMP: "
// and the keys Z and Space it adds "JUMP: Z, Space"; an empty list adds the title alone.
void AppendJoined(std::string& out, const char* title, const std::vector<std::string>& keys) {
    out += title;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i) out += ", ";
        out += keys[i];
    }
}
}  // namespace

void RemapInputWrapperTest::Describe(Engine::TypeBuilder<RemapInputWrapperTest>& t) {
    t.Field("debugInputWrapper", &RemapInputWrapperTest::debugInputWrapper)
        .Field("keyboardType", &RemapInputWrapperTest::keyboardType)
        .Field("joystickType", &RemapInputWrapperTest::joystickType);
}

void RemapInputWrapperTest::Awake() {
    inputWrapper = GetComponent<Stridekit::Wrappers::RemapInputWrapper>();
    input = Core::Get<Services::IInputService>();
    layoutToken_ =
        input->AddOnKeyboardLayoutChange([this](const Services::KeyboardInputActions& a) { PrintButtons(a); });
}

// The listener holds a bare `this`, so it has to be removed before the object goes away, or a
// later layout change would call into freed memory.
void RemapInputWrapperTest::OnDestroy() {
    if (input) input->RemoveOnKeyboardLayoutChange(layoutToken_);
}

void RemapInputWrapperTest::Update() {
    if (!debugInputWrapper || !inputWrapper) return;
    Engine::Console::Info(std::to_string(inputWrapper->HorizontalAxisDigital()));
    Engine::Console::Info(Engine::EnumUtils<Stridekit::ButtonState>::ToString(inputWrapper->RunButton()));
    Engine::Console::Info(Engine::EnumUtils<Stridekit::ButtonState>::ToString(inputWrapper->JumpButton()));
    Engine::Console::Info(Engine::EnumUtils<Stridekit::ButtonState>::ToString(inputWrapper->PauseButton()));
}

void RemapInputWrapperTest::OnKeyboardTypeChanged(Services::KeyboardTypes type) {
    if (input) input->SetKeyboardType(type);
}

void RemapInputWrapperTest::OnJoystickTypeChanged(Services::JoystickTypes type) {
    if (input) input->SetJoystickType(type);
}

void RemapInputWrapperTest::PrintButtons(const Services::KeyboardInputActions& actions) {
    // The buffer is a member that outlives the call, so the text of the previous layout must be
    // dropped first.
    sb.clear();
    AppendJoined(sb, "MOVE: ", actions.move);
    sb += '\n';
    AppendJoined(sb, "JUMP: ", actions.jump);
    sb += '\n';
    AppendJoined(sb, "ACTION: ", actions.action);
    sb += '\n';
    AppendJoined(sb, "PAUSE: ", actions.pause);
    Engine::Console::Info(sb);
}

}  // namespace Brem
