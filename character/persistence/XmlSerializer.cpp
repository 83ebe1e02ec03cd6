/*
 * Turns values held in std::any into XML text and back through a registry keyed by run-time type.
 * An entry supplies a root name and functions to make, address, write and read a value, so
 * Serialize and Deserialize look up the entry and wrap the document around it. The registry fills
 * itself with the basic types and their lists on first use; other types must be added before they
 * are used. A number or boolean that does not parse, or an unknown type, ends in
 * XmlSerializationError.
 */
#include "character/persistence/XmlSerializer.hpp"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <system_error>

namespace Stridekit {

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::string_view kStringDeclaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>";

struct Registry {
    std::map<std::type_index, XmlSerializer::Entry> entries;
    std::map<std::type_index, std::shared_ptr<std::vector<XmlSerializer::RecordField>>> records;
};

void AddKnownTypes();

Registry& TheRegistry() {
    // The registry starts empty and is filled in a second step, because filling it from its own
    // static initialiser would enter that initialiser again, which is undefined behaviour.
    static Registry registry;
    static bool filled = false;
    if (!filled) {
        // Set first: the known types add themselves through this same function.
        filled = true;
        AddKnownTypes();
    }
    return registry;
}

// The result points into text and must not outlive it. For " 12 " the first kept index is 1 and
// the last is 2, giving a length of 2.
std::string_view Trimmed(const std::string& text) {
    // The whitespace an XML number may carry around it.
    constexpr std::string_view ws = " \t\r\n";
    std::string_view v(text);
    const size_t first = v.find_first_not_of(ws);
    if (first == std::string_view::npos) return {};
    return v.substr(first, v.find_last_not_of(ws) - first + 1);
}

std::string TypeText(std::type_index type) {
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied and then freed; on failure the
    // raw type name serves.
    char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : type.name();
    std::free(out);
    return name;
}

[[noreturn]] void BadValue(const Engine::XmlElement& element, const char* kind) {
    throw XmlSerializationError("The value \"" + element.Text() + "\" of " + element.Name() + " is not " + kind + ".");
}

// NaN and the infinities are spelled out because to_chars would write nan and inf. Without a
// precision, to_chars gives the shortest digits that read back to the same value, so 0.1f becomes
// 0.1.
template <class F> std::string ShortestText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

template <class F> F ParseFloating(const Engine::XmlElement& element) {
    const std::string_view t = Trimmed(element.Text());
    if (t == "INF") return INFINITY;
    if (t == "-INF") return -INFINITY;
    if (t == "NaN") return NAN;
    std::string_view digits = t;
    // from_chars takes no leading plus sign, so one is removed: +1.5 reads as 1.5. Text left over,
    // as in 1.5x, is refused.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    F value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) BadValue(element, "a number");
    return value;
}

}  // namespace

namespace XmlSerialization {

std::string WriteInt(int64_t value) { return std::to_string(value); }

// Parses in 64 bits and then applies the limits, so 300 with a range of 0 to 255 throws instead of
// wrapping.
int64_t ReadInt(const Engine::XmlElement& element, int64_t min, int64_t max) {
    std::string_view t = Trimmed(element.Text());
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size() || value < min || value > max)
        BadValue(element, "an integer in range");
    return value;
}

std::string WriteFloat(float value) { return ShortestText(value); }
std::string WriteDouble(double value) { return ShortestText(value); }
float ReadFloat(const Engine::XmlElement& element) { return ParseFloating<float>(element); }
double ReadDouble(const Engine::XmlElement& element) { return ParseFloating<double>(element); }

bool ReadBool(const Engine::XmlElement& element) {
    const std::string_view t = Trimmed(element.Text());
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    BadValue(element, "a boolean");
}

// For example, int becomes ArrayOfInt. Only an ASCII lower-case first letter is changed, whatever
// the locale.
std::string ListName(const std::string& elementName) {
    std::string name = elementName;
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return "ArrayOf" + name;
}

}  // namespace XmlSerialization

namespace {

template <class T> void AddWithList() {
    XmlSerializer::AddValueType<T>();
    XmlSerializer::AddValueType<std::vector<T>>();
}

void AddKnownTypes() {
    AddWithList<int32_t>();
    AddWithList<int64_t>();
    AddWithList<float>();
    AddWithList<double>();
    AddWithList<bool>();
    AddWithList<std::string>();
}

}  // namespace

// Map entries do not move, so the returned reference stays valid while other types are added.
const XmlSerializer::Entry& XmlSerializer::Find(std::type_index type) {
    Registry& r = TheRegistry();
    auto it = r.entries.find(type);
    if (it == r.entries.end()) throw XmlSerializationError("The type " + TypeText(type) + " has no XML form.");
    return it->second;
}

void XmlSerializer::Add(std::type_index type, Entry entry) { TheRegistry().entries[type] = std::move(entry); }

// Asking again for a type registers a fresh list; holders of the earlier one keep it through their
// shared pointer.
std::shared_ptr<std::vector<XmlSerializer::RecordField>> XmlSerializer::NewRecordFields(std::type_index type) {
    auto fields = std::make_shared<std::vector<RecordField>>();
    TheRegistry().records[type] = fields;
    return fields;
}

bool XmlSerializer::CanSerialize(std::type_index type) {
    const Registry& r = TheRegistry();
    return r.entries.find(type) != r.entries.end();
}

std::string XmlSerializer::NameOf(std::type_index type) { return Find(type).name; }

std::string XmlSerializer::Serialize(const std::any& value) {
    if (!value.has_value()) throw XmlSerializationError("An empty value has no XML form.");
    const Entry& entry = Find(value.type());
    Engine::XmlElement root(entry.name);
    root.SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    root.SetAttribute("xmlns:xsd", "http://www.w3.org/2001/XMLSchema");
    entry.write(entry.address(value), root);
    std::string text = Engine::XmlDocument(std::move(root)).ToString();
    if (text.compare(0, kDeclaration.size(), kDeclaration) == 0)
        text.replace(0, kDeclaration.size(), kStringDeclaration);
    return text;
}

std::any XmlSerializer::Deserialize(std::type_index type, std::string_view text) {
    const Entry& entry = Find(type);
    const Engine::XmlDocument doc = Engine::XmlDocument::Parse(text);
    const Engine::XmlElement& root = doc.Root();
    // The name is checked before a value is made, so text stored for a type with another name is
    // refused, not half read.
    if (root.Name() != entry.name)
        throw XmlSerializationError("The root element is " + root.Name() + ", not " + entry.name + ".");
    std::any value = entry.make();
    entry.read(root, const_cast<void*>(entry.address(value)));
    return value;
}

}  // namespace Stridekit
