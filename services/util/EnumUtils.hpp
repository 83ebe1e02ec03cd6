#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Brem {

/// One value of an enumeration with its name as the system writes it.
template <class T> struct EnumEntry {
    T value;
    std::string_view name;
};

/// The values of an enumeration, in ascending order of value. Specialised next to each
/// enumeration that EnumUtils serves:
///
///   template <> struct EnumInfo<Colors> {
///       static constexpr std::array<EnumEntry<Colors>, 2> entries{{{Colors::Red, "Red"}, {Colors::Blue, "Blue"}}};
///   };
template <class T> struct EnumInfo;

/// The count, names and values of an enumeration, from its EnumInfo.
template <class T> class EnumUtils {
    static_assert(std::is_enum_v<T>, "EnumUtils serves enumerations");
    static constexpr auto& Entries() { return EnumInfo<T>::entries; }

public:
    static constexpr int Count = static_cast<int>(EnumInfo<T>::entries.size());

    /// The names of the values, in ascending order of value.
    static const std::vector<std::string>& AsString() {
        static const std::vector<std::string> names = [] {
            std::vector<std::string> out;
            out.reserve(Entries().size());
            for (const auto& e : Entries()) out.emplace_back(e.name);
            return out;
        }();
        return names;
    }

    /// The values, in ascending order.
    static const std::vector<T>& GetValues() {
        static const std::vector<T> values = [] {
            std::vector<T> out;
            out.reserve(Entries().size());
            for (const auto& e : Entries()) out.push_back(e.value);
            return out;
        }();
        return values;
    }
    static const std::vector<T>& Values() { return GetValues(); }

    /// Whether the value is one of the enumeration's.
    static constexpr bool IsDefined(T value) {
        for (const auto& e : Entries())
            if (e.value == value) return true;
        return false;
    }

    /// The value's name; a value outside the enumeration is written as its number.
    static std::string ToString(T value) {
        for (const auto& e : Entries())
            if (e.value == value) return std::string(e.name);
        using U = std::underlying_type_t<T>;
        return std::to_string(static_cast<long long>(static_cast<U>(value)));
    }

    /// The value of a name (exact match); false when no value has it.
    static bool TryParse(std::string_view name, T& value) {
        for (const auto& e : Entries())
            if (e.name == name) {
                value = e.value;
                return true;
            }
        return false;
    }
};

}  // namespace Brem
