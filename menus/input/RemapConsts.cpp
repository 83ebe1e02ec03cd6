#include "menus/input/RemapConsts.hpp"

#include "engine/inputmap/InputMap.hpp"

namespace Brem::RemapConsts::RemapActionConsts {

namespace {
std::string ActionName(int id) {
    const Engine::InputAction* action = Engine::InputMap::Current().FindAction(id);
    return action ? action->name : std::string();
}
}  // namespace

// Read from the map in force at each call: a world made anew (a test, a restart) may carry
// another configuration than the first one did.
std::string Action::JUMP_NAME() { return ActionName(JUMP); }
std::string Action::ACTION_NAME() { return ActionName(ACTION); }

std::string Layout::DEFAULT_NAME() {
    const Engine::MapLayoutData* layout =
        Engine::InputMap::Current().FindLayout(Engine::ControllerType::Joystick, Joystick::DEFAULT);
    return layout ? layout->name : std::string();
}

}  // namespace Brem::RemapConsts::RemapActionConsts
