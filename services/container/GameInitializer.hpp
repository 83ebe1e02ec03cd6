#pragma once
#include <functional>

#include "services/container/Bootstrapper.hpp"
#include "services/container/BootstrapperSelector.hpp"

namespace Brem {

/// The start-up, run once per process before the first scene loads: chooses the edition data,
/// registers every service (none is built yet) and builds the engine relay.
///
///   if (!Brem::GameInitializer::Load(Brem::ProviderList::AddTo)) return 1;  // fatal, reported
class GameInitializer {
public:
    /// Adds the start-up's steps, in their fixed order, to the bootstrapper.
    using ProviderList = std::function<void(Services::Bootstrapper::Bootstrapper&)>;

    /// ProvideServices, then Init. False after a fatal fault (no edition tags, a failing step,
    /// no engine relay), which is on the console; the caller ends the process then.
    [[nodiscard]] static bool Load(const ProviderList& providers,
                                   Services::Bootstrapper::SelectorEnvironment environment = {});

    /// Chooses the edition data, builds the bootstrapper with the steps and registers them.
    /// False when the edition tags are missing: then nothing is registered.
    [[nodiscard]] static bool ProvideServices(const ProviderList& providers,
                                              Services::Bootstrapper::SelectorEnvironment environment = {});
    /// Builds the engine relay service at once. Needs the engine's world.
    static void Init();
};

}  // namespace Brem
