/*
 * Reads the project's physics settings from JSON and puts them into force. LoadFile passes the
 * file's text to Parse, which fills a separate object, and nothing shared changes until Apply is
 * called on it, so a file that fails to parse leaves the settings in use as they were. Apply
 * rewrites the layer table and stores the copy that Current returns. Errors in reading or content
 * are thrown as std::runtime_error with the source named first.
 */
#include "engine/physics/PhysicsSettings.hpp"

#include <stdexcept>

#include "engine/FileSystem.hpp"
#include "engine/Json.hpp"

namespace Engine {
namespace {

PhysicsSettings& CurrentSettings() {
    static PhysicsSettings settings;
    return settings;
}

// Being noreturn, it lets callers use a value right after the check and lets LayerOf end without a
// return.
[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw std::runtime_error(source + ": physics settings: " + what);
}

bool ReadBool(const JsonValue& v, const std::string& source, const char* member) {
    if (!v.IsBool()) Fail(source, std::string("\"") + member + "\" must be true or false");
    return v.GetBool();
}

int LayerOf(const JsonValue& v, const PhysicsSettings& s, const std::string& source, const std::string& where) {
    if (v.IsInteger()) {
        // Told as the number it is, however large.
        const bool negative = v.GetKind() == JsonValue::Kind::Integer && v.GetInteger() < 0;
        // The range is checked on the full 64-bit value before the cast to int; 4294967297 would
        // otherwise be narrowed to 1. The sign is tested first, so a negative number is never read
        // as unsigned.
        if (negative || v.GetUnsigned() >= static_cast<std::uint64_t>(LayerCount))
            Fail(source, where + ": layer " +
                             (negative ? std::to_string(v.GetInteger()) : std::to_string(v.GetUnsigned())) +
                             " is out of range 0-31");
        return static_cast<int>(v.GetUnsigned());
    }
    if (v.IsString()) {
        const std::string name = v.GetString();
        // Looks in the settings being parsed, not in LayerMask, whose table changes only on Apply.
        // If two layers share a name, the lower number wins.
        for (int i = 0; i < LayerCount; ++i)
            if (!name.empty() && s.layerNames[static_cast<size_t>(i)] == name) return i;
        Fail(source, where + ": \"" + name + "\" names no layer");
    }
    Fail(source, where + " must be a layer number or name");
}

}  // namespace

PhysicsSettings PhysicsSettings::Parse(std::string_view text, const std::string& source) {
    JsonValue root;
    try {
        root = JsonValue::Parse(text);
    } catch (const JsonError& e) { Fail(source, std::string("not valid JSON (") + e.what() + ")"); }
    if (!root.IsObject()) Fail(source, "the settings must be a JSON object");
    PhysicsSettings s;
    // Layer names first, so that collision pairs can name them whatever the member order.
    if (const JsonValue* it = root.Find("layers")) {
        if (!it->IsObject()) Fail(source, "\"layers\" must be an object of layer number to name");
        // A given "layers" object replaces the names as a whole, so a layer it leaves out becomes
        // unnamed, layer 0 included.
        s.layerNames.fill("");
        for (const JsonValue::Member* member : it->Members()) {
            const auto& [key, value] = *member;
            size_t used = 0;
            int layer = -1;
            try {
                layer = std::stoi(key, &used);
            } catch (const std::exception&) { used = 0; }
            // stoi stops at the first character it cannot read: "3x" gives 3 with used at 1, and
            // the key length of 2 refuses it. An empty key matches used at 0 but is refused
            // because layer is still -1.
            if (used != key.size() || layer < 0 || layer >= LayerCount)
                Fail(source, "\"layers\": \"" + key + "\" is not a layer number 0-31");
            if (!value.IsString()) Fail(source, "\"layers\": the name of layer " + key + " must be a string");
            s.layerNames[static_cast<size_t>(layer)] = value.GetString();
        }
    }
    for (const JsonValue::Member* member : root.Members()) {
        const auto& [key, value] = *member;
        // Already read above; without this it would fall through to the unknown member error.
        if (key == "layers") continue;
        if (key == "gravity") {
            if (!value.IsArray() || value.Size() != 2 || !value.GetArray()[0].IsNumber() ||
                !value.GetArray()[1].IsNumber())
                Fail(source, "\"gravity\" must be an array [x, y]");
            s.gravity = {static_cast<float>(value.GetArray()[0].GetReal()),
                         static_cast<float>(value.GetArray()[1].GetReal())};
        } else if (key == "queriesHitTriggers") {
            s.queriesHitTriggers = ReadBool(value, source, "queriesHitTriggers");
        } else if (key == "queriesStartInColliders") {
            s.queriesStartInColliders = ReadBool(value, source, "queriesStartInColliders");
        } else if (key == "ignoredCollisions") {
            if (!value.IsArray()) Fail(source, "\"ignoredCollisions\" must be an array of layer pairs");
            for (size_t i = 0; i < value.Size(); ++i) {
                const std::string where = "\"ignoredCollisions\"[" + std::to_string(i) + "]";
                const JsonValue& pair = value.GetArray()[i];
                if (!pair.IsArray() || pair.Size() != 2) Fail(source, where + " must be a pair of layers");
                // Pairs may mix numbers and names, such as [3, "Default"], since each half is
                // resolved on its own.
                int first = LayerOf(pair.GetArray()[0], s, source, where);
                int second = LayerOf(pair.GetArray()[1], s, source, where);
                s.ignoredCollisions.emplace_back(first, second);
            }
        } else {
            // Unknown members are refused, so a misspelled setting is reported instead of silently
            // keeping its default.
            Fail(source, "unknown member \"" + key + "\"");
        }
    }
    return s;
}

PhysicsSettings PhysicsSettings::LoadFile(const std::string& path) {
    std::string text;
    try {
        text = FileSystem::ReadAllText(path);
    } catch (const FileError& e) {
        throw std::runtime_error(path + ": physics settings: the file cannot be read (" + e.what() + ")");
    }
    return Parse(text, path);
}

void PhysicsSettings::Apply() const {
    // The reset makes every pair collide again, so pairs ignored by an earlier Apply do not stay
    // off.
    LayerMask::ResetToDefaults();
    // Empty names are written too, so layer 0 takes its name from these settings and not from the
    // reset.
    for (int i = 0; i < LayerCount; ++i) LayerMask::SetLayerName(i, layerNames[static_cast<size_t>(i)]);
    for (auto [a, b] : ignoredCollisions) LayerMask::SetLayersCollide(a, b, false);
    // Stored last, so if SetLayersCollide throws for a pair out of range, Current still returns
    // the earlier settings.
    CurrentSettings() = *this;
}

const PhysicsSettings& PhysicsSettings::Current() { return CurrentSettings(); }

}  // namespace Engine
