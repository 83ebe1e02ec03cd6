#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/World.hpp"

namespace Engine {

/// Scenes read from JSON files under the content folder; a scene's name is its resource path
/// ("Scenes/Title" reads data/Scenes/Title.json). A scene file is
///   {"objects": [object, ...]}
/// where an object is
///   {"name": "Door", "id": 3, "active": true, "layer": 0, "tag": "Untagged",
///    "position": [x, y, z], "rotation": degrees, "scale": [x, y, z],
///    "components": [{"type": "Door", "id": 4, "enabled": true, ...fields}],
///    "children": [object, ...]}
/// (every member optional; "id" is a local id that references in the same file may use), or an
/// instance of an object template with overrides:
///   {"template": "Items/Prefabs/Key", "id": 5, "name": "Key2", "position": [x, y, z], "active": false}
///
/// Prepare reads and checks the whole file (types, fields, references, templates) and throws
/// SerializationError on a bad one, before the current scene is touched; Instantiate builds it.
class JsonSceneSource : public SceneSource {
public:
    std::unique_ptr<PreparedScene> Prepare(const std::string& sceneName) override;

    /// The scene names of the build list file data/BuildList.json ({"scenes": [...]}), in build
    /// order. A missing or malformed file throws SerializationError.
    static std::vector<std::string> LoadBuildList();
};

}  // namespace Engine
