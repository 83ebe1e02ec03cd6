#pragma once
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;

/// Scene files as text: the objects of a scene file built into the current world, and objects
/// written back in the same form (the form JsonSceneSource reads). What is written names its
/// enumerations and layers in words, gives the movement data and the other fields with two forms
/// in their readable one, and loads back into the same objects.
class SceneFile {
public:
    /// Builds the objects of a scene file's text ({"objects": [...]}) under `parent` (as world
    /// roots when null). `display` names the text in errors. Throws SerializationError.
    static std::vector<SceneObject*> Build(const std::string& text, const std::string& display,
                                           Transform* parent = nullptr);
    /// Builds the scene of a resource path ("Scenes/Title") under `parent`.
    static std::vector<SceneObject*> BuildScene(const std::string& sceneName, Transform* parent = nullptr);

    /// The scene-file text of `roots` and their descendants. An object or component that a field
    /// references gets a local id; a reference to something outside the written objects is
    /// written as its path. Throws SerializationError for a component of an unregistered type.
    static std::string Write(const std::vector<SceneObject*>& roots);
};

}  // namespace Engine
