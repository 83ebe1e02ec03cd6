/*
 * Converts a record of input bindings to and from XML text, and moves that text between resources,
 * files and memory. ToXml writes the fields through the small Add helpers, and FromXml looks them
 * up by name through the matching Read helpers, so the names in both must stay equal. The parsers
 * report bad text by throwing, which abandons the whole record. The load and save methods catch
 * these exceptions, log them and give an empty result or simply return, while direct callers of
 * FromXml have to handle them.
 */
#include "character/input/StandardInputData.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "engine/Console.hpp"
#include "engine/FileSystem.hpp"
#include "engine/Xml.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {

// Written by ToXml and demanded by FromXml, so changing it makes existing stored records
// unreadable.
constexpr const char* kRoot = "StandardInputData";
// Entries under another name are skipped without an error, so a change here would make the action
// keys of existing records vanish silently.
constexpr const char* kKeyCodeEntry = "KeyCode";

std::string FloatText(float value) {
    // Shortest text that reads back as the same float, always with a decimal point.
    char buffer[64];
    // std::to_chars ignores the locale, so the decimal separator is a point on every machine. A
    // threshold of 0.25 becomes "0.25".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    // Infinity and NaN are respelled in the form XML Schema uses, which is also what ParseFloat
    // looks for.
    if (text == "inf") return "INF";
    if (text == "-inf") return "-INF";
    if (text == "nan" || text == "-nan") return "NaN";
    return text;
}

// Accepts exactly these four spellings. The comparison is case-sensitive, so "True" is an error,
// as is an empty text.
bool ParseBool(const Engine::XmlElement& e) {
    const std::string& t = e.Text();
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    throw std::runtime_error("The value \"" + t + "\" of " + e.Name() + " is not a boolean.");
}

float ParseFloat(const Engine::XmlElement& e) {
    const std::string& t = e.Text();
    // These spellings are matched before the general number parsing, as the counterpart of what
    // FloatText writes.
    if (t == "INF") return INFINITY;
    if (t == "-INF") return -INFINITY;
    if (t == "NaN") return NAN;
    float value = 0;
    const char* begin = t.data();
    const char* end = t.data() + t.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over first.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be used up. "0.25x" stops at the x and "0,25" at the comma, so both are
    // rejected rather than read as a shorter number. A value too large for a float, such as
    // "1e50", fails through ec.
    if (t.empty() || ec != std::errc() || ptr != end)
        throw std::runtime_error("The value \"" + t + "\" of " + e.Name() + " is not a number.");
    return value;
}

// An unknown key name is an error and not None, so a misspelt binding is reported instead of being
// lost.
KeyCode ParseKey(const Engine::XmlElement& e) {
    if (auto key = Engine::KeyCodeFromName(e.Text())) return *key;
    throw std::runtime_error("The value \"" + e.Text() + "\" of " + e.Name() + " is not a key name.");
}

void AddBool(Engine::XmlElement& root, const char* name, bool value) {
    root.AppendChild(name).SetText(value ? "true" : "false");
}
void AddFloat(Engine::XmlElement& root, const char* name, float value) {
    root.AppendChild(name).SetText(FloatText(value));
}
void AddString(Engine::XmlElement& root, const char* name, const std::string& value) {
    root.AppendChild(name).SetText(value);
}
// Keys are stored by name, not by number. Reading them back depends on KeyCodeFromName knowing
// each name that KeyCodeName gives.
void AddKey(Engine::XmlElement& root, const char* name, KeyCode value) {
    root.AppendChild(name).SetText(std::string(Engine::KeyCodeName(value)));
}

// As in the other Read helpers, a missing element leaves the output untouched, which is how the
// defaults of a new record survive. An element that is present but malformed throws instead.
void ReadBool(const Engine::XmlElement& root, const char* name, bool& out) {
    if (const auto* e = root.Child(name)) out = ParseBool(*e);
}
void ReadFloat(const Engine::XmlElement& root, const char* name, float& out) {
    if (const auto* e = root.Child(name)) out = ParseFloat(*e);
}
// A missing element and an empty one differ: the first keeps the default axis name, the second
// replaces it with an empty name, which StandardInput treats as no axis.
void ReadString(const Engine::XmlElement& root, const char* name, std::string& out) {
    if (const auto* e = root.Child(name)) out = e->Text();
}
void ReadKey(const Engine::XmlElement& root, const char* name, KeyCode& out) {
    if (const auto* e = root.Child(name)) out = ParseKey(*e);
}

}  // namespace

