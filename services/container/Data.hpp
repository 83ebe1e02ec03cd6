/*
 * Describes an edition as data rather than code: enums list the choices, and the asset types hold
 * one chosen value per member. Each asset's Describe hands the type registry a field name and a
 * pointer to the member behind it. Data is the root and reaches the game mode, log and arena
 * assets through shared pointers, which are null until something sets them. The tags and path
 * constants stand apart from Data and serve naming and locating the assets.
 */
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/EnumNames.hpp"
#include "engine/TypeNamespace.hpp"
#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/ArenaZoneSpawningBehaviourData.hpp"
#include "services/log/LogData.hpp"

namespace Brem::Services::Bootstrapper {

// Lets TypeName treat Bootstrapper as a namespace and not as an owning type. With it,
// Brem::Services::Bootstrapper::Data gets the full name "Brem.Services.Bootstrapper.Data"; without
// it, the last separator would be '+', giving "Brem.Services.Bootstrapper+Data".
inline const Engine::TypeNamespace kTypeNamespace{"Brem::Services::Bootstrapper"};

// In the enums used by the assets below, the value 0 is also the member's default, so renumbering
// one means checking its initializer too.
PIXELRUN_ENUM(DatabaseType, int, Memory = 0, Standard = 1, NinSwitch = 2)
PIXELRUN_ENUM(OptionsType, int, Standalone = 0, Console = 1)
PIXELRUN_ENUM(AchievementsType, int, Dummy = 0, Steam = 1, GOG = 2, Android = 3, AndroidFree = 4, IOS = 5)
PIXELRUN_ENUM(ModType, int, Dummy = 0, Steam = 1)
PIXELRUN_ENUM(StreamerType, int, Dummy = 0, Twitch = 1)
PIXELRUN_ENUM(VirtualKeyboardType, int, Dummy = 0, Switch = 1)
PIXELRUN_ENUM(ControllerConectionPopupType, int, None = 0, Switch = 1)
PIXELRUN_ENUM(HeroSkinsType, int, Standard = 0, Modeable = 1)
PIXELRUN_ENUM(SceneProviderType, int, Standard = 0, ArcadeMode = 1)
/// Where the analytics custom events go: nowhere, or a file in the data folder.
PIXELRUN_ENUM(AnalyticsSinkType, int, None = 0, LocalFile = 1)

/// The game mode of an edition: which scene flow it uses.
class GameModeData : public Engine::DataAsset {
public:
    // The field name is a string of its own: renaming the member does not rename the field.
    static void Describe(Engine::TypeBuilder<GameModeData>& t) { t.Field("sceneScheme", &GameModeData::sceneScheme); }

    SceneProviderType sceneScheme = SceneProviderType::Standard;
};

/// The edition data: one asset per platform and storefront edition, deciding which
/// implementation each service takes.
class Data : public Engine::DataAsset {
public:
    // A new member needs its own Field call here as well as its declaration; otherwise the
    // registry is not told of it.
    static void Describe(Engine::TypeBuilder<Data>& t) {
        t.Field("databaseMode", &Data::databaseMode)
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
            .Field("gameplayArenaSpawning", &Data::gameplayArenaSpawning)
            .Field("analyticsSink", &Data::analyticsSink);
    }

    // The initializers make a newly built Data a complete choice by itself: in-memory database,
    // standalone options, dummy providers and all switches off.
    DatabaseType databaseMode = DatabaseType::Memory;
    // Starts null, unlike the enum members, so a reader has to allow for an edition without a game
    // mode.
    std::shared_ptr<GameModeData> gameMode;
    std::shared_ptr<LogData> log;
    OptionsType optionsProvider = OptionsType::Standalone;
    AchievementsType achievementsProvider = AchievementsType::Dummy;
    ModType modProvider = ModType::Dummy;
    StreamerType streamerProvider = StreamerType::Dummy;
    VirtualKeyboardType virtualKeyboardProvider = VirtualKeyboardType::Dummy;
    ControllerConectionPopupType controllerConectionPopupProvider = ControllerConectionPopupType::None;
    bool spawnSkinJails = false;
    bool usesScreenControls = false;
    bool developersDeadEvent = false;
    HeroSkinsType heroSkinsMode = HeroSkinsType::Standard;
    // Null means no rule asset at all, which differs from an asset left at its defaults: that one
    // says Infinite, with limits of 30 and 20.
    std::shared_ptr<ArenaZoneSpawningBehaviourData> gameplayArenaSpawning;
    AnalyticsSinkType analyticsSink = AnalyticsSinkType::None;
};

/// The edition tags that edition names are made of.
class BootstrapperTags : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<BootstrapperTags>& t) {
        t.Field("vanilla", &BootstrapperTags::vanilla)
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
    }

    // The text, not the member name, is the tag, and the two can differ: nSwitch holds "Switch".
    std::string vanilla = "Vanilla";
    std::string pc = "PC";
    std::string nSwitch = "Switch";
    std::string android = "Android";
    std::string iOS = "iOS";
    std::string steam = "Steam";
    std::string GOG = "GOG";
    std::string iiRcade = "IIRcade";
    std::string free = "Free";
    std::string arcade = "Arcade";
    std::string androidTV = "AndroidTV";
};

/// Meant for choosing an edition inside an editor; nothing reads it.
class EditorBootstrapperSelectorData : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<EditorBootstrapperSelectorData>& t) {
        t.Field("bootstrapper", &EditorBootstrapperSelectorData::bootstrapper);
    }

    std::string bootstrapper;
};

// Pieces of resource paths. Those with a leading slash are suffixes: the first followed by
// TAGS_PATH gives "Data/Bootstrapper/BootstrapperTags". PLATFORMS_PATH also ends in a slash, so a
// name can follow directly. As plain character pointers, two of them cannot be joined with +
// unless one side is first made a std::string.
struct Constants {
    static constexpr const char* BOOTSTRAPPERS_DATA_PATH = "Data/Bootstrapper";
    static constexpr const char* TAGS_PATH = "/BootstrapperTags";
    static constexpr const char* EDITOR_DATA_PATH = "/Editor/EditorBootstrapperSelectorData";
    static constexpr const char* PLATFORMS_PATH = "/Platforms/";
};

/// Registers the start-up's data asset types (edition data, game mode, tags, arena rule, log
/// data) with the engine's type registry.
void RegisterBootstrapperTypes();

}  // namespace Brem::Services::Bootstrapper
