/*
 * Turns save times into text and back. Format writes one fixed UTC form; Parse tries that form,
 * then falls back to ParseCulture, which collects the numbers in the text, works out their order
 * and looks for a morning or afternoon marker. Both readers end in Make, which refuses dates and
 * times that do not exist, so a failed reading is an empty optional. ToLocal applies the device's
 * zone for display.
 */
#include "services/database/SaveTime.hpp"

#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/Repeatable.hpp"

namespace Brem::Services {

namespace {

using namespace std::chrono;

// One run of digits and its half-open range [begin, end) in the text. The digit count is kept
// because the value alone cannot mark a year: 0012 and 12 are equal, but only the first has four
// digits.
struct Group {
    int value;
    std::size_t digits;
    std::size_t begin;
    std::size_t end;
};

std::optional<SaveTime::TimePoint> Make(int y, int mo, int d, int h, int mi, int s) {
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not.
    if (y < 1 || mo < 1 || d < 1 || !ymd.ok()) return std::nullopt;
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return sys_days(ymd) + hours{h} + minutes{mi} + seconds{s};
}

std::optional<SaveTime::TimePoint> ParseFixed(std::string_view t) {
    // yyyy-MM-ddTHH:mm:ssZ
    if (t.size() != 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':' || t[19] != 'Z')
        return std::nullopt;
    // Reads exactly n digits, so a sign or a space inside a field fails the whole text. The size
    // check above keeps every index in range.
    auto num = [&](std::size_t at, std::size_t n, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            out = out * 10 + (t[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s;
    if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || !num(11, 2, h) || !num(14, 2, mi) || !num(17, 2, s))
        return std::nullopt;
    return Make(y, mo, d, h, mi, s);
}

bool ContainsWord(std::string_view text, std::string_view word) {
    // Case-insensitive for ASCII letters; the marker must not be part of a longer word.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Bytes outside ASCII do not count as letters, so a marker in another script is found even
    // when it touches its neighbours.
    auto isLetter = [&](char c) {
        c = lower(c);
        return c >= 'a' && c <= 'z';
    };
    // Adding to i, not subtracting the sizes, avoids unsigned wrap-around when the word is longer
    // than the text.
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        bool match = true;
        for (std::size_t k = 0; k < word.size() && match; ++k) match = lower(text[i + k]) == word[k];
        if (!match) continue;
        bool before = i > 0 && isLetter(text[i - 1]);
        bool after = i + word.size() < text.size() && isLetter(text[i + word.size()]);
        if (!before && !after) return true;
    }
    return false;
}

// Day periods as cultures write them: 0 none, 1 before noon, 2 after noon.
int DayPeriod(std::string_view text) {
    static const char* const am[] = {"am",
                                     "a.m.",
                                     "a. m.",
                                     "\xe5\x8d\x88\xe5\x89\x8d" /*午前*/,
                                     "\xec\x98\xa4\xec\xa0\x84" /*오전*/,
                                     "\xe4\xb8\x8a\xe5\x8d\x88" /*上午*/};
    static const char* const pm[] = {"pm",
                                     "p.m.",
                                     "p. m.",
                                     "\xe5\x8d\x88\xe5\xbe\x8c" /*午後*/,
                                     "\xec\x98\xa4\xed\x9b\x84" /*오후*/,
                                     "\xe4\xb8\x8b\xe5\x8d\x88" /*下午*/};
    for (const char* w : pm)
        if (ContainsWord(text, w)) return 2;
    for (const char* w : am)
        if (ContainsWord(text, w)) return 1;
    return 0;
}

std::optional<SaveTime::TimePoint> ParseCulture(std::string_view t) {
    std::vector<Group> groups;
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] < '0' || t[i] > '9') {
            ++i;
            continue;
        }
        std::size_t b = i;
        int v = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            if (i - b >= 4) return std::nullopt;  // no part of a date or time has more digits
            v = v * 10 + (t[i] - '0');
            ++i;
        }
        groups.push_back({v, i - b, b, i});
    }
    // Five numbers are a date with hour and minute; a sixth gives the seconds, which are otherwise
    // 0.
    if (groups.size() != 5 && groups.size() != 6) return std::nullopt;

    // The separator between the first two numbers tells the date's convention.
    char sep = 0;
    // Spaces are skipped, so "1. 5. 2024" yields the dot. With nothing but spaces, sep stays 0 and
    // the values must settle the order, as with slashes.
    for (std::size_t i = groups[0].end; i < groups[1].begin; ++i)
        if (t[i] != ' ') {
            sep = t[i];
            break;
        }

    int y, mo, d;
    const Group& a = groups[0];
    const Group& b = groups[1];
    const Group& c = groups[2];
    if (a.digits == 4) {
        y = a.value, mo = b.value, d = c.value;
    } else if (c.digits == 4 && a.digits <= 2 && b.digits <= 2) {
        y = c.value;
        // Dots and dashes put the day first whatever the values: 01.05.2024 is 1 May. Otherwise
        // the values decide: 13/05/2024 and 5/13/2024 are both 13 May, while 03/04/2024 is
        // refused.
        if (sep == '.' || sep == '-') {
            d = a.value, mo = b.value;
        } else if (a.value == b.value) {
            d = mo = a.value;
        } else if (a.value > 12 && b.value <= 12) {
            d = a.value, mo = b.value;
        } else if (b.value > 12 && a.value <= 12) {
            mo = a.value, d = b.value;
        } else {
            return std::nullopt;  // both orders are dates: the text does not say which it is
        }
    } else {
        return std::nullopt;
    }

    int h = groups[3].value, mi = groups[4].value, s = groups.size() == 6 ? groups[5].value : 0;
    if (int period = DayPeriod(t)) {
        // A marker implies a 12-hour clock, so an hour of 0 or 13 contradicts it and the text is
        // refused.
        if (h < 1 || h > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the afternoon's 12 hours are added: 12 AM gives 0,
        // 12 PM gives 12 and 1 PM gives 13.
        h = h % 12 + (period == 2 ? 12 : 0);
    }
    return Make(y, mo, d, h, mi, s);
}

}  // namespace