// Writes each field even when it equals its default, so a stored record does not change meaning if
// the defaults do. A new field needs a line here, one in FromXml and one in Describe.
std::string StandardInputData::ToXml(const StandardInputData& d) {
    Engine::XmlElement root(kRoot);
    // The two namespace declarations carry no data, and FromXml does not look at them.
    root.SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    root.SetAttribute("xmlns:xsd", "http://www.w3.org/2001/XMLSchema");
    AddBool(root, "enableController", d.enableController);
    AddBool(root, "enableKeyboard", d.enableKeyboard);
    AddString(root, "horizontalAxisName", d.horizontalAxisName);
    AddBool(root, "reverseHorizontalAxis", d.reverseHorizontalAxis);
    AddFloat(root, "digitalHorizontalThreshold", d.digitalHorizontalThreshold);
    AddString(root, "verticalAxisName", d.verticalAxisName);
    AddBool(root, "reverseVerticalAxis", d.reverseVerticalAxis);
    AddFloat(root, "digitalVerticalThreshold", d.digitalVerticalThreshold);
    AddString(root, "altHorizontalAxisName", d.altHorizontalAxisName);
    AddBool(root, "reverseAltHorizontalAxis", d.reverseAltHorizontalAxis);
    AddFloat(root, "digitalAltHorizontalThreshold", d.digitalAltHorizontalThreshold);
    AddString(root, "altVerticalAxisName", d.altVerticalAxisName);
    AddBool(root, "reverseAltVerticalAxis", d.reverseAltVerticalAxis);
    AddFloat(root, "digitalAltVerticalThreshold", d.digitalAltVerticalThreshold);
    AddKey(root, "right", d.right);
    AddKey(root, "left", d.left);
    AddKey(root, "up", d.up);
    AddKey(root, "down", d.down);
    AddKey(root, "jump", d.jump);
    AddKey(root, "run", d.run);
    AddKey(root, "pause", d.pause);
    Engine::XmlElement& actions = root.AppendChild("actionButtons");
    // Unbound entries are written as well, because an action is known by its position. Leaving out
    // the None in a list of C, None, V would move V from index 2 to index 1.
    for (KeyCode key : d.actionButtons) AddKey(actions, kKeyCodeEntry, key);
    // Moving root hands over the whole tree, so neither root nor the actions reference may be used
    // after this line.
    return Engine::XmlDocument(std::move(root)).ToString();
}

// Fills a local record and returns it only at the end, so an error halfway never exposes a partly
// read one. Unknown elements under the root are ignored.
StandardInputData StandardInputData::FromXml(std::string_view text) {
    const Engine::XmlDocument doc = Engine::XmlDocument::Parse(text);
    // A reference into doc, which therefore has to stay alive until the last field is read.
    const Engine::XmlElement& root = doc.Root();
    if (root.Name() != kRoot) throw std::runtime_error("The root element is " + root.Name() + ", not " + kRoot + ".");
    // The starting values are those of a bare record, with both devices off. Text that lacks
    // enableController gives a disabled controller, even though StandardInput's own defaults
    // enable it.
    StandardInputData d;
    ReadBool(root, "enableController", d.enableController);
    ReadBool(root, "enableKeyboard", d.enableKeyboard);
    ReadString(root, "horizontalAxisName", d.horizontalAxisName);
    ReadBool(root, "reverseHorizontalAxis", d.reverseHorizontalAxis);
    ReadFloat(root, "digitalHorizontalThreshold", d.digitalHorizontalThreshold);
    ReadString(root, "verticalAxisName", d.verticalAxisName);
    ReadBool(root, "reverseVerticalAxis", d.reverseVerticalAxis);
    ReadFloat(root, "digitalVerticalThreshold", d.digitalVerticalThreshold);
    ReadString(root, "altHorizontalAxisName", d.altHorizontalAxisName);
    ReadBool(root, "reverseAltHorizontalAxis", d.reverseAltHorizontalAxis);
    ReadFloat(root, "digitalAltHorizontalThreshold", d.digitalAltHorizontalThreshold);
    ReadString(root, "altVerticalAxisName", d.altVerticalAxisName);
    ReadBool(root, "reverseAltVerticalAxis", d.reverseAltVerticalAxis);
    ReadFloat(root, "digitalAltVerticalThreshold", d.digitalAltVerticalThreshold);
    ReadKey(root, "right", d.right);
    ReadKey(root, "left", d.left);
    ReadKey(root, "up", d.up);
    ReadKey(root, "down", d.down);
    ReadKey(root, "jump", d.jump);
    ReadKey(root, "run", d.run);
    ReadKey(root, "pause", d.pause);
    if (const auto* actions = root.Child("actionButtons")) {
        // Keys are appended in document order, which sets their action indices. The list starts
        // empty and takes as many entries as the text has, without padding to a fixed size; a
        // missing actionButtons element leaves it empty.
        for (const auto& entry : actions->Children())
            if (entry.Name() == kKeyCodeEntry) d.actionButtons.push_back(ParseKey(entry));
    }
    return d;
}

