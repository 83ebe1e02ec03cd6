/*
 * Turns a gamepad layout choice into the action names of its four face buttons, read afresh from
 * the current input map.
 */
#include "menus/input/MapsUtils.hpp"

#include "menus/input/RemapConsts.hpp"

namespace Brem {

Services::ButtonLayout MapsUtils::GenerateJoystickDisposal(Services::JoystickTypes type) {
    using Services::JoystickTypes;
    namespace Action = RemapConsts::RemapActionConsts::Action;
    const std::string j = Action::JUMP_NAME(), a = Action::ACTION_NAME();
    // Fields: bottom, left, right, top.
    switch (type) {
        // By the field order, bottom and right jump here, left and top act.
        case JoystickTypes::TypeA: return {j, a, j, a};
        case JoystickTypes::TypeB: return {j, j, a, a};
        case JoystickTypes::TypeC: return {a, j, a, j};
        case JoystickTypes::TypeD: return {a, a, j, j};
    }
    // Reached by a number cast to the enum that matches none of the four cases.
    return Empty();
}

}  // namespace Brem
