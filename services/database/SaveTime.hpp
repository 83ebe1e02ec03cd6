#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Brem::Services {

/// The time of a slot's last save as stored text.
///
/// Written in one fixed form, UTC: "2024-05-01T13:02:03Z". Read in that form first; older saves
/// hold the time in the short date and long time of whatever culture the device had, and those
/// are read where the text allows only one reading: year first ("2024/05/01 13:02:03"), day
/// first with dots or dashes ("01.05.2024 13:02:03", "1-5-2024 13:02:03"), or slashes where a
/// number above 12 or two equal numbers settle the order of day and month ("13/05/2024",
/// "5/13/2024 1:02:03 PM"). Anything else cannot be read.
class SaveTime {
public:
    using TimePoint = std::chrono::sys_seconds;
    /// A reading of the device's clock in its time zone, as the player is shown it.
    using LocalTimePoint = std::chrono::local_seconds;

    /// 0001-01-01T00:00:00Z, the time of a slot that has none.
    static TimePoint Earliest();
    /// 0001-01-01 00:00:00 as a local reading (not converted: it stands for "no time").
    static LocalTimePoint EarliestLocal();
    /// The local reading of a UTC time, in the device's time zone (TZ) at that time.
    static LocalTimePoint ToLocal(TimePoint time);
    static std::string Format(TimePoint time);
    static std::optional<TimePoint> Parse(std::string_view text);
    /// The current UTC time, to the second.
    static TimePoint Now();
};

}  // namespace Brem::Services
