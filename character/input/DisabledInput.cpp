#include "character/input/DisabledInput.hpp"

#include "engine/Console.hpp"

namespace Stridekit {

namespace {
void WarnConfigure() { Engine::Console::Warning("You can't configure a disabled input"); }
}  // namespace

ButtonState DisabledInput::PauseButton() {
    Input* main = MainInput();
    return main ? main->PauseButton() : ButtonState::NONE;
}

bool DisabledInput::AnyKey() {
    Input* main = MainInput();
    return main && main->AnyKey();
}

bool DisabledInput::SetAxis(KeyType, const std::string&, bool) {
    WarnConfigure();
    return false;
}

bool DisabledInput::SetKey(KeyType, KeyCode) {
    WarnConfigure();
    return false;
}

bool DisabledInput::SetKey(KeyType, KeyCode, int) {
    WarnConfigure();
    return false;
}

KeyCode DisabledInput::GetKeyForType(KeyType, int) {
    WarnConfigure();
    return KeyCode::None;
}

std::string DisabledInput::GetAxisForType(KeyType) {
    WarnConfigure();
    return {};
}

bool DisabledInput::SaveInputData() {
    WarnConfigure();
    return false;
}

bool DisabledInput::LoadInputData(const std::string&) {
    WarnConfigure();
    return false;
}

void DisabledInput::LoadInputData(const StandardInputData&) { WarnConfigure(); }

}  // namespace Stridekit