SaveTime::TimePoint SaveTime::Earliest() { return sys_days(year{1} / January / 1); }

SaveTime::LocalTimePoint SaveTime::EarliestLocal() { return LocalTimePoint(Earliest().time_since_epoch()); }

SaveTime::LocalTimePoint SaveTime::ToLocal(TimePoint time) {
    const std::time_t t = static_cast<std::time_t>(time.time_since_epoch().count());
    std::tm parts{};
    // When the conversion fails, the UTC reading is returned unshifted.
    if (!localtime_r(&t, &parts)) return LocalTimePoint(time.time_since_epoch());
    // tm_gmtoff is the offset in seconds east of UTC at that moment, daylight saving included:
    // with 7200, 13:02:03Z reads 15:02:03.
    return LocalTimePoint(time.time_since_epoch() + seconds(parts.tm_gmtoff));
}

std::string SaveTime::Format(TimePoint time) {
    // floor rounds towards the past, which keeps the time of day from going negative before 1970:
    // one second before the epoch gives 1969-12-31 and 23:59:59.
    const sys_days day = floor<days>(time);
    const year_month_day ymd(day);
    const hh_mm_ss<seconds> hms(time - day);
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buffer;
}

std::optional<SaveTime::TimePoint> SaveTime::Parse(std::string_view text) {
    // A text in the fixed form with an impossible date also goes on to ParseCulture, where Make
    // refuses it again.
    if (auto fixed = ParseFixed(text)) return fixed;
    return ParseCulture(text);
}

SaveTime::TimePoint SaveTime::Now() { return floor<seconds>(Engine::Repeatable::Now()); }

}  // namespace Brem::Services
