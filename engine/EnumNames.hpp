#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Names of enumeration values, declared once next to each enumeration. Scene, template and
// asset files write an enumeration field by its value's name (integers are still read), and the
// game reads the names back for logs and keys.
//
//   enum class Colors { Red, Blue };
//   template <> struct Engine::EnumInfo<Colors> {
//       static constexpr std::array<Engine::EnumEntry<Colors>, 2> entries{{{Colors::Red, "Red"}, {Colors::Blue, "Blue"}}};
//   };
//
// A flags enumeration (values combined with |) also declares `static constexpr bool flags = true;`;
// its fields are written as a list of the names of the bits that are set.

namespace Engine {

/// One value of an enumeration with its name as the system writes it.
template <class T> struct EnumEntry {
    T value;
    std::string_view name;
};

/// The values of an enumeration, in ascending order of value; specialised next to the enumeration.
template <class T> struct EnumInfo;

/// True when the enumeration has an EnumInfo with its names.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumInfo<T>::entries;
};

template <class T> constexpr bool IsFlagsEnum() {
    if constexpr (requires { EnumInfo<T>::flags; }) return EnumInfo<T>::flags;
    else return false;
}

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

    /// The value's name without a copy; empty for a value outside the enumeration.
    static constexpr std::string_view Name(T value) {
        for (const auto& e : Entries())
            if (e.value == value) return e.name;
        return {};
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

/// Type-erased names of one enumeration, as the serialization layer reads them.
struct EnumNameTable {
    struct Entry {
        int64_t value;
        std::string_view name;
    };
    std::vector<Entry> entries;
    bool flags = false;

    /// Empty when the value has no name.
    std::string_view NameOf(int64_t value) const {
        for (const auto& e : entries)
            if (e.value == value) return e.name;
        return {};
    }
    bool ValueOf(std::string_view name, int64_t& value) const {
        for (const auto& e : entries)
            if (e.name == name) {
                value = e.value;
                return true;
            }
        return false;
    }
};

template <class T> const EnumNameTable* EnumNameTableOf() {
    if constexpr (NamedEnum<T>) {
        static const EnumNameTable table = [] {
            EnumNameTable t;
            t.flags = IsFlagsEnum<T>();
            using U = std::underlying_type_t<T>;
            for (const auto& e : EnumInfo<T>::entries)
                t.entries.push_back({static_cast<int64_t>(static_cast<U>(e.value)), e.name});
            return t;
        }();
        return &table;
    } else {
        return nullptr;
    }
}

}  // namespace Engine
