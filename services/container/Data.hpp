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

inline const Engine::TypeNamespace kTypeNamespace{"Brem::Services::Bootstrapper"};

enum class DatabaseType { Memory = 0, Standard = 1, NinSwitch = 2 };
enum class OptionsType { Standalone = 0, Console = 1 };
enum class AchievementsType { Dummy = 0, Steam = 1, GOG = 2, Android = 3, AndroidFree = 4, IOS = 5 };
enum class ModType { Dummy = 0, Steam = 1 };
enum class StreamerType { Dummy = 0, Twitch = 1 };
enum class VirtualKeyboardType { Dummy = 0, Switch = 1 };
enum class ControllerConectionPopupType { None = 0, Switch = 1 };
enum class HeroSkinsType { Standard = 0, Modeable = 1 };
enum class SceneProviderType { Standard = 0, ArcadeMode = 1 };
/// Where the analytics custom events go: nowhere, or a file in the data folder.
enum class AnalyticsSinkType { None = 0, LocalFile = 1 };

/// The game mode of an edition: which scene flow it uses.
class GameModeData : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<GameModeData>& t) { t.Field("sceneScheme", &GameModeData::sceneScheme); }

    SceneProviderType sceneScheme = SceneProviderType::Standard;
};

/// The edition data: one asset per platform and storefront edition, deciding which
/// implementation each service takes.
class Data : public Engine::DataAsset {
public:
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

    DatabaseType databaseMode = DatabaseType::Memory;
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

template <> struct Engine::EnumInfo<Brem::Services::Bootstrapper::AchievementsType> {
    using T = Brem::Services::Bootstrapper::AchievementsType;
    static constexpr std::array<Engine::EnumEntry<T>, 6> entries{{
        {T::Dummy, "Dummy"},
        {T::Steam, "Steam"},
        {T::GOG, "GOG"},
        {T::Android, "Android"},
        {T::AndroidFree, "AndroidFree"},
        {T::IOS, "IOS"},
    }};
};

template <> struct Engine::EnumInfo<Brem::Services::Bootstrapper::ControllerConectionPopupType> {
    using T = Brem::Services::Bootstrapper::ControllerConectionPopupType;
    static constexpr std::array<Engine::EnumEntry<T>, 2> entries{{
        {T::None, "None"},
        {T::Switch, "Switch"},
    }};
};

template <> struct Engine::EnumInfo<Brem::Services::Bootstrapper::DatabaseType> {
    using T = Brem::Services::Bootstrapper::DatabaseType;
    static constexpr std::array<Engine::EnumEntry<T>, 3> entries{{
        {T::Memory, "Memory"},
        {T::Standard, "Standard"},
        {T::NinSwitch, "NinSwitch"},
    }};
};

template <> struct Engine::EnumInfo<Brem::Services::Bootstrapper::HeroSkinsType> {
    using T = Brem::Services::Bootstrapper::HeroSkinsType;
    static constexpr std::array<Engine::EnumEntry<T>, 2> entries{{
        {T::Standard, "Standard"},
        {T::Modeable, "Modeable"},
    }};
};

template <> struct Engine::EnumInfo<Brem::Services::Bootstrapper::ModType> {
    using T = Brem::Services::Bootstrapper::ModType;
    static constexpr std::array<Engine::EnumEntry<T>, 2> entries{{
        {T::Dummy, "Dummy"},
        {T::Steam, "Steam"},
    }};
};

template <> struct Engine::EnumInfo<Brem::Services::Bootstrapper::OptionsType> {
    using T = Brem::Services::Bootstrapper::OptionsType;
    static constexpr std::array<Engine::EnumEntry<T>, 2> entries{{
        {T::Standalone, "Standalone"},
        {T::Console, "Console"},
    }};
};

template <> struct Engine::EnumInfo<Brem::Services::Bootstrapper::SceneProviderType> {
    using T = Brem::Services::Bootstrapper::SceneProviderType;
    static constexpr std::array<Engine::EnumEntry<T>, 2> entries{{
        {T::Standard, "Standard"},
        {T::ArcadeMode, "ArcadeMode"},
    }};
};

template <> struct Engine::EnumInfo<Brem::Services::Bootstrapper::AnalyticsSinkType> {
    using T = Brem::Services::Bootstrapper::AnalyticsSinkType;
    static constexpr std::array<Engine::EnumEntry<T>, 2> entries{{
        {T::None, "None"},
        {T::LocalFile, "LocalFile"},
    }};
};

template <> struct Engine::EnumInfo<Brem::Services::Bootstrapper::StreamerType> {
    using T = Brem::Services::Bootstrapper::StreamerType;
    static constexpr std::array<Engine::EnumEntry<T>, 2> entries{{
        {T::Dummy, "Dummy"},
        {T::Twitch, "Twitch"},
    }};
};

template <> struct Engine::EnumInfo<Brem::Services::Bootstrapper::VirtualKeyboardType> {
    using T = Brem::Services::Bootstrapper::VirtualKeyboardType;
    static constexpr std::array<Engine::EnumEntry<T>, 2> entries{{
        {T::Dummy, "Dummy"},
        {T::Switch, "Switch"},
    }};
};
