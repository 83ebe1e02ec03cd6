/*
 * Checks the simulated share of players who unlocked a number of endings, and the calendar rules
 * that decide which season is on. The statistic is compared with the curve 100 * 0.972^n for
 * several seeds. The window tests build exact instants with At and pass them to ActiveAt or
 * CurrentAt, so their results do not depend on the clock. The last test covers the event service
 * when there are no seasons to read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "SkinsFixture.hpp"
#include "skins/platform/EventsSeasons.hpp"
#include "skins/platform/GameEventService.hpp"
#include "skins/platform/SimulatedStatisticProvider.hpp"

namespace {

using namespace Brem;

TEST(SimulatedStatisticTest, TheShareFollowsTheCurveWithinHalfAPercentAndNeverPassesAHundred) {
    struct Case {
        int endings;
        double expected;
    };
    // The tolerance is relative: 25 endings give about 49.1, so a draw may be off by about 0.25.
    // At 0 endings the curve is already at 100, and the separate upper check leaves only values
    // from about 99.5 to 100.
    const Case cases[] = {{0, 100.0}, {25, 100.0 * std::pow(0.972, 25)}, {100, 100.0 * std::pow(0.972, 100)}};
    for (std::uint32_t seed : {1u, 2u, 3u, 42u}) {
        SimulatedStatisticProvider statistic(seed);
        for (const Case& c : cases) {
            for (int draw = 0; draw < 50; ++draw) {
                const float value = statistic.PlayersEndingsUnlockedPercentage(c.endings);
                EXPECT_LE(value, 100.0f);
                EXPECT_NEAR(value, c.expected, c.expected * 0.005 + 1e-4) << c.endings;
            }
        }
    }
    // These two lines check the reference curve against worked figures and do not involve the
    // provider.
    EXPECT_NEAR(100.0 * std::pow(0.972, 25), 49.1, 0.1);
    EXPECT_NEAR(100.0 * std::pow(0.972, 100), 5.84, 0.01);
}

TEST(SimulatedStatisticTest, OneSeedGivesOneSequence) {
    // The draws of a and b alternate, so each provider needs a generator state of its own. With a
    // shared one the two would see different numbers.
    SimulatedStatisticProvider a(7), b(7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a.PlayersEndingsUnlockedPercentage(25), b.PlayersEndingsUnlockedPercentage(25));
}

// Seconds since 1970-01-01 00:00:00 UTC of a moment of 2026 (not a leap year) or 2028 (one).
std::int64_t At(int year, int month, int day, int h, int m, int s) {
    // Days before each month in a year without a leap day; the leap day is added below from March
    // on. For March 1, 2028 that gives 59 + 1 + 1 - 1 = 60 days into the year.
    static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t days = 0;
    for (int y = 1970; y < year; ++y) days += (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 366 : 365;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    days += before[month - 1] + (leap && month > 2 ? 1 : 0) + day - 1;
    return days * 86400 + h * 3600 + m * 60 + s;
}

class SeasonsTest : public SkinsTest::SkinsFixture {};

TEST_F(SeasonsTest, AWindowIsOpenStrictlyBetweenItsFirstMidnightAndItsLastSecond) {
    const EventSeason december{"Winter", 12, 1, 12, 31};
    struct Case {
        std::int64_t when;
        bool active;
    };
    // Both ends are excluded: the first open second is 00:00:01 on December 1 and the last is
    // 23:59:58 on December 31.
    const Case cases[] = {{At(2026, 11, 30, 23, 59, 59), false}, {At(2026, 12, 1, 0, 0, 0), false},
                          {At(2026, 12, 1, 0, 0, 1), true},      {At(2026, 12, 31, 23, 59, 58), true},
                          {At(2026, 12, 31, 23, 59, 59), false}, {At(2027, 1, 1, 0, 0, 0), false}};
    for (const Case& c : cases) EXPECT_EQ(december.ActiveAt(c.when), c.active) << c.when;
}

TEST_F(SeasonsTest, AWindowAcrossNewYearIsOpenOnBothSidesOfIt) {
    // The end date comes before the start date in the calendar, so the window runs into the next
    // year. On January 1, 2027 it is the window opened in December 2026 that counts.
    const EventSeason holidays{"Holidays", 12, 24, 1, 6};
    struct Case {
        std::int64_t when;
        bool active;
    };
    const Case cases[] = {{At(2026, 12, 24, 0, 0, 0), false}, {At(2026, 12, 24, 0, 0, 1), true},
                          {At(2026, 12, 31, 23, 59, 59), true}, {At(2027, 1, 1, 0, 0, 0), true},
                          {At(2027, 1, 6, 23, 59, 58), true},   {At(2027, 1, 6, 23, 59, 59), false},
                          {At(2027, 6, 1, 12, 0, 0), false}};
    for (const Case& c : cases) EXPECT_EQ(holidays.ActiveAt(c.when), c.active) << c.when;
}

TEST_F(SeasonsTest, ADayItsMonthDoesNotHaveClosesTheSeasonWithAWarning) {
    // Were April 31 rolled over to May 1, noon of May 1 would fall inside the window. The season
    // has to stay closed and name the bad day in the console.
    const EventSeason april{"April", 4, 31, 5, 2};
    EXPECT_FALSE(april.ActiveAt(At(2026, 5, 1, 12, 0, 0)));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "day 31 of month 4"));

    // The same entry is valid or not depending on the year asked about: 2026 has no February 29,
    // 2028 has one.
    const EventSeason leap{"Leap", 2, 29, 3, 1};
    EXPECT_FALSE(leap.ActiveAt(At(2026, 3, 1, 12, 0, 0)));
    EXPECT_TRUE(leap.ActiveAt(At(2028, 3, 1, 12, 0, 0)));
}

TEST_F(SeasonsTest, TheFirstActiveSeasonInTheListWinsAndAnInvalidOneIsSkipped) {
    EventsSeasons seasons;
    // March 6 lies in both Early and Late, and the order of the list decides. March 15 lies only
    // in Late, and July in none, which gives an empty name.
    seasons.seasons = {{"Broken", 2, 30, 3, 3}, {"Early", 3, 1, 3, 10}, {"Late", 3, 5, 3, 20}};
    EXPECT_EQ(seasons.CurrentAt(At(2026, 3, 6, 0, 0, 0)), "Early");
    EXPECT_EQ(seasons.CurrentAt(At(2026, 3, 15, 0, 0, 0)), "Late");
    EXPECT_EQ(seasons.CurrentAt(At(2026, 7, 1, 0, 0, 0)), "");
    // Active stays true right after a query that found no season, so it does not report the result
    // of that query.
    EXPECT_TRUE(seasons.Active());
}

TEST_F(SeasonsTest, WithoutSeasonsTheEventServiceLogsAndHasNoEvent) {
    // A null sprite service is accepted. With no event found, SetEnabled(true) has nothing to
    // switch on and enabled stays false.
    GameEventService events(nullptr);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Events empty or not found"));
    EXPECT_EQ(events.currentEvent(), "");
    EXPECT_FALSE(events.hasEventActive());
    EXPECT_FALSE(events.enabled());
    events.SetEnabled(true);
    EXPECT_FALSE(events.enabled());

    DummyGameEventService none;
    EXPECT_EQ(none.currentEvent(), "");
    EXPECT_FALSE(none.hasEventActive());
}

}  // namespace
