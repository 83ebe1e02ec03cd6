#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"

namespace Engine {
class Transform;
}

namespace Brem {

/// Text helpers.
class StringExtensions {
public:
    /// An '_' before every upper-case letter but the first character, then all in lower case:
    /// "PickupAnvil" gives "pickup_anvil". Letters outside ASCII are left as they are.
    static std::string ToSnakeCase(std::string_view input);
    /// The first character in upper case, the rest unchanged; "" for an empty text.
    static std::string FirstCharToUpper(std::string_view input);
};

/// Time helpers.
class DateTimeUtils {
public:
    /// Whole seconds from 1970-01-01 00:00 to `date`, the fraction cut off towards zero; the
    /// date is taken as it is, with no time-zone conversion.
    template <class Duration>
    static std::int64_t ToUnixTimestamp(std::chrono::time_point<std::chrono::system_clock, Duration> date) {
        return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
    }
};

/// How a value is compared with another.
PIXELRUN_ENUM(ComparatorType, int,
    Equals = 0,
    LessThan = 1,
    MoreThan = 2,
    NotEquals = 3,
    MoreThanEquals = 4,
    LessThanEquals = 5
)

class ComparatorUtils {
public:
    /// `a` compared with `b` by the comparator; an unknown comparator gives false.
    template <class T> static bool Compare(const T& a, ComparatorType comparator, const T& b) {
        const int r = a < b ? -1 : (b < a ? 1 : 0);
        switch (comparator) {
            case ComparatorType::Equals: return r == 0;
            case ComparatorType::LessThan: return r < 0;
            case ComparatorType::MoreThan: return r > 0;
            case ComparatorType::NotEquals: return r != 0;
            case ComparatorType::MoreThanEquals: return r >= 0;
            case ComparatorType::LessThanEquals: return r <= 0;
        }
        return false;
    }
};

/// Map helpers.
class DictionaryExtensions {
public:
    /// "{\n" + one "\t" + key + " = " + value line per entry (in the map's order), joined with
    /// "\n", + "\n}".
    template <class Map> static std::string ToDebugString(const Map& dictionary) {
        std::ostringstream out;
        out << "{\n";
        bool first = true;
        for (const auto& [key, value] : dictionary) {
            if (!first) out << "\n";
            first = false;
            out << "\t" << key << " = " << value;
        }
        out << "\n}";
        return out.str();
    }
};

/// Array helpers.
class ArrayExtensions {
public:
    template <class T> static std::vector<T>& Populate(std::vector<T>& array, const T& elem) {
        for (auto& e : array) e = elem;
        return array;
    }
};

/// Transform and vector helpers: each optional component that is given replaces that one.
class TransformExtensions {
public:
    /// The direct children, in sibling order.
    static std::vector<Engine::Transform*> GetChildren(const Engine::Transform& transform);
    static void SetLocalPosition(Engine::Transform& transform, std::optional<float> x = {}, std::optional<float> y = {},
                                 std::optional<float> z = {});
};

class Vector3Extensions {
public:
    static Engine::Vec3 Set(Engine::Vec3 vector, std::optional<float> x = {}, std::optional<float> y = {},
                            std::optional<float> z = {}) {
        if (x) vector.x = *x;
        if (y) vector.y = *y;
        if (z) vector.z = *z;
        return vector;
    }
};

}  // namespace Brem
