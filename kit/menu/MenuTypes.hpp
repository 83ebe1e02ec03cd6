#pragma once

namespace Stridekit {

/// Registers the kit's menus, menu items, row renderers and screens.
void RegisterMenuTypes();

}  // namespace Stridekit
