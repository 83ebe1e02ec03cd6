#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Math.hpp"
#include "engine/serialization/Resource.hpp"

namespace Engine {

class Component;
class SceneObject;
class Transform;
class World;

namespace SerializationDetail {
struct ObjectNode;
struct FileNodes;
}  // namespace SerializationDetail

/// An object template: a hierarchy of scene objects with their components, read from a file
/// holding one root object in the scene-file form, and built into a world by Templates.
/// Loaded (and validated) through Resources::Load<ObjectTemplate>(path).
class ObjectTemplate : public Resource {
public:
    ObjectTemplate();
    ~ObjectTemplate() override;

    /// The root object's name as written in the file.
    const std::string& RootName() const;
    /// Registered type names of the root's components, in file order.
    std::vector<std::string> RootComponentTypes() const;
    /// True when the root has a component of type T (or derived from it).
    template <class T> bool RootHas() const { return RootHasType(typeid(T)); }
    /// A copy of the root's first component of type T as the file sets it, on no object and never
    /// woken, for reading its settings without building the template (references to objects and
    /// components read as none; data assets and templates are loaded).
    /// nullptr when the root has none.
    template <class T> std::unique_ptr<T> ReadRootComponent() const {
        std::unique_ptr<Component> c = ReadRootComponentOf(typeid(T));
        if (!c) return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(c.release()));
    }

    bool RootHasType(std::type_index type) const;
    std::unique_ptr<Component> ReadRootComponentOf(std::type_index type) const;
    const SerializationDetail::ObjectNode& Root() const;
    const SerializationDetail::FileNodes* Nodes() const { return nodes_.get(); }

private:
    friend struct ResourceAccess;
    std::shared_ptr<SerializationDetail::FileNodes> nodes_;  // null while the file is being read
};

/// Builds object templates (and copies of existing objects) into a world. Everything an
/// instance holds is built inside one world batch, so its components wake and enable together
/// once it is complete, with their references inside the instance wired. The world is the
/// parent's (World::Current() for a root).
///
/// Instances made here are named after their original with "(Clone)" appended. `position`, when
/// given, is the instance's world position; otherwise a template instance keeps the template
/// root's local position under the parent, and a copy keeps the original's local place under a
/// parent, or its world place when made without one.
class Templates {
public:
    /// nullptr when there is no template at the path; SerializationError for a malformed one.
    static SceneObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    static SceneObject* Instantiate(const std::string& path, Transform* parent, Vec3 position);
    static SceneObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
    static SceneObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent, Vec3 position);

    /// A copy of an existing object and its descendants, made through the registered fields of
    /// their components: references to objects and components inside the copied hierarchy point
    /// at the copies, references outside it are kept. A component whose type is not registered
    /// is a SerializationError (nothing is built).
    static SceneObject* Instantiate(SceneObject& original, Transform* parent = nullptr);
    static SceneObject* Instantiate(SceneObject& original, Transform* parent, Vec3 position);
};

}  // namespace Engine
