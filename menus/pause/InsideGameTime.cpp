/*
 * Turns play time in seconds and day counts into menu texts, using whole units and dropping the
 * remainder.
 */
#include "menus/pause/InsideGameTime.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "services/log/LogValue.hpp"

namespace Brem {

namespace {

int64_t WholeSeconds(float seconds) { return static_cast<int64_t>(seconds); }

std::string WithNumber(const std::string& format, int value) {
    const Services::LogValue args[] = {value};
    return Services::FormatComposite(format, args);
}

}  // namespace

int InsideGameTime::ToHours(float seconds) { return static_cast<int>(WholeSeconds(seconds) / 3600); }

int InsideGameTime::ToMinutesModule(float seconds) { return static_cast<int>((WholeSeconds(seconds) / 60) % 60); }

int InsideGameTime::ToSecondsModule(float seconds) { return static_cast<int>(std::fmod(seconds, 60.0f)); }

// The three parts come from the same clamped value: 3725.9 seconds gives 1, 2 and 5, shown as
// 001:02:05. Negative times show as zero.
std::string InsideGameTime::GetTimeFormat(float seconds) {
    // NaN counts as no time at all rather than passing the clamp.
    const float clamped = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0f, MaxSecondsToHourFormat);
    const Services::LogValue args[] = {ToHours(clamped), ToMinutesModule(clamped), ToSecondsModule(clamped)};
    return Services::FormatComposite(HourFormat, args);
}

// The largest unit is tested first, so 360 days gives 1 year, 359 gives 11 months and 29 gives 4
// weeks. Zero and negative counts fall through to the text without a number.
std::string InsideGameTime::MinimizedDaysString(int days, const TimeStrings& strings) {
    if (days >= 360) return WithNumber(strings.years, ToYears(days));
    if (days >= 30) return WithNumber(strings.months, ToMonths(days));
    if (days >= 7) return WithNumber(strings.weeks, ToWeeks(days));
    if (days >= 1) return WithNumber(strings.days, days);
    return strings.noTimePassed;
}

}  // namespace Brem
