#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Names of enumeration values, declared once with the enumeration itself. Scene, template and
// asset files write an enumeration field by its value's name (integers are still read), and the
// game reads the names back for logs and keys.
//
//   PIXELRUN_ENUM(Colors, int, Red, Blue = 4, Green)          // at namespace scope
//   struct Lamp {
//       PIXELRUN_NESTED_ENUM(States, int, Off, On)             // inside a class
//   };
//   PIXELRUN_FLAGS_ENUM(Sides, int, None = 0, Left = 1, Right = 2, Both = Left | Right)
//
// declare `enum class Colors : int { Red, Blue = 4, Green };` and its names, taken from the
// enumerators as written. Values are listed in ascending order; where two enumerators share a
// value (an alias), the first one declared names it. A flags enumeration (values combined with |)
// writes its fields as a list of the names of the bits that are set. The enumerators end without
// a trailing comma; comments between them are welcome.

namespace Engine {

/// One value of an enumeration with its name as the system writes it.
template <class T> struct EnumEntry {
    T value;
    std::string_view name;
};

/// The values of an enumeration, in ascending order of value; specialised next to the enumeration.
template <class T> struct EnumInfo;

/// What PIXELRUN_ENUM declares beside an enumeration: its values with their names.
template <class T, size_t N> struct EnumDeclaration {
    std::array<EnumEntry<T>, N> entries;
    bool flags = false;
};

namespace EnumDetail {

/// An enumerator as the macro lists it, `Red` or `Blue = 4`: the cast makes it a value of the
/// enumeration and the assignment, already done by the enumeration itself, is dropped.
template <class T> struct Enumerator {
    T value;
    constexpr Enumerator(T v) : value(v) {}
    template <class U> constexpr const Enumerator& operator=(const U&) const { return *this; }
};

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// One enumerator's name as the macro lists it (`Red` or `Blue = 4`): the words up to an `=`.
constexpr std::string_view NameOf(std::string_view item) {
    if (size_t eq = item.find('='); eq != std::string_view::npos) item = item.substr(0, eq);
    while (!item.empty() && IsSpace(item.front())) item.remove_prefix(1);
    while (!item.empty() && IsSpace(item.back())) item.remove_suffix(1);
    return item;
}

/// The enumerators paired with their names, in the order they were declared; the names are the
/// words between the top-level commas of the macro's text ("Red, Blue = 4, Green"), read in one
/// pass so that long enumerations stay within every compiler's budget for constant evaluation.
template <class T, size_t N>
constexpr std::array<EnumEntry<T>, N> Declared(std::string_view text, const std::array<Enumerator<T>, N>& values) {
    std::array<EnumEntry<T>, N> out{};
    for (size_t i = 0; i < N; ++i) out[i].value = values[i].value;
    size_t start = 0;
    int depth = 0;
    size_t piece = 0;
    for (size_t i = 0; i <= text.size() && piece < N; ++i) {
        const char c = i < text.size() ? text[i] : ',';
        if (c == '(' || c == '[' || c == '{') ++depth;
        else if (c == ')' || c == ']' || c == '}') --depth;
        else if (c == ',' && depth == 0) {
            out[piece++].name = NameOf(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

template <class T, size_t N> constexpr size_t DistinctValues(const std::array<EnumEntry<T>, N>& entries) {
    size_t count = 0;
    for (size_t i = 0; i < N; ++i) {
        bool seen = false;
        for (size_t j = 0; j < i; ++j) seen = seen || entries[j].value == entries[i].value;
        if (!seen) ++count;
    }
    return count;
}

/// One entry per value, ascending (the values are distinct once the aliases are out); an alias
/// gives way to the enumerator declared first.
template <size_t M, class T, size_t N>
constexpr EnumDeclaration<T, M> Ordered(const std::array<EnumEntry<T>, N>& entries, bool flags) {
    EnumDeclaration<T, M> out{};
    size_t count = 0;
    for (size_t i = 0; i < N; ++i) {
        bool seen = false;
        for (size_t j = 0; j < i; ++j) seen = seen || entries[j].value == entries[i].value;
        if (!seen) out.entries[count++] = entries[i];
    }
    using U = std::underlying_type_t<T>;
    std::sort(out.entries.begin(), out.entries.end(), [](const EnumEntry<T>& a, const EnumEntry<T>& b) {
        return static_cast<U>(a.value) < static_cast<U>(b.value);
    });
    out.flags = flags;
    return out;
}

// Calls the macro M(Type, item) for every further argument (up to 1024 of them).
#define PIXELRUN_ENUM_PARENS ()
#define PIXELRUN_ENUM_EXPAND(...) PIXELRUN_ENUM_EXPAND4(PIXELRUN_ENUM_EXPAND4(PIXELRUN_ENUM_EXPAND4(PIXELRUN_ENUM_EXPAND4(__VA_ARGS__))))
#define PIXELRUN_ENUM_EXPAND4(...) PIXELRUN_ENUM_EXPAND3(PIXELRUN_ENUM_EXPAND3(PIXELRUN_ENUM_EXPAND3(PIXELRUN_ENUM_EXPAND3(__VA_ARGS__))))
#define PIXELRUN_ENUM_EXPAND3(...) PIXELRUN_ENUM_EXPAND2(PIXELRUN_ENUM_EXPAND2(PIXELRUN_ENUM_EXPAND2(PIXELRUN_ENUM_EXPAND2(__VA_ARGS__))))
#define PIXELRUN_ENUM_EXPAND2(...) PIXELRUN_ENUM_EXPAND1(PIXELRUN_ENUM_EXPAND1(PIXELRUN_ENUM_EXPAND1(PIXELRUN_ENUM_EXPAND1(__VA_ARGS__))))
#define PIXELRUN_ENUM_EXPAND1(...) __VA_ARGS__
#define PIXELRUN_ENUM_FOR_EACH(M, T, ...) __VA_OPT__(PIXELRUN_ENUM_EXPAND(PIXELRUN_ENUM_FOR_EACH_STEP(M, T, __VA_ARGS__)))
#define PIXELRUN_ENUM_FOR_EACH_STEP(M, T, first, ...) \
    M(T, first) __VA_OPT__(PIXELRUN_ENUM_FOR_EACH_AGAIN PIXELRUN_ENUM_PARENS(M, T, __VA_ARGS__))
#define PIXELRUN_ENUM_FOR_EACH_AGAIN() PIXELRUN_ENUM_FOR_EACH_STEP
#define PIXELRUN_ENUM_VALUE(T, item) (::Engine::EnumDetail::Enumerator<T>)T::item,

// The function that EnumInfo finds by argument-dependent lookup beside the enumeration.
#define PIXELRUN_ENUM_DECLARATION(prefix, Name, flags, ...)                                              \
    prefix constexpr auto PixelrunEnumDeclaration(Name*) {                                              \
        constexpr auto declared = ::Engine::EnumDetail::Declared<Name>(#__VA_ARGS__, [] {                \
            using enum Name;                                                                            \
            return std::array{PIXELRUN_ENUM_FOR_EACH(PIXELRUN_ENUM_VALUE, Name, __VA_ARGS__)};           \
        }());                                                                                           \
        return ::Engine::EnumDetail::Ordered<::Engine::EnumDetail::DistinctValues(declared)>(declared, flags); \
    }

}  // namespace EnumDetail

/// An enumeration with its names, at namespace scope (see the top of this file).
#define PIXELRUN_ENUM(Name, Underlying, ...)      \
    enum class Name : Underlying { __VA_ARGS__ }; \
    PIXELRUN_ENUM_DECLARATION(inline, Name, false, __VA_ARGS__)
/// A flags enumeration with its names, at namespace scope.
#define PIXELRUN_FLAGS_ENUM(Name, Underlying, ...) \
    enum class Name : Underlying { __VA_ARGS__ };  \
    PIXELRUN_ENUM_DECLARATION(inline, Name, true, __VA_ARGS__)
/// An enumeration with its names, declared inside a class.
#define PIXELRUN_NESTED_ENUM(Name, Underlying, ...) \
    enum class Name : Underlying { __VA_ARGS__ };   \
    PIXELRUN_ENUM_DECLARATION(friend, Name, false, __VA_ARGS__)
/// A flags enumeration with its names, declared inside a class.
#define PIXELRUN_NESTED_FLAGS_ENUM(Name, Underlying, ...) \
    enum class Name : Underlying { __VA_ARGS__ };         \
    PIXELRUN_ENUM_DECLARATION(friend, Name, true, __VA_ARGS__)

/// Never called: gives the lookup of PixelrunEnumDeclaration a name to start from.
void PixelrunEnumDeclaration() = delete;

template <class T>
    requires std::is_enum_v<T> && requires { PixelrunEnumDeclaration(static_cast<T*>(nullptr)); }
struct EnumInfo<T> {
    static constexpr auto declaration = PixelrunEnumDeclaration(static_cast<T*>(nullptr));
    static constexpr auto entries = declaration.entries;
    static constexpr bool flags = declaration.flags;
};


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
