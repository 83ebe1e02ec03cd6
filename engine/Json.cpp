/*
 * Converts between JSON text and JsonValue trees, and between those trees and C++ values. Reading
 * runs from Parse through the SAX events of nlohmann::json into Builder, which assembles the tree
 * on an explicit stack; writing runs from Dump through the recursive Append into a single string.
 * The typed getters throw JsonError on a wrong kind, and the JsonDetail functions sit on top of
 * them, adding range checks and accepting numbers or booleans given as text. Registered records
 * take a detour through JSON text, so they use Parse and Dump as well.
 */
#include "engine/Json.hpp"

#include <cxxabi.h>

#include <utf8.h>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <nlohmann/json.hpp>

#include "engine/serialization/SerializationError.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

namespace {

/// Builds JsonValues straight from the parser's events, so that no second document is made
/// and the nesting depth can be bounded before it costs anything.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    using Base = nlohmann::json_sax<nlohmann::json>;

    // Holds the finished document once the outermost value has been added; until then it stays at
    // its default.
    JsonValue result;
    // Set by the handler that stops the parse. A handler returning false makes sax_parse return
    // false, and Parse then reads the reason from here.
    std::string error;
    // Tells the depth limit apart from other failures, so that Parse can throw JsonDepthError
    // instead of JsonError.
    bool tooDeep = false;

    bool null() override { return Add(JsonValue()); }
    bool boolean(bool v) override { return Add(JsonValue::Bool(v)); }
    bool number_integer(Base::number_integer_t v) override { return Add(JsonValue::Integer(v)); }
    // The parser reports integers without a minus sign through this event and negative ones
    // through number_integer, so 5 arrives as unsigned and -5 as signed. That is why the integer
    // getters further down accept both forms.
    bool number_unsigned(Base::number_unsigned_t v) override { return Add(JsonValue::Unsigned(v)); }
    bool number_float(Base::number_float_t v, const Base::string_t&) override { return Add(JsonValue::Real(v)); }
    bool string(Base::string_t& v) override { return Add(JsonValue::String(std::move(v))); }
    bool binary(Base::binary_t&) override {
        error = "binary values are not JSON";
        return false;
    }
    bool start_object(std::size_t) override { return Open(JsonValue::Object()); }
    // The name waits here until its value is complete, which for a nested container is many events
    // later.
    bool key(Base::string_t& k) override {
        keys_.push_back(std::move(k));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue::Array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        error = ex.what();
        return false;
    }

private:
    // Starts a container by making it the top of the stack. The check comes before the push, so
    // exactly MaxDepth containers may be open at once and the next one stops the parse.
    bool Open(JsonValue container) {
        if (static_cast<int>(stack_.size()) >= JsonValue::MaxDepth) {
            error = "JSON nested deeper than " + std::to_string(JsonValue::MaxDepth) + " levels";
            tooDeep = true;
            return false;
        }
        stack_.push_back(std::move(container));
        return true;
    }
    // Finishes the innermost container. It has to leave the stack before Add runs, because Add
    // attaches to whatever is on top, which must now be the parent.
    bool Close() {
        JsonValue done = std::move(stack_.back());
        stack_.pop_back();
        return Add(std::move(done));
    }
    // Attaches a completed value to the innermost open container, or makes it the result when none
    // is open. For {"a":{"b":1}} the names stack up as a, b; adding 1 takes b, and closing the
    // inner object then adds it to the outer one under a.
    bool Add(JsonValue v) {
        if (stack_.empty()) {
            result = std::move(v);
            return true;
        }
        JsonValue& top = stack_.back();
        if (top.GetKind() == JsonValue::Kind::Array) {
            top.GetArray().push_back(std::move(v));
        } else {
            // Kept in order even when a name repeats; Find gives the last one.
            top.GetObject().emplace_back(std::move(keys_.back()), std::move(v));
            keys_.pop_back();
        }
        return true;
    }

    // Containers still open, outermost first. Children are moved into their parent only on
    // closing, so no pointers between levels are needed.
    std::vector<JsonValue> stack_;
    // Names still waiting for their values, innermost last. Array elements leave it untouched, so
    // an array inside an object does not disturb the name the array itself is waiting for.
    std::vector<std::string> keys_;
};

// Writes the text as a quoted JSON string. It expects valid UTF-8, which AppendString ensures, and
// passes bytes from 0x80 up through unchanged.
void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative, pass the test for control
        // characters below and index hex out of range.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

