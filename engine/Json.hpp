#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

// JSON values and the conversion of game values to and from JSON text, for code that must not
// see the JSON library itself.
//
//   std::string text = Engine::ToJsonText(1.0f);          // "1.0"
//   int n = Engine::FromJsonText<int>("9");                 // 9 (JsonError when it is not an int)
//
// How values are written (JsonCodec<T>):
//   bool                          true / false
//   integers                      JSON numbers
//   float, double                 JSON numbers that always show a decimal point or an exponent
//                                 ("1.0"); a float is written with the fewest digits that read
//                                 back to the same float ("0.1", not "0.10000000149011612");
//                                 NaN and the infinities as the strings "NaN", "Infinity",
//                                 "-Infinity"
//   enumerations                  their integer value
//   std::string                   a JSON string; invalid UTF-8 is replaced by U+FFFD
//   std::vector<X>                an array
//   std::map<K, X>                an object; integer and enum keys as decimal text
//   std::optional<X>              null when empty
//   a record                      an object of the fields registered for it in the TypeRegistry
//                                 (engine/serialization), under their names
//
// What is accepted when reading, besides the form written:
//   integers                      a string holding a decimal integer ("12"); not a fraction
//   float, double                 any JSON number, a string holding a number or NaN/Infinity
//   bool                          an integer (non-zero is true), the strings "true"/"false"
//   std::string                   a number or a boolean (its JSON text); null reads as ""
//   vector, map, record           null reads as an empty value (a record with its defaults)
//   a record                      missing members keep their defaults; members the record does
//                                 not have are ignored
// Anything else throws JsonError. Integers out of the target's range are errors.

namespace Engine {

/// Text that is not JSON, or JSON that does not have the form of the value asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Text nested deeper than JsonValue::MaxDepth: refused before reading it could exhaust the stack.
class JsonDepthError : public JsonError {
public:
    using JsonError::JsonError;
};

/// How JsonValue::Dump lays out its text.
struct JsonLayout {
    /// Spaces per level of nesting, with every member and item on a line of its own and ": "
    /// after member names; -1 for text on one line without spaces.
    int indent = -1;
    /// Numbers in the notation the settings and scene files have always been written in: fixed
    /// from 1e-4 up to 1e15 ("100000.0", "0.0001"), with an exponent beyond. When false, the
    /// shorter of the two ("1e+05"), as the saved game data has always been written.
    bool fixedNotation = false;
};

/// One JSON value. Objects keep their members in insertion order.
class JsonValue {
public:
    enum class Kind { Null, Bool, Integer, Unsigned, Real, String, Array, Object };
    using ArrayType = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using ObjectType = std::vector<Member>;

    /// Deepest nesting of arrays and objects that Parse accepts.
    static constexpr int MaxDepth = 256;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}

