/*
 * Passes pause and AnyKey through to the replaced source, and answers NONE or false when that
 * source is not set or gone.
 */
#include "character/input/DisabledInput.hpp"

#include "engine/Console.hpp"

namespace Stridekit {

ButtonState DisabledInput::PauseButton() {
    Input* main = MainInput();
    return main ? main->PauseButton() : ButtonState::NONE;
}

bool DisabledInput::AnyKey() {
    Input* main = MainInput();
    return main && main->AnyKey();
}

void DisabledInput::RefuseConfiguration() { Engine::Console::Warning("You can't configure a disabled input"); }

}  // namespace Stridekit
