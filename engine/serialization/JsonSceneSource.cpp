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
    void Instantiate(World& world) override { BuildObjects(world, *nodes_, nullptr); }

private:
    std::shared_ptr<FileNodes> nodes_;
};

}  // namespace

std::unique_ptr<PreparedScene> JsonSceneSource::Prepare(const std::string& sceneName) {
    const std::filesystem::path file = Resources::FileOf(sceneName);
    const std::string display = Resources::DisplayName(file);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw SerializationError("Scene '" + sceneName + "' not found (" + display + ")");
    Json j = ReadJsonFile(file, display);
    if (!j.is_object()) Fail(display, "expected {\"objects\": [...]}, got " + JsonKindName(j));
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "objects") Fail(display, "unknown member '" + it.key() + "'");
    auto objects = j.find("objects");
    return std::make_unique<JsonPreparedScene>(ParseObjects(objects == j.end() ? Json::array() : *objects, display));
}

std::vector<std::string> JsonSceneSource::LoadBuildList() {
    const std::filesystem::path file = Resources::ContentRoot() / "BuildList.json";
    const std::string display = Resources::DisplayName(file);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw SerializationError(display + ": build list not found");
    Json j = ReadJsonFile(file, display);
    if (!j.is_object()) Fail(display, "expected {\"scenes\": [...]}, got " + JsonKindName(j));
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "scenes") Fail(display, "unknown member '" + it.key() + "'");
    auto scenes = j.find("scenes");
    if (scenes == j.end() || !scenes->is_array()) Fail(display, "expected a \"scenes\" array");
    std::vector<std::string> out;
    for (size_t i = 0; i < scenes->size(); ++i) {
        const Json& s = (*scenes)[i];
        Where where{display, "scenes[" + std::to_string(i) + "]"};
        if (!s.is_string() || s.get_ref<const std::string&>().empty())
            Fail(where.Text(), "expected a scene name, got " + JsonKindName(s));
        const std::string& name = s.get_ref<const std::string&>();
        if (std::find(out.begin(), out.end(), name) != out.end())
            Fail(where.Text(), "scene '" + name + "' is listed twice");
        out.push_back(name);
    }
    return out;
}

}  // namespace Engine
