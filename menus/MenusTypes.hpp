#pragma once

namespace Brem {

/// Registers the component and data-asset types of the menus, options and controls.
void RegisterMenusTypes();

}  // namespace Brem
