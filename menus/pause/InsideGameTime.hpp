#pragma once
#include <string>

namespace Brem {

/// Play-time and day-count texts of the menus.
class InsideGameTime {
public:
    static constexpr const char* HourFormat = "{0:D3}:{1:D2}:{2:D2}";
    /// The longest time the hour format shows: 999:56:59.
    static constexpr float MaxSecondsToHourFormat = 3599819;

    /// The format strings of a day count, each with one placeholder for the number (but
    /// `noTimePassed`, shown as it is).
    struct TimeStrings {
        std::string noTimePassed;
        std::string days;
        std::string weeks;
        std::string months;
        std::string years;
    };

    /// Hours, minutes and seconds of the time, clamped to 0 and the longest time shown.
    static std::string GetTimeFormat(float seconds);
    static int ToHours(float seconds);
    static int ToMinutesModule(float seconds);
    static int ToSecondsModule(float seconds);
    /// Calendar arithmetic in whole units of 360-day years, 30-day months and weeks.
    static int ToYears(int days) { return days / 360; }
    static int ToMonths(int days) { return days / 30; }
    static int ToWeeks(int days) { return days / 7; }
    /// The day count in its largest whole unit.
    static std::string MinimizedDaysString(int days, const TimeStrings& strings);
};

}  // namespace Brem
