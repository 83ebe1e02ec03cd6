/*
 * Turns scene files and the build list into checked in-memory form, so a bad file throws before a
 * world is changed. Prepare parses a scene into nodes and returns them inside a PreparedScene;
 * Instantiate later builds those nodes without reading the file again. LoadBuildList reads a file
 * of its own and returns plain names, without looking whether those scenes exist. Both reject
 * unknown members, so a misspelt name is an error and not silently ignored.
 */
#include "engine/serialization/JsonSceneSource.hpp"

#include <algorithm>
#include <system_error>

#include "engine/serialization/Resources.hpp"
#include "engine/serialization/SceneFormat.hpp"

namespace Engine {

using namespace SerializationDetail;

namespace {

class JsonPreparedScene : public PreparedScene {
public:
    explicit JsonPreparedScene(std::shared_ptr<FileNodes> nodes) : nodes_(std::move(nodes)) {}
    // Passing no parent makes the file's objects roots of the world.
    void Instantiate(World& world) override { BuildObjects(world, *nodes_, nullptr); }

private:
    std::shared_ptr<FileNodes> nodes_;
};

}  // namespace

std::unique_ptr<PreparedScene> JsonSceneSource::Prepare(const std::string& sceneName) {
    const std::filesystem::path file = Resources::FileOf(sceneName);
    const std::string display = Resources::DisplayName(file);
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined is also reported
    // as not found.
    if (!std::filesystem::is_regular_file(file, ec))
        throw SerializationError("Scene '" + sceneName + "' not found (" + display + ")");
    JsonValue j = ReadJsonFile(file, display);
    if (!j.IsObject()) Fail(display, "expected {\"objects\": [...]}, got " + JsonKindName(j));
    for (const JsonValue::Member& m : j.GetObject())
        if (m.first != "objects") Fail(display, "unknown member '" + m.first + "'");
    const JsonValue* objects = j.Find("objects");
    // "objects" may be left out: {} is a valid scene with nothing in it.
    return std::make_unique<JsonPreparedScene>(ParseObjects(objects ? *objects : JsonValue::Array(), display));
}

std::vector<std::string> JsonSceneSource::LoadBuildList() {
    const std::filesystem::path file = Resources::ContentRoot() / "BuildList.json";
    const std::string display = Resources::DisplayName(file);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw SerializationError(display + ": build list not found");
    JsonValue j = ReadJsonFile(file, display);
    if (!j.IsObject()) Fail(display, "expected {\"scenes\": [...]}, got " + JsonKindName(j));
    for (const JsonValue::Member& m : j.GetObject())
        if (m.first != "scenes") Fail(display, "unknown member '" + m.first + "'");
    const JsonValue* scenes = j.Find("scenes");
    if (!scenes || !scenes->IsArray()) Fail(display, "expected a \"scenes\" array");
    std::vector<std::string> out;
    for (size_t i = 0; i < scenes->Size(); ++i) {
        const JsonValue& s = scenes->GetArray()[i];
        Where where{display, "scenes[" + std::to_string(i) + "]"};
        if (!s.IsString() || s.GetString().empty())
            Fail(where.Text(), "expected a scene name, got " + JsonKindName(s));
        const std::string& name = s.GetString();
        // The index in the message is that of the repeat: ["A", "B", "A"] fails at scenes[2].
        if (std::find(out.begin(), out.end(), name) != out.end())
            Fail(where.Text(), "scene '" + name + "' is listed twice");
        out.push_back(name);
    }
    return out;
}

}  // namespace Engine
