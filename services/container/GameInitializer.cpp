#include "services/container/GameInitializer.hpp"

#include <string>

#include "engine/Console.hpp"
#include "services/container/EngineService.hpp"

namespace Brem {

using namespace Services::Bootstrapper;

bool GameInitializer::Load(const ProviderList& providers, SelectorEnvironment environment) {
    try {
        if (!ProvideServices(providers, std::move(environment))) return false;
        Init();
        return true;
    } catch (const std::exception& e) {
        Engine::Console::Error(std::string("FATAL: the start-up failed: ") + e.what());
        return false;
    }
}

bool GameInitializer::ProvideServices(const ProviderList& providers, SelectorEnvironment environment) {
    std::unique_ptr<AbstractBootstrapperSelector> selector =
        BootstrapperSelectorFactory::Instantiate(false, std::move(environment));
    // Without tags no edition can be named; registering services over nothing would only move
    // the failure to the first lookup, so the start-up stops here.
    if (!selector->CanSelect()) return false;
    Bootstrapper bootstrapper(selector->Bootstrapper());
    if (providers) providers(bootstrapper);
    bootstrapper.Init();
    return true;
}

void GameInitializer::Init() { Core::Get<EngineService>(); }

}  // namespace Brem
