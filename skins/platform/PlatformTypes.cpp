/*
 * Registers this module's scene components, data assets and records with the engine's type
 * registry, under names that match the class names.
 */
#include "skins/platform/PlatformTypes.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerArea.hpp"
#include "skins/platform/EventsSeasons.hpp"
#include "skins/platform/FTUXArea.hpp"
#include "skins/platform/FTUXController.hpp"
#include "skins/platform/StoreStartup.hpp"

namespace Brem {

void RegisterPlatformTypes() {
    using Engine::TypeRegistry;

    // Store start-up.
    TypeRegistry::Component<SteamManagerInstancer>("SteamManagerInstancer");
    TypeRegistry::Component<GOGGalaxyInstancer>("GOGGalaxyInstancer");
    TypeRegistry::Component<SteamStatsLoader>("SteamStatsLoader");
    TypeRegistry::Asset<GooglePlayGamesData>("GooglePlayGamesData");

    // First-time-user funnel.
    TypeRegistry::Component<FTUXController>("FTUXController");
    // TriggerArea, the base class, is passed as the second type argument; this function does not
    // register it as a type of its own.
    TypeRegistry::Component<FTUXArea, TriggerArea>("FTUXArea");

    // Event seasons.
    TypeRegistry::Record<EventSeason>("EventSeason");
    TypeRegistry::Asset<EventsSeasons>("EventsSeasons");
}

}  // namespace Brem
