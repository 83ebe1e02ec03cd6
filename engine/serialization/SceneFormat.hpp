#pragma once
// The scene-file form of objects (scenes and object templates): parsing and checking a file into
// nodes, and building nodes into a world. Internal to the engine's serialization.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/serialization/JsonCodec.hpp"
#include "engine/serialization/ObjectTemplate.hpp"

namespace Engine {

class World;

/// Sets what a resource knows about where it came from.
struct ResourceAccess {
    static void SetPath(Resource& r, const std::string& path) { r.resourcePath_ = path; }
    static void SetAssetType(DataAsset& a, const std::string& type) { a.assetTypeName_ = type; }
    static void SetNodes(ObjectTemplate& t, std::shared_ptr<SerializationDetail::FileNodes> nodes) {
        t.nodes_ = std::move(nodes);
    }
};

namespace SerializationDetail {

struct ComponentNode {
    const TypeInfo* type = nullptr;
    JsonValue data;
    bool enabled = true;
    /// The file's settings on no object, read once when the file is checked (component
    /// reference checks and ObjectTemplate::ReadRootComponent).
    std::unique_ptr<Component> prototype;
    std::string where;  // "data/X.json: object 'A/B': component 'Door'"
};

struct ObjectNode {
    std::string name = "Object";
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    Vec3 position{};
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    std::vector<ComponentNode> components;
    std::vector<std::unique_ptr<ObjectNode>> children;

    // An instance of an object template, with its overrides.
    std::shared_ptr<ObjectTemplate> instanceOf;
    bool overridesName = false, overridesPosition = false, overridesActive = false;

    std::string path;  // name path inside the file, for messages

    /// The name the object gets (an instance's override, else its template root's).
    const std::string& EffectiveName() const;
    /// The node that holds the components and children: the template root for an instance.
    const ObjectNode& Content() const;
};

/// A local id: an object (component < 0) or one of its components.
struct IdTarget {
    const ObjectNode* node = nullptr;
    int component = -1;
};

/// One file's objects: the roots of a scene, or the one root of a template.
struct FileNodes {
    std::string file;  // display name, "data/Scenes/Title.json"
    std::vector<std::unique_ptr<ObjectNode>> roots;
    std::map<int64_t, IdTarget> ids;
};

/// Members of a component in a file that are not fields.
extern const std::vector<std::string> kComponentReservedMembers;

/// The deepest nesting of arrays and objects a content file may have.
constexpr int kMaxJsonDepth = 256;

/// Reads and parses a JSON file; an unreadable, too large (FileSystem::DefaultMaxReadBytes),
/// too deeply nested (kMaxJsonDepth) or malformed file is a SerializationError naming `display`.
JsonValue ReadJsonFile(const std::filesystem::path& file, const std::string& display);

/// Parses the objects of a file (`objects` is the array of root objects) and checks every
/// component type, field, local id, path and template. Throws SerializationError.
std::shared_ptr<FileNodes> ParseObjects(const JsonValue& objects, const std::string& file);
/// The same for a template file holding one root object.
std::shared_ptr<FileNodes> ParseTemplate(const JsonValue& root, const std::string& file);

/// Builds a file's roots under `parent` (world roots when null) inside a world batch. On failure
/// what was built is destroyed and the error is rethrown.
std::vector<SceneObject*> BuildObjects(World& world, const FileNodes& nodes, Transform* parent);

}  // namespace SerializationDetail
}  // namespace Engine