// Used for member names as well as string values. Invalid bytes are replaced rather than refused,
// so writing does not fail on them, but such text does not read back identically.
void AppendString(std::string& out, const std::string& text) {
    if (IsValidUtf8(text)) AppendEscaped(out, text);
    else AppendEscaped(out, ReplaceInvalidUtf8(text));
}

void AppendReal(std::string& out, double value, bool fixedNotation) {
    if (!std::isfinite(value)) {
        // Not representable as a JSON number; the codecs never hand such a value here.
        out += "null";
        return;
    }
    if (fixedNotation) {
        // The library's own number text, which the settings and scene files were written in.
        out += nlohmann::json(value).dump();
        return;
    }
    // The shortest text that reads back as the same double needs well under 64 characters, so the
    // error code is not checked.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out += text;
    // Keeps a whole number recognisable as a real: 3 is written 3.0, which parses as a float event
    // again, while 1e+20 already carries its mark.
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

// A negative indent means compact output on one line. Zero still breaks lines but adds no spaces.
void NewLine(std::string& out, const JsonLayout& layout, int depth) {
    if (layout.indent < 0) return;
    out += '\n';
    out.append(static_cast<std::size_t>(layout.indent) * static_cast<std::size_t>(depth), ' ');
}

// Writes a value and, recursively, its children. The depth serves only the indentation; the caller
// has already placed the cursor where the value starts.
void Append(std::string& out, const JsonValue& v, const JsonLayout& layout, int depth) {
    switch (v.GetKind()) {
        case JsonValue::Kind::Null: out += "null"; break;
        case JsonValue::Kind::Bool: out += v.GetBool() ? "true" : "false"; break;
        case JsonValue::Kind::Integer: out += std::to_string(v.GetInteger()); break;
        case JsonValue::Kind::Unsigned: out += std::to_string(v.GetUnsigned()); break;
        case JsonValue::Kind::Real: AppendReal(out, v.GetReal(), layout.fixedNotation); break;
        case JsonValue::Kind::String: AppendString(out, v.GetString()); break;
        case JsonValue::Kind::Array: {
            out += '[';
            bool first = true;
            for (const auto& item : v.GetArray()) {
                if (!first) out += ',';
                first = false;
                NewLine(out, layout, depth + 1);
                Append(out, item, layout, depth + 1);
            }
            // The closing bracket gets its own line only if something was written, so an empty
            // array stays [] in indented output too.
            if (!first) NewLine(out, layout, depth);
            out += ']';
            break;
        }
        case JsonValue::Kind::Object: {
            out += '{';
            bool first = true;
            for (const auto& [name, item] : v.GetObject()) {
                if (!first) out += ',';
                first = false;
                NewLine(out, layout, depth + 1);
                AppendString(out, name);
                out += layout.indent < 0 ? ":" : ": ";
                Append(out, item, layout, depth + 1);
            }
            if (!first) NewLine(out, layout, depth);
            out += '}';
            break;
        }
    }
}

// Declared noreturn so that the getters can end with this call and need no return value. The
// wanted text carries its own article, as the names from KindName do, giving messages such as
// "expected a string, got null".
[[noreturn]] void WrongKind(JsonValue::Kind have, const char* want) {
    throw JsonError(std::string("expected ") + want + ", got " + JsonValue::KindName(have));
}

// Folds ASCII letters by hand, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Strips spaces and tabs, but not line breaks. The result is a view into the caller's text and
// must not outlive it.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

// ------------------------------------------------------------------------------ JsonValue

bool JsonValue::GetBool() const {
    if (auto* p = std::get_if<bool>(&value_)) return *p;
    WrongKind(GetKind(), "a boolean");
}

std::int64_t JsonValue::GetInteger() const {
    if (auto* p = std::get_if<std::int64_t>(&value_)) return *p;
    if (auto* p = std::get_if<std::uint64_t>(&value_)) {
        // Compared as unsigned before the cast; 9223372036854775808 is one past the limit and
        // would otherwise turn negative.
        if (*p > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw JsonError("the number " + std::to_string(*p) + " is too large");
        return static_cast<std::int64_t>(*p);
    }
    WrongKind(GetKind(), "an integer");
}

std::uint64_t JsonValue::GetUnsigned() const {
    if (auto* p = std::get_if<std::uint64_t>(&value_)) return *p;
    if (auto* p = std::get_if<std::int64_t>(&value_)) {
        // Without this check -1 would wrap to 18446744073709551615.
        if (*p < 0) throw JsonError("the number " + std::to_string(*p) + " is negative");
        return static_cast<std::uint64_t>(*p);
    }
    WrongKind(GetKind(), "an integer");
}

// Takes integers too, since 3 is a proper way to write a real. Beyond 2^53 the conversion may
// round to a neighbouring double.
double JsonValue::GetReal() const {
    if (auto* p = std::get_if<double>(&value_)) return *p;
    if (auto* p = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*p);
    if (auto* p = std::get_if<std::uint64_t>(&value_)) return static_cast<double>(*p);
    WrongKind(GetKind(), "a number");
}

const std::string& JsonValue::GetString() const {
    if (auto* p = std::get_if<std::string>(&value_)) return *p;
    WrongKind(GetKind(), "a string");
}

const JsonValue::ArrayType& JsonValue::GetArray() const {
    if (auto* p = std::get_if<ArrayType>(&value_)) return *p;
    WrongKind(GetKind(), "an array");
}

JsonValue::ArrayType& JsonValue::GetArray() {
    if (auto* p = std::get_if<ArrayType>(&value_)) return *p;
    WrongKind(GetKind(), "an array");
}

const JsonValue::ObjectType& JsonValue::GetObject() const {
    if (auto* p = std::get_if<ObjectType>(&value_)) return *p;
    WrongKind(GetKind(), "an object");
}

JsonValue::ObjectType& JsonValue::GetObject() {
    if (auto* p = std::get_if<ObjectType>(&value_)) return *p;
    WrongKind(GetKind(), "an object");
}

// Returns null both for a missing name and for a value that is not an object, so callers can probe
// without checking the kind first. The search runs backwards so that the last of several equal
// names wins. The pointer refers into this value and does not survive changes to its members.
const JsonValue* JsonValue::Find(std::string_view name) const {
    auto* members = std::get_if<ObjectType>(&value_);
    if (!members) return nullptr;
    for (auto it = members->rbegin(); it != members->rend(); ++it)
        if (it->first == name) return &it->second;
    return nullptr;
}

// Lists the members with repeated names reduced to their last occurrence, in the order of those
// occurrences: a=1, b=2, a=3 gives b=2, a=3. This agrees with Find. The pointers refer into the
// object and become invalid when it changes. Throws if the value is not an object.
std::vector<const JsonValue::Member*> JsonValue::Members() const {
    const ObjectType& members = GetObject();
    std::vector<const Member*> out;
    out.reserve(members.size());
    if (members.size() <= 32) {
        // Names are rarely given twice; a look at the few later members is cheapest.
        for (std::size_t i = 0; i < members.size(); ++i) {
            bool repeated = false;
            for (std::size_t j = i + 1; j < members.size() && !repeated; ++j)
                repeated = members[j].first == members[i].first;
            if (!repeated) out.push_back(&members[i]);
        }
        return out;
    }
    // For larger objects the pairwise comparison would grow with the square of the size, so a set
    // of names seen so far takes its place.
    std::vector<bool> last(members.size());
    std::unordered_set<std::string_view> seen;
    // Going from the back, the first successful insertion of a name is its last occurrence. The
    // views in the set point at the members' own names, which stay put during the call. The
    // decrement inside the condition lets the unsigned index reach 0 without wrapping.
    for (std::size_t i = members.size(); i-- > 0;) last[i] = seen.insert(members[i].first).second;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (last[i]) out.push_back(&members[i]);
    return out;
}

// Counts stored members, so repeated names are counted separately here, unlike in Members. Scalars
// and null give 0.
std::size_t JsonValue::Size() const {
    if (auto* p = std::get_if<ArrayType>(&value_)) return p->size();
    if (auto* p = std::get_if<ObjectType>(&value_)) return p->size();
    return 0;
}

void JsonValue::Set(std::string name, JsonValue value) {
    auto& members = GetObject();
    for (auto& [k, v] : members) {
        if (k == name) {
            v = std::move(value);
            return;
        }
    }
    members.emplace_back(std::move(name), std::move(value));
}

// The last argument makes the parser strict: anything but whitespace after the value is an error.
// Failures surface as exceptions and the partly built tree is discarded with the builder.
JsonValue JsonValue::Parse(std::string_view text) {
    Builder builder;
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true);
    if (!ok) {
        if (builder.tooDeep) throw JsonDepthError(builder.error);
        throw JsonError(builder.error.empty() ? std::string("malformed JSON") : builder.error);
    }
    return std::move(builder.result);
}

std::string JsonValue::Dump() const { return Dump(JsonLayout{}); }

std::string JsonValue::Dump(const JsonLayout& layout) const {
    std::string out;
    Append(out, *this, layout, 0);
    return out;
}

const char* JsonValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a boolean";
        // Both integer forms share a name because the difference is one of storage, which would
        // mean nothing in a message.
        case Kind::Integer:
        case Kind::Unsigned: return "an integer";
        case Kind::Real: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "a value";
}