    static JsonValue Bool(bool value) { return JsonValue(Storage(value)); }
    static JsonValue Integer(std::int64_t value) { return JsonValue(Storage(value)); }
    static JsonValue Unsigned(std::uint64_t value) { return JsonValue(Storage(value)); }
    static JsonValue Real(double value) { return JsonValue(Storage(value)); }
    static JsonValue String(std::string value) { return JsonValue(Storage(std::move(value))); }
    static JsonValue Array(ArrayType items = {}) { return JsonValue(Storage(std::move(items))); }
    static JsonValue Object(ObjectType members = {}) { return JsonValue(Storage(std::move(members))); }

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    /// A number written without fraction or exponent (of either integer kind).
    bool IsInteger() const { return GetKind() == Kind::Integer || GetKind() == Kind::Unsigned; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsNumber() const {
        return GetKind() == Kind::Integer || GetKind() == Kind::Unsigned || GetKind() == Kind::Real;
    }

    // Typed reads; each throws JsonError when the value is of another kind.
    bool GetBool() const;
    std::int64_t GetInteger() const;
    std::uint64_t GetUnsigned() const;
    double GetReal() const;
    const std::string& GetString() const;
    const ArrayType& GetArray() const;
    ArrayType& GetArray();
    const ObjectType& GetObject() const;
    ObjectType& GetObject();

    /// The member of an object (nullptr when absent or when this is not an object). Parsed text
    /// may name a member twice; both are kept and the last one counts.
    const JsonValue* Find(std::string_view name) const;
    /// Sets a member of an object, replacing one of that name (throws JsonError on a non-object).
    void Set(std::string name, JsonValue value);
    /// The members of an object that count, in order: of a name given more than once only the
    /// last (throws JsonError on a non-object).
    std::vector<const Member*> Members() const;
    /// Items of an array or members of an object; 0 for any other kind.
    std::size_t Size() const;

    /// Reads one JSON value; the whole text must be that value (spaces around it allowed).
    /// Throws JsonError for malformed text or invalid UTF-8, JsonDepthError for nesting deeper
    /// than MaxDepth.
    static JsonValue Parse(std::string_view text);
    /// Compact JSON text: no indentation, characters outside ASCII written as themselves,
    /// invalid UTF-8 in strings replaced by U+FFFD.
    std::string Dump() const;
    /// The text laid out as `layout` says; otherwise as Dump.
    std::string Dump(const JsonLayout& layout) const;

    /// A short name of the kind, for messages ("string", "number", ...).
    static const char* KindName(Kind kind);

    bool operator==(const JsonValue&) const = default;

private:
    using Storage =
        std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, ArrayType, ObjectType>;
    explicit JsonValue(Storage value) : value_(std::move(value)) {}
    Storage value_;
};

/// `text` with every invalid UTF-8 sequence replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);
/// The bytes read as ASCII: every byte above 127 becomes "?".
std::string DecodeAscii(std::span<const std::uint8_t> bytes);

/// A readable name of a C++ type without its namespaces ("EndingTypes").
std::string ReadableTypeName(const std::type_info& type);

// ------------------------------------------------------------------------------- codecs

/// Conversion of T to and from JsonValue; specialise it for types of your own. FromJson throws
/// JsonError when the value does not have T's form. Name() is T's name in messages.
/// The primary template serves records registered in the TypeRegistry.
template <class T, class Enable = void> struct JsonCodec;

namespace JsonDetail {
[[noreturn]] void Mismatch(const JsonValue& value, const std::string& expected);
std::int64_t ReadSigned(const JsonValue& value, std::int64_t min, std::int64_t max, const std::string& name);
std::uint64_t ReadUnsigned(const JsonValue& value, std::uint64_t max, const std::string& name);
double ReadReal(const JsonValue& value, const std::string& name);
JsonValue WriteReal(double value);
JsonValue WriteFloat(float value);
bool ReadBool(const JsonValue& value);
std::string ReadString(const JsonValue& value);
std::string IntegerName(std::size_t size, bool isSigned);

JsonValue RecordToJson(std::type_index type, const void* record);
void RecordFromJson(std::type_index type, void* record, const JsonValue& value);
std::string RecordName(std::type_index type);

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace JsonDetail

template <class T, class Enable> struct JsonCodec {
    static_assert(std::is_class_v<T> && std::is_default_constructible_v<T>,
                  "no JSON form for this type: specialise Engine::JsonCodec or register it as a record");
    static JsonValue ToJson(const T& value) { return JsonDetail::RecordToJson(typeid(T), &value); }
    static T FromJson(const JsonValue& json) {
        T value{};
        if (!json.IsNull()) JsonDetail::RecordFromJson(typeid(T), &value, json);
        return value;
    }
    static std::string Name() { return JsonDetail::RecordName(typeid(T)); }
};

template <> struct JsonCodec<bool> {
    static JsonValue ToJson(bool value) { return JsonValue::Bool(value); }
    static bool FromJson(const JsonValue& json) { return JsonDetail::ReadBool(json); }
    static std::string Name() { return "bool"; }
};

template <class T> struct JsonCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static JsonValue ToJson(T value) {
        if constexpr (std::is_signed_v<T>) return JsonValue::Integer(static_cast<std::int64_t>(value));
        else return JsonValue::Unsigned(static_cast<std::uint64_t>(value));
    }
    static T FromJson(const JsonValue& json) {
        if constexpr (std::is_signed_v<T>)
            return static_cast<T>(
                JsonDetail::ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), Name()));
        else return static_cast<T>(JsonDetail::ReadUnsigned(json, std::numeric_limits<T>::max(), Name()));
    }
    static std::string Name() { return JsonDetail::IntegerName(sizeof(T), std::is_signed_v<T>); }
};

template <class T> struct JsonCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Underlying = std::underlying_type_t<T>;
    static JsonValue ToJson(T value) { return JsonCodec<Underlying>::ToJson(static_cast<Underlying>(value)); }
    static T FromJson(const JsonValue& json) { return static_cast<T>(JsonCodec<Underlying>::FromJson(json)); }
    static std::string Name() { return ReadableTypeName(typeid(T)); }
};

