#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Data.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/log/LogData.hpp"

namespace Brem::Services::Bootstrapper {

void RegisterBootstrapperTypes() {
    using Engine::TypeRegistry;
    RegisterLogTypes();
    TypeRegistry::Asset<ArenaZoneSpawningBehaviourData>("ArenaZoneSpawningBehaviourData")
        .Field("spawningBehaviour", &ArenaZoneSpawningBehaviourData::spawningBehaviour)
        .Field("fpsLimit", &ArenaZoneSpawningBehaviourData::fpsLimit)
        .Field("maxEnemiesAlive", &ArenaZoneSpawningBehaviourData::maxEnemiesAlive);
    TypeRegistry::Asset<GameModeData>("GameModeData").Field("sceneScheme", &GameModeData::sceneScheme);
    TypeRegistry::Asset<Data>("Data")
        .Field("databaseMode", &Data::databaseMode)
        .Field("gameMode", &Data::gameMode)
        .Field("log", &Data::log)
        .Field("optionsProvider", &Data::optionsProvider)
        .Field("achievementsProvider", &Data::achievementsProvider)
        .Field("modProvider", &Data::modProvider)
        .Field("streamerProvider", &Data::streamerProvider)
        .Field("virtualKeyboardProvider", &Data::virtualKeyboardProvider)
        .Field("controllerConectionPopupProvider", &Data::controllerConectionPopupProvider)
        .Field("spawnSkinJails", &Data::spawnSkinJails)
        .Field("usesScreenControls", &Data::usesScreenControls)
        .Field("developersDeadEvent", &Data::developersDeadEvent)
        .Field("heroSkinsMode", &Data::heroSkinsMode)
        .Field("gameplayArenaSpawning", &Data::gameplayArenaSpawning);
    TypeRegistry::Asset<BootstrapperTags>("BootstrapperTags")
        .Field("vanilla", &BootstrapperTags::vanilla)
        .Field("pc", &BootstrapperTags::pc)
        .Field("nSwitch", &BootstrapperTags::nSwitch)
        .Field("android", &BootstrapperTags::android)
        .Field("iOS", &BootstrapperTags::iOS)
        .Field("steam", &BootstrapperTags::steam)
        .Field("GOG", &BootstrapperTags::GOG)
        .Field("iiRcade", &BootstrapperTags::iiRcade)
        .Field("free", &BootstrapperTags::free)
        .Field("arcade", &BootstrapperTags::arcade)
        .Field("androidTV", &BootstrapperTags::androidTV);
    TypeRegistry::Asset<EditorBootstrapperSelectorData>("EditorBootstrapperSelectorData")
        .Field("bootstrapper", &EditorBootstrapperSelectorData::bootstrapper);
    TypeRegistry::Component<GlobalUpdate>("GlobalUpdate");
    TypeRegistry::Component<Singleton>("Singleton");
}

}  // namespace Brem::Services::Bootstrapper