// ------------------------------------------------------------------------------ text

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

// The replacement character U+FFFD takes three bytes in UTF-8, so the result may be longer than
// the input and outgrow the reservation.
std::string ReplaceInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out), 0xFFFD);
    return out;
}

// Yields one character per byte, so the length is kept; bytes above 127 become question marks.
std::string DecodeAscii(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::uint8_t b : bytes) out += b > 127 ? '?' : static_cast<char>(b);
    return out;
}

// Gives a type name without its namespaces, for example Outer::Box<Inner::Item> becomes
// Box<Inner::Item>. If demangling fails, the raw name from type_info goes through the same cut.
std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces, keeping any template arguments whole.
    int depth = 0;
    std::size_t cut = 0;
    // Separators count only outside angle brackets, and each later one moves the cut forward, so
    // it ends just behind the last. Reading i + 1 is guarded by the length.
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        else if (name[i] == '>') --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

// ------------------------------------------------------------------------------ codecs

namespace JsonDetail {

// Throws on each call; the readers below rely on that in the branches where they have no value to
// return.
void Mismatch(const JsonValue& value, const std::string& expected) {
    throw JsonError("expected " + expected + ", got " + JsonValue::KindName(value.GetKind()));
}

namespace {
// Succeeds only if the whole text is one number that fits the type: " +42 " gives 42, while
// "42abc", blank text and overflowing digits return false.
template <class I> bool ParseWhole(std::string_view text, I& out) {
    text = Trimmed(text);
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

// Reads an integer for a target type limited to min..max, with name used in messages. Text is
// accepted as well as numbers, reals are not. With the limits -128 and 127, both 200 and "200" are
// reported as not fitting.
std::int64_t ReadSigned(const JsonValue& value, std::int64_t min, std::int64_t max, const std::string& name) {
    std::int64_t n = 0;
    switch (value.GetKind()) {
        case JsonValue::Kind::Integer: n = value.GetInteger(); break;
        case JsonValue::Kind::Unsigned:
            // Checked before the cast, since a value above the signed range would come out
            // negative and could slip past the test at the end. This presumes that max is not
            // negative.
            if (value.GetUnsigned() > static_cast<std::uint64_t>(max))
                throw JsonError("the number " + std::to_string(value.GetUnsigned()) + " does not fit " + name);
            n = static_cast<std::int64_t>(value.GetUnsigned());
            break;
        case JsonValue::Kind::String:
            if (!ParseWhole(value.GetString(), n))
                throw JsonError("the text '" + value.GetString() + "' is not " + name);
            break;
        default: Mismatch(value, name);
    }
    if (n < min || n > max) throw JsonError("the number " + std::to_string(n) + " does not fit " + name);
    return n;
}

std::uint64_t ReadUnsigned(const JsonValue& value, std::uint64_t max, const std::string& name) {
    std::uint64_t n = 0;
    switch (value.GetKind()) {
        case JsonValue::Kind::Integer:
            // A negative number has to be turned away here, because after the cast it would look
            // like a huge positive one and the error would show the wrong figure.
            if (value.GetInteger() < 0)
                throw JsonError("the number " + std::to_string(value.GetInteger()) + " does not fit " + name);
            n = static_cast<std::uint64_t>(value.GetInteger());
            break;
        case JsonValue::Kind::Unsigned: n = value.GetUnsigned(); break;
        case JsonValue::Kind::String:
            if (!ParseWhole(value.GetString(), n))
                throw JsonError("the text '" + value.GetString() + "' is not " + name);
            break;
        default: Mismatch(value, name);
    }
    if (n > max) throw JsonError("the number " + std::to_string(n) + " does not fit " + name);
    return n;
}

// The counterpart of WriteReal: the three special words stand for values that JSON numbers cannot
// express. They are matched with exact case, after trimming.
double ReadReal(const JsonValue& value, const std::string& name) {
    if (value.IsNumber()) return value.GetReal();
    if (value.GetKind() == JsonValue::Kind::String) {
        std::string_view text = Trimmed(value.GetString());
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
        double d = 0;
        if (ParseWhole(text, d)) return d;
        throw JsonError("the text '" + value.GetString() + "' is not " + name);
    }
    Mismatch(value, name);
}

// Non-finite values become strings, because AppendReal would write them as null and ReadReal
// refuses null.
JsonValue WriteReal(double value) {
    if (std::isnan(value)) return JsonValue::String("NaN");
    if (std::isinf(value)) return JsonValue::String(value > 0 ? "Infinity" : "-Infinity");
    return JsonValue::Real(value);
}

JsonValue WriteFloat(float value) {
    if (!std::isfinite(value)) return WriteReal(static_cast<double>(value));
    // The shortest text that reads back as this float, taken as a double, so that 0.1f is
    // written "0.1" and not with the digits of its binary value.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // A plain cast of 0.1f to double would give about 0.10000000149, and those digits would then
    // be written out.
    double d = 0;
    std::from_chars(buffer, end, d);
    return JsonValue::Real(d);
}

// Nonzero integers count as true. Reals are refused, and text must be true or false in any letter
// case, so "1" throws although 1 is accepted.
bool ReadBool(const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Bool: return value.GetBool();
        case JsonValue::Kind::Integer: return value.GetInteger() != 0;
        case JsonValue::Kind::Unsigned: return value.GetUnsigned() != 0;
        case JsonValue::Kind::String: {
            std::string_view text = Trimmed(value.GetString());
            if (EqualsIgnoreCase(text, "true")) return true;
            if (EqualsIgnoreCase(text, "false")) return false;
            throw JsonError("the text '" + value.GetString() + "' is not bool");
        }
        default: Mismatch(value, "bool");
    }
}

// Scalars are turned into their JSON text, so 7 reads as "7" and true as "true"; null reads as an
// empty string. Arrays and objects throw.
std::string ReadString(const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::String: return value.GetString();
        case JsonValue::Kind::Null: return {};
        case JsonValue::Kind::Bool:
        case JsonValue::Kind::Integer:
        case JsonValue::Kind::Unsigned:
        case JsonValue::Kind::Real: return value.Dump();
        default: Mismatch(value, "string");
    }
}

// Builds the name shown in messages from the size in bytes: 4 signed gives int, 8 signed gives
// int64, 1 unsigned gives uint8.
std::string IntegerName(std::size_t size, bool isSigned) {
    std::string base = isSigned ? "int" : "uint";
    if (size == 4) return base;
    return base + std::to_string(size * 8);
}

// The field access layer produces JSON text, which is parsed back into a value, so the nesting
// limit of Parse applies to records too. Its SerializationError is rethrown as JsonError, so
// callers need not handle that type.
JsonValue RecordToJson(std::type_index type, const void* record) {
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) throw JsonError("the type " + RecordName(type) + " is not registered for JSON");
    try {
        return JsonValue::Parse(FieldAccess::ObjectToJson(*info, record));
    } catch (const SerializationError& e) { throw JsonError(e.what()); }
}

// Fills an existing record of the given type; the pointer must really refer to one, as nothing
// here can check it. An unregistered type or a value that is not an object throws before the
// record is touched.
void RecordFromJson(std::type_index type, void* record, const JsonValue& value) {
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) throw JsonError("the type " + RecordName(type) + " is not registered for JSON");
    if (value.GetKind() != JsonValue::Kind::Object) Mismatch(value, info->Name());
    // Members the record does not (or no longer) have are dropped rather than failing the
    // whole value: stored data outlives changes to the record.
    JsonValue known = JsonValue::Object();
    // Names given twice are copied twice and in order, leaving the choice between them to the
    // field access layer.
    for (const auto& [name, member] : value.GetObject())
        if (info->FindField(name)) known.GetObject().emplace_back(name, member);
    try {
        FieldAccess::ObjectFromJson(*info, record, known.Dump());
    } catch (const SerializationError& e) { throw JsonError(e.what()); }
}

// Prefers the registered name. Otherwise it falls back to the demangled name with its namespaces
// kept, unlike ReadableTypeName, and to the raw name if demangling fails, so it also works in the
// message about an unregistered type.
std::string RecordName(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::Find(type)) return info->Name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

}  // namespace JsonDetail

}  // namespace Engine
