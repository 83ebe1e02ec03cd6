#pragma once
// The connect-a-controller dialog. This edition has none: showing it does nothing.

#include "services/contracts/MenuServices.hpp"

namespace Brem::Services {

/// Showing the dialog does nothing; the input service asks for it every frame while no gamepad
/// is connected.
class DummyControllerConnectionPopupProvider : public IControllerConnectionPopupService {
public:
    void Show() override {}
};

/// The console's controller applet, absent on this platform: it warns when it is built and then
/// behaves as the null dialog.
class RemapSwitchAppletControllerConnectionPopupProvider : public DummyControllerConnectionPopupProvider {
public:
    RemapSwitchAppletControllerConnectionPopupProvider() {
        Bootstrapper::Utils::WarningWrongService<RemapSwitchAppletControllerConnectionPopupProvider,
                                                 DummyControllerConnectionPopupProvider>();
    }
};

}  // namespace Brem::Services