std::optional<StandardInputData> StandardInputData::LoadFromResource(const std::string& resourceName) {
    try {
        std::shared_ptr<Engine::TextAsset> text;
        // The inner try covers the lookup alone, so an invalid name ends in the "not found"
        // message below. Other failures, including those from FromXml, reach the outer handler and
        // its "could not be read" message.
        try {
            text = Engine::Resources::Load<Engine::TextAsset>(resourceName);
        } catch (const std::invalid_argument&) {
            // A name that would leave the content folder names no resource.
        }
        if (!text) {
            Engine::Console::Error("Tried to load an input file but the resource named " + resourceName +
                                   " was not found:");
            return std::nullopt;
        }
        return FromXml(text->Text());
    } catch (const std::exception& e) {
        Engine::Console::Error(std::string("Tried to load an input file but it could not be read: ") + e.what());
        return std::nullopt;
    }
}

// Reading and parsing share one handler, so a missing file and a malformed record both give an
// empty result and differ only in the logged text.
std::optional<StandardInputData> StandardInputData::LoadFromFile(const std::string& fullPath) {
    if (fullPath.empty()) {
        Engine::Console::Error("Tried to load an input file but the file path was empty");
        return std::nullopt;
    }
    try {
        return FromXml(Engine::FileSystem::ReadAllText(fullPath));
    } catch (const std::exception& e) {
        Engine::Console::Error(std::string("Tried to load an input file but it could not be read: ") + e.what());
        return std::nullopt;
    }
}

// Returns nothing, so a caller cannot tell from the call whether the record was written; the log
// is the only sign of a failure.
void StandardInputData::SaveToFile(const std::string& fullPath, const StandardInputData& data) {
    if (fullPath.empty()) {
        Engine::Console::Error("Tried to save an input file but no input path was specified.");
        return;
    }
    try {
        // ToXml finishes before WriteDurable is entered, so an error while building the text
        // leaves an existing file as it was.
        Engine::FileSystem::WriteDurable(fullPath, ToXml(data));
    } catch (const std::exception& e) {
        Engine::Console::Error(std::string("Tried to save an input file but it could not be written: ") + e.what());
    }
}

// Ties each name to its member for the engine's serialization, separately from the XML code above.
// The names are repeated by hand, so renaming a field means changing it here, in ToXml and in
// FromXml together.
void StandardInputData::Describe(Engine::TypeBuilder<StandardInputData>& t) {
    t.Field("enableController", &StandardInputData::enableController)
        .Field("enableKeyboard", &StandardInputData::enableKeyboard)
        .Field("horizontalAxisName", &StandardInputData::horizontalAxisName)
        .Field("reverseHorizontalAxis", &StandardInputData::reverseHorizontalAxis)
        .Field("digitalHorizontalThreshold", &StandardInputData::digitalHorizontalThreshold)
        .Field("verticalAxisName", &StandardInputData::verticalAxisName)
        .Field("reverseVerticalAxis", &StandardInputData::reverseVerticalAxis)
        .Field("digitalVerticalThreshold", &StandardInputData::digitalVerticalThreshold)
        .Field("altHorizontalAxisName", &StandardInputData::altHorizontalAxisName)
        .Field("reverseAltHorizontalAxis", &StandardInputData::reverseAltHorizontalAxis)
        .Field("digitalAltHorizontalThreshold", &StandardInputData::digitalAltHorizontalThreshold)
        .Field("altVerticalAxisName", &StandardInputData::altVerticalAxisName)
        .Field("reverseAltVerticalAxis", &StandardInputData::reverseAltVerticalAxis)
        .Field("digitalAltVerticalThreshold", &StandardInputData::digitalAltVerticalThreshold)
        .Field("right", &StandardInputData::right)
        .Field("left", &StandardInputData::left)
        .Field("up", &StandardInputData::up)
        .Field("down", &StandardInputData::down)
        .Field("jump", &StandardInputData::jump)
        .Field("run", &StandardInputData::run)
        .Field("pause", &StandardInputData::pause)
        .Field("actionButtons", &StandardInputData::actionButtons);
}

}  // namespace Stridekit
