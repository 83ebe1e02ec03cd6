#pragma once
// What the services need of the menus, options and controls: the interfaces the start-up
// registers, with the null services and platform stubs that are complete as they are.

#include "services/container/BootstrapperUtils.hpp"

namespace Brem::Services {

/// Player input actions over the input-mapping layer.
class IInputService {
public:
    virtual ~IInputService() = default;
};

/// The canvas kept across scenes.
class IGlobalCanvasService {
public:
    virtual ~IGlobalCanvasService() = default;
};

/// Options stored in the main database.
class IMainDatabaseOptionsService {
public:
    virtual ~IMainDatabaseOptionsService() = default;
};

/// Options stored per save slot.
class ISlotOptionsService {
public:
    virtual ~ISlotOptionsService() = default;
};

/// Machine-wide options.
class IOptionsService {
public:
    virtual ~IOptionsService() = default;
};

/// The on-screen touch controls.
class IUIInputService {
public:
    virtual ~IUIInputService() = default;
};

/// The null touch controls of editions without screen controls.
class DummyUIInputProvider : public IUIInputService {};

/// The pop-up that asks to connect a controller.
class IControllerConnectionPopupService {
public:
    virtual ~IControllerConnectionPopupService() = default;
};

/// Showing the pop-up does nothing.
class DummyControllerConnectionPopupProvider : public IControllerConnectionPopupService {};

/// The console's controller applet, absent on this platform.
class RemapSwitchAppletControllerConnectionPopupProvider : public DummyControllerConnectionPopupProvider {
public:
    RemapSwitchAppletControllerConnectionPopupProvider() {
        Bootstrapper::Utils::WarningWrongService<RemapSwitchAppletControllerConnectionPopupProvider,
                                                 DummyControllerConnectionPopupProvider>();
    }
};

/// The platform's on-screen keyboard.
class IVirtualKeyboardService {
public:
    virtual ~IVirtualKeyboardService() = default;
};

class DummyVirtualKeyboardProvider : public IVirtualKeyboardService {};

/// The console's keyboard, absent on this platform.
class SwitchVirtualKeyboardProvider : public DummyVirtualKeyboardProvider {
public:
    SwitchVirtualKeyboardProvider() {
        Bootstrapper::Utils::WarningWrongService<SwitchVirtualKeyboardProvider, DummyVirtualKeyboardProvider>();
    }
};

}  // namespace Brem::Services
