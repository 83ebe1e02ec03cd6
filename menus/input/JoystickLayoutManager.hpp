#pragma once
#include "menus/input/LayoutManager.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

/// The gamepad face-button layouts: each one's record says which action each face button
/// triggers (MapsUtils::GenerateJoystickDisposal).
class JoystickLayoutManager : public LayoutManager<Services::JoystickTypes, Services::ButtonLayout> {
public:
    JoystickLayoutManager() { Initialize(); }

protected:
    Services::ButtonLayout GenerateData(Services::JoystickTypes type) override;
};

}  // namespace Brem
