/*
 * Registers the asset and component classes of the start-up with the engine's type registry, after
 * the log types.
 */
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Data.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/log/LogData.hpp"

namespace Brem::Services::Bootstrapper {

void RegisterBootstrapperTypes() {
    using Engine::TypeRegistry;
    RegisterLogTypes();
    // The names are literals, separate from the class names: renaming a class in code leaves the
    // name it is registered under unchanged.
    TypeRegistry::Asset<ArenaZoneSpawningBehaviourData>("ArenaZoneSpawningBehaviourData");
    TypeRegistry::Asset<GameModeData>("GameModeData");
    TypeRegistry::Asset<Data>("Data");
    TypeRegistry::Asset<BootstrapperTags>("BootstrapperTags");
    TypeRegistry::Asset<EditorBootstrapperSelectorData>("EditorBootstrapperSelectorData");
    TypeRegistry::Component<GlobalUpdate>("GlobalUpdate");
    TypeRegistry::Component<Singleton>("Singleton");
}

}  // namespace Brem::Services::Bootstrapper
