#pragma once
// The platform's on-screen keyboard. This edition has none: opening it does nothing and no text
// comes back from it.

#include "services/contracts/MenuServices.hpp"

namespace Brem::Services {

/// Opens nothing and never calls `onClosed`.
class DummyVirtualKeyboardProvider : public IVirtualKeyboardService {
public:
    void Open(const std::string&, int, std::function<void(std::string)>) override {}
};

/// The console's keyboard, absent on this platform: it warns when it is built and then behaves
/// as the null keyboard.
class SwitchVirtualKeyboardProvider : public DummyVirtualKeyboardProvider {
public:
    SwitchVirtualKeyboardProvider() {
        Bootstrapper::Utils::WarningWrongService<SwitchVirtualKeyboardProvider, DummyVirtualKeyboardProvider>();
    }
};

}  // namespace Brem::Services
