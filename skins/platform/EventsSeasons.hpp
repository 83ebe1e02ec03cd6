#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// A calendar window (UTC, every year) during which a sprite-mod set is switched on: from the
/// first day at 00:00:00 to the last day at 23:59:59, both moments themselves excluded. A window
/// whose last day comes before its first one runs across New Year.
struct EventSeason {
    std::string set;
    int initMonth = 1;
    int initDay = 1;
    int endMonth = 1;
    int endDay = 1;

    /// Active now (the game's clock). A day that its month does not have is logged as a warning
    /// and makes the season inactive.
    bool Active() const;
    /// Active at `now`, whole seconds since 1970-01-01 00:00 UTC.
    bool ActiveAt(std::int64_t now) const;

    static void Describe(Engine::TypeBuilder<EventSeason>& t);
};

/// The seasons of the year, loaded from the resource "EventsSeasons".
class EventsSeasons : public Engine::DataAsset {
public:
    static constexpr const char* EVENTS_SEASONS = "EventsSeasons";

    bool activeOnEditor = true;
    std::vector<EventSeason> seasons;

    /// The set of the first season in the list that is active now; "" when none is.
    std::string Current() const;
    std::string CurrentAt(std::int64_t now) const;
    bool Active() const { return true; }

    static void Describe(Engine::TypeBuilder<EventsSeasons>& t);
};

}  // namespace Brem
