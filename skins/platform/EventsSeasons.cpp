/*
 * Decides which seasonal set applies at a moment, counting in whole UTC seconds since 1970.
 * CurrentAt asks each season in turn; ActiveAt finds the year of the moment, turns the season's
 * first and last day into seconds of that year and compares.
 */
#include "skins/platform/EventsSeasons.hpp"

#include <stdexcept>

#include "engine/Repeatable.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

namespace {

bool IsLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, since it indexes the table; MomentOf tests that before calling.
int DaysIn(std::int64_t year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Days from 1970-01-01 to the date (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // For 2024-03-01 this gives 0; with era 5 and yoe 24, doe is 8766 and the result 730485 + 8766
    // - 719468 = 19783.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t YearOf(std::int64_t secondsSinceEpoch) {
    // Rounds down for moments before 1970 too: -1 second gives day -1, which is still in 1969.
    std::int64_t z = (secondsSinceEpoch >= 0 ? secondsSinceEpoch : secondsSinceEpoch - 86399) / 86400 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t month = mp + (mp < 10 ? 3 : -9);
    // Undoes the March-based count: January and February go back to the following calendar year.
    return yoe + era * 400 + (month <= 2);
}

std::int64_t MomentOf(const EventSeason& season, std::int64_t year, int month, int day, int secondOfDay) {
    // A season naming 29 February passes in leap years and throws in the others.
    if (month < 1 || month > 12 || day < 1 || day > DaysIn(year, month))
        throw std::out_of_range("The season \"" + season.set + "\" names day " + std::to_string(day) + " of month " +
                                std::to_string(month) + ", which the year " + std::to_string(year) +
                                " does not have");
    return DaysFromCivil(year, month, day) * 86400 + secondOfDay;
}

std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(Engine::Repeatable::Now().time_since_epoch()).count();
}

}  // namespace

void EventSeason::Describe(Engine::TypeBuilder<EventSeason>& t) {
    t.Field("set", &EventSeason::set)
        .Field("initMonth", &EventSeason::initMonth)
        .Field("initDay", &EventSeason::initDay)
        .Field("endMonth", &EventSeason::endMonth)
        .Field("endDay", &EventSeason::endDay);
}

bool EventSeason::Active() const { return ActiveAt(SecondsNow()); }

bool EventSeason::ActiveAt(std::int64_t now) const {
    try {
        const std::int64_t year = YearOf(now);
        const std::int64_t start = MomentOf(*this, year, initMonth, initDay, 0);
        const std::int64_t end = MomentOf(*this, year, endMonth, endDay, 86399);
        // A window across New Year is the end of this year's window plus the start of it.
        if (end < start) return now > start || now < end;
        return start < now && now < end;
    } catch (const std::exception& e) {
        // A season with an impossible date only counts as inactive, so CurrentAt goes on to the
        // next one.
        if (auto log = Core::Log()) log->Warning(e.what());
        return false;
    }
}

void EventsSeasons::Describe(Engine::TypeBuilder<EventsSeasons>& t) {
    t.Field("activeOnEditor", &EventsSeasons::activeOnEditor).Field("seasons", &EventsSeasons::seasons);
}

std::string EventsSeasons::Current() const { return CurrentAt(SecondsNow()); }

std::string EventsSeasons::CurrentAt(std::int64_t now) const {
    // List order is priority: where windows overlap, the earlier season wins.
    for (const EventSeason& season : seasons)
        if (season.ActiveAt(now)) return season.set;
    return "";
}

}  // namespace Brem
