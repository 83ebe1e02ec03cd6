#pragma once
#include "services/contracts/MenuServices.hpp"

namespace Brem {

/// The face-button records of the gamepad layouts.
class MapsUtils {
public:
    /// The preset of the same name for TypeA to TypeD (J = the jump action's name, A = the action
    /// action's name; bottom, left, right, top): TypeA J A J A, TypeB J J A A, TypeC A J A J,
    /// TypeD A A J J. Any other value gives the empty layout.
    static Services::ButtonLayout GenerateJoystickDisposal(Services::JoystickTypes type);
    /// Four empty action names.
    static Services::ButtonLayout Empty() { return {}; }
};

}  // namespace Brem
