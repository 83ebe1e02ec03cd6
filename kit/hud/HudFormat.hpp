#pragma once
#include <string>
#include <string_view>

namespace Stridekit {

/// A widget's format string with one argument ("{0}", "L{0}", "{0:00}"); an empty format gives
/// the plain number. A format that cannot take the argument is reported once per text and
/// shows the plain number.
std::string FormatWithOneArgument(std::string_view format, int value);
std::string FormatWithOneArgument(std::string_view format, float value);

}  // namespace Stridekit
