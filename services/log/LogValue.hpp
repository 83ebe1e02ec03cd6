#pragma once
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace Brem::Services {

/// A type with a text form found by argument-dependent lookup (`ToString(value)`), such as an
/// enumeration that names its values.
template <class T>
concept HasToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};

/// One argument of a log message: what "{0}", "{1}", ... are replaced with.
class LogValue {
public:
    LogValue() = default;  // no object: formats as nothing
    LogValue(bool v) : value_(v) {}
    LogValue(const char* v) : value_(std::string(v ? v : "")) {}
    LogValue(std::string v) : value_(std::move(v)) {}
    LogValue(std::string_view v) : value_(std::string(v)) {}
    LogValue(float v) : value_(v) {}
    LogValue(double v) : value_(v) {}
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>) LogValue(I v) {
        if constexpr (std::is_signed_v<I>) value_ = static_cast<int64_t>(v);
        else value_ = static_cast<uint64_t>(v);
    }
    LogValue(char v) : value_(std::string(1, v)) {}
    /// Types that name themselves (enumerations with a ToString), else enumerations by value.
    template <class E>
    requires(HasToString<E> && !std::is_arithmetic_v<E> && !std::is_convertible_v<E, std::string_view>)
        LogValue(const E& v)
        : value_(std::string(ToString(v))) {}
    template <class E>
    requires(std::is_enum_v<E> && !HasToString<E>) LogValue(E v)
        : LogValue(static_cast<std::underlying_type_t<E>>(v)) {}

    /// The value as text with a composite-format specifier ("" for the default form; "D3",
    /// "X", "F2", "00" for numbers).
    std::string Format(std::string_view specifier) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }

private:
    std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string> value_;
};

using LogArgs = std::span<const LogValue>;

/// A message whose placeholders do not fit its arguments.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Composite formatting: "{0}" is the first argument, "{1,5}" the second right-aligned in 5
/// characters ("{1,-5}" left-aligned), "{0:D3}" with a format; "{{" and "}}" are braces.
/// Throws FormatError for a malformed item or an index past the arguments.
std::string FormatComposite(std::string_view format, LogArgs args);

}  // namespace Brem::Services
