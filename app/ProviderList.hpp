#pragma once
#include "services/container/Bootstrapper.hpp"

namespace Brem {

/// The start-up's registration steps, assembled here where every subsystem is visible.
class ProviderList {
public:
    /// Adds the 39 steps in their fixed order (the edition data first, then the event bus and
    /// the log); they make 38 registrations under the default id.
    static void AddTo(Services::Bootstrapper::Bootstrapper& bootstrapper);
};

}  // namespace Brem
