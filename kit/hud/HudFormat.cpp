/*
 * Formats a number for a widget and falls back to its plain text when the format is empty or
 * throws.
 */
#include "kit/hud/HudFormat.hpp"

#include <set>

#include "engine/Console.hpp"
#include "services/log/LogValue.hpp"

namespace Stridekit {

namespace {

template <class T> std::string Format(std::string_view format, T value, std::string plain) {
    if (format.empty()) return plain;
    const Brem::Services::LogValue args[] = {Brem::Services::LogValue(value)};
    try {
        return Brem::Services::FormatComposite(format, args);
    } catch (const std::exception& e) {
        // Each instantiation of the template has its own set, so one bad text can be reported once
        // for int and once for float.
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(format)).second)
            Engine::Console::Warning("The format string '" + std::string(format) +
                                     "' cannot show a number: " + e.what());
        return plain;
    }
}

}  // namespace

std::string FormatWithOneArgument(std::string_view format, int value) {
    return Format(format, value, std::to_string(value));
}

std::string FormatWithOneArgument(std::string_view format, float value) {
    // std::to_string would write 1.5 as "1.500000", so the plain text comes from LogValue.
    return Format(format, value, Brem::Services::LogValue(value).Format(""));
}

}  // namespace Stridekit