template <> struct JsonCodec<float> {
    static JsonValue ToJson(float value) { return JsonDetail::WriteFloat(value); }
    static float FromJson(const JsonValue& json) { return static_cast<float>(JsonDetail::ReadReal(json, Name())); }
    static std::string Name() { return "float"; }
};

template <> struct JsonCodec<double> {
    static JsonValue ToJson(double value) { return JsonDetail::WriteReal(value); }
    static double FromJson(const JsonValue& json) { return JsonDetail::ReadReal(json, Name()); }
    static std::string Name() { return "double"; }
};

template <> struct JsonCodec<std::string> {
    static JsonValue ToJson(const std::string& value) { return JsonValue::String(value); }
    static std::string FromJson(const JsonValue& json) { return JsonDetail::ReadString(json); }
    static std::string Name() { return "string"; }
};

template <class E, class A> struct JsonCodec<std::vector<E, A>> {
    static JsonValue ToJson(const std::vector<E, A>& value) {
        JsonValue::ArrayType items;
        items.reserve(value.size());
        for (const auto& item : value) items.push_back(JsonCodec<E>::ToJson(item));
        return JsonValue::Array(std::move(items));
    }
    static std::vector<E, A> FromJson(const JsonValue& json) {
        std::vector<E, A> out;
        if (json.IsNull()) return out;
        if (json.GetKind() != JsonValue::Kind::Array) JsonDetail::Mismatch(json, Name());
        out.reserve(json.GetArray().size());
        for (const auto& item : json.GetArray()) out.push_back(JsonCodec<E>::FromJson(item));
        return out;
    }
    static std::string Name() { return "vector<" + JsonCodec<E>::Name() + ">"; }
};

template <class K, class V, class C, class A> struct JsonCodec<std::map<K, V, C, A>> {
    static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K> || std::is_enum_v<K>,
                  "map keys must be strings, integers or enums");
    static std::string KeyToText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) return key;
        else if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        else return std::to_string(key);
    }
    static K KeyFromText(const std::string& text) {
        if constexpr (std::is_same_v<K, std::string>) return text;
        else return JsonCodec<K>::FromJson(JsonValue::String(text));
    }
    static JsonValue ToJson(const std::map<K, V, C, A>& value) {
        JsonValue::ObjectType members;
        members.reserve(value.size());
        for (const auto& [k, v] : value) members.emplace_back(KeyToText(k), JsonCodec<V>::ToJson(v));
        return JsonValue::Object(std::move(members));
    }
    static std::map<K, V, C, A> FromJson(const JsonValue& json) {
        std::map<K, V, C, A> out;
        if (json.IsNull()) return out;
        if (json.GetKind() != JsonValue::Kind::Object) JsonDetail::Mismatch(json, Name());
        for (const auto& [k, v] : json.GetObject()) out[KeyFromText(k)] = JsonCodec<V>::FromJson(v);
        return out;
    }
    static std::string Name() { return "map<" + JsonCodec<K>::Name() + ", " + JsonCodec<V>::Name() + ">"; }
};

template <class T> struct JsonCodec<std::optional<T>> {
    static JsonValue ToJson(const std::optional<T>& value) {
        return value ? JsonCodec<T>::ToJson(*value) : JsonValue();
    }
    static std::optional<T> FromJson(const JsonValue& json) {
        if (json.IsNull()) return std::nullopt;
        return JsonCodec<T>::FromJson(json);
    }
    static std::string Name() { return JsonCodec<T>::Name(); }
};

/// Any JSON value as it is: for keeping text whose form is not known (a stored value that does
/// not read as what was expected).
template <> struct JsonCodec<JsonValue> {
    static JsonValue ToJson(const JsonValue& value) { return value; }
    static JsonValue FromJson(const JsonValue& json) { return json; }
    static std::string Name() { return "JSON value"; }
};

/// The JSON text of a value (see the table at the top of this file).
template <class T> std::string ToJsonText(const T& value) { return JsonCodec<T>::ToJson(value).Dump(); }

/// The value of JSON text; throws JsonError when the text is malformed or not a T.
template <class T> T FromJsonText(std::string_view text) { return JsonCodec<T>::FromJson(JsonValue::Parse(text)); }

/// T's name as used in messages ("int", "float", "vector<int>", a record's registered name).
template <class T> std::string JsonTypeName() { return JsonCodec<T>::Name(); }

}  // namespace Engine
