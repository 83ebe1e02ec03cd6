#include "engine/physics/PhysicsSettings.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/FileSystem.hpp"

namespace Engine {
namespace {

using Json = nlohmann::json;

PhysicsSettings& CurrentSettings() {
    static PhysicsSettings settings;
    return settings;
}

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw std::runtime_error(source + ": physics settings: " + what);
}

bool ReadBool(const Json& v, const std::string& source, const char* member) {
    if (!v.is_boolean()) Fail(source, std::string("\"") + member + "\" must be true or false");
    return v.get<bool>();
}

int LayerOf(const Json& v, const PhysicsSettings& s, const std::string& source, const std::string& where) {
    if (v.is_number_integer()) {
        int layer = v.get<int>();
        if (layer < 0 || layer >= LayerCount)
            Fail(source, where + ": layer " + std::to_string(layer) + " is out of range 0-31");
        return layer;
    }
    if (v.is_string()) {
        const std::string name = v.get<std::string>();
        for (int i = 0; i < LayerCount; ++i)
            if (!name.empty() && s.layerNames[static_cast<size_t>(i)] == name) return i;
        Fail(source, where + ": \"" + name + "\" names no layer");
    }
    Fail(source, where + " must be a layer number or name");
}

}  // namespace

PhysicsSettings PhysicsSettings::Parse(std::string_view text, const std::string& source) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) { Fail(source, std::string("not valid JSON (") + e.what() + ")"); }
    if (!root.is_object()) Fail(source, "the settings must be a JSON object");
    PhysicsSettings s;
    // Layer names first, so that collision pairs can name them whatever the member order.
    if (auto it = root.find("layers"); it != root.end()) {
        if (!it->is_object()) Fail(source, "\"layers\" must be an object of layer number to name");
        s.layerNames.fill("");
        for (auto& [key, value] : it->items()) {
            size_t used = 0;
            int layer = -1;
            try {
                layer = std::stoi(key, &used);
            } catch (const std::exception&) { used = 0; }
            if (used != key.size() || layer < 0 || layer >= LayerCount)
                Fail(source, "\"layers\": \"" + key + "\" is not a layer number 0-31");
            if (!value.is_string()) Fail(source, "\"layers\": the name of layer " + key + " must be a string");
            s.layerNames[static_cast<size_t>(layer)] = value.get<std::string>();
        }
    }
    for (auto& [key, value] : root.items()) {
        if (key == "layers") continue;
        if (key == "gravity") {
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                Fail(source, "\"gravity\" must be an array [x, y]");
            s.gravity = {value[0].get<float>(), value[1].get<float>()};
        } else if (key == "queriesHitTriggers") {
            s.queriesHitTriggers = ReadBool(value, source, "queriesHitTriggers");
        } else if (key == "queriesStartInColliders") {
            s.queriesStartInColliders = ReadBool(value, source, "queriesStartInColliders");
        } else if (key == "ignoredCollisions") {
            if (!value.is_array()) Fail(source, "\"ignoredCollisions\" must be an array of layer pairs");
            for (size_t i = 0; i < value.size(); ++i) {
                const std::string where = "\"ignoredCollisions\"[" + std::to_string(i) + "]";
                const Json& pair = value[i];
                if (!pair.is_array() || pair.size() != 2) Fail(source, where + " must be a pair of layers");
                int first = LayerOf(pair[0], s, source, where);
                int second = LayerOf(pair[1], s, source, where);
                s.ignoredCollisions.emplace_back(first, second);
            }
        } else {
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
    LayerMask::ResetToDefaults();
    for (int i = 0; i < LayerCount; ++i) LayerMask::SetLayerName(i, layerNames[static_cast<size_t>(i)]);
    for (auto [a, b] : ignoredCollisions) LayerMask::SetLayersCollide(a, b, false);
    CurrentSettings() = *this;
}

const PhysicsSettings& PhysicsSettings::Current() { return CurrentSettings(); }

}  // namespace Engine
