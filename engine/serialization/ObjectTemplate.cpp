/*
 * Answers questions about a loaded object template, and builds templates or copies of live objects
 * into a world. The queries read the parsed nodes of the root and touch no world. The Instantiate
 * overloads lead to one of two paths: BuildTemplate builds the parsed nodes, while Clone checks
 * the whole original, creates the objects and components, and copies field values last. Both paths
 * work inside a world batch, which has to be ended on success and on failure alike.
 */
#include "engine/serialization/ObjectTemplate.hpp"

#include <optional>
#include <stdexcept>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/SceneFormat.hpp"

namespace Engine {

using namespace SerializationDetail;

ObjectTemplate::ObjectTemplate() = default;
ObjectTemplate::~ObjectTemplate() = default;

// Throws while nodes_ is null. That happens during loading too: Resources caches a template before
// its file is parsed, so a reference back to it can reach it without nodes.
const ObjectNode& ObjectTemplate::Root() const {
    if (!nodes_ || nodes_->roots.empty())
        throw std::logic_error("object template '" + ResourcePath() + "' is not loaded");
    return *nodes_->roots.front();
}

const std::string& ObjectTemplate::RootName() const { return Root().EffectiveName(); }

std::vector<std::string> ObjectTemplate::RootComponentTypes() const {
    std::vector<std::string> out;
    for (const ComponentNode& cn : Root().Content().components) out.push_back(cn.type->Name());
    return out;
}

bool ObjectTemplate::RootHasType(std::type_index type) const {
    for (const ComponentNode& cn : Root().Content().components)
        if (cn.type->IsA(type)) return true;
    return false;
}

// The first match in file order wins. Fields the file leaves out keep the values CreateComponent
// gave them, and references to scene objects stay none because NoReferences ignores them.
// ReadRootComponent casts the result statically, which relies on the IsA test here.
std::unique_ptr<Component> ObjectTemplate::ReadRootComponentOf(std::type_index type) const {
    for (const ComponentNode& cn : Root().Content().components) {
        if (!cn.type->IsA(type)) continue;
        std::unique_ptr<Component> c = cn.type->CreateComponent();
        NoReferences none;
        ReadFields(*cn.type, FieldAccess::MostDerived(*c), cn.data, none, Where{cn.where, ""},
                   kComponentReservedMembers);
        return c;
    }
    return nullptr;
}

// ---------------------------------------------------------------- Templates

namespace {

// A parent decides the world even when another one is current; World::Current() is only asked for
// a root.
World& WorldOf(Transform* parent) {
    if (parent) return parent->Owner().GetWorld();
    World* w = World::Current();
    if (!w) throw std::logic_error("no world to build the object in");
    return *w;
}

SceneObject* BuildTemplate(const ObjectTemplate& tpl, Transform* parent, std::optional<Vec3> position) {
    if (!tpl.Nodes()) throw std::logic_error("object template '" + tpl.ResourcePath() + "' is not loaded");
    World& world = WorldOf(parent);
    // An outer batch keeps the instance asleep until its name and place are final.
    world.BeginBatch();
    SceneObject* root = nullptr;
    try {
        root = BuildObjects(world, *tpl.Nodes(), parent).front();
        root->SetName(root->Name() + "(Clone)");
        // Set after the root has been placed under its parent, so the value is a world position
        // and replaces the template's local one.
        if (position) root->GetTransform().SetPosition(*position);
    } catch (...) {
        world.EndBatch();
        throw;
    }
    world.EndBatch();
    return root;
}

// State of one Clone call. The map takes originals to copies, for objects and components alike,
// and the list keeps the component pairs whose fields are still to be copied.
struct CloneWork {
    World* world;
    CopyMap map;
    std::vector<std::pair<const Component*, Component*>> components;
};

// Walks the whole hierarchy before anything is created, so a type that cannot be copied leaves the
// world as it was. It must skip the same components and children as CloneObject, which uses the
// type info without testing it for null.
void CheckCopyable(const SceneObject& o) {
    for (auto& c : o.Components()) {
        if (c->IsDestroyRequested()) continue;
        const TypeInfo* info = TypeRegistry::TypeOf(*c);
        if (!info)
            throw SerializationError("object '" + ObjectPath(o) + "': component type '" +
                                     CppTypeName(std::type_index(typeid(*c))) +
                                     "' is not registered and cannot be copied");
        if (!info->CanCreate())
            throw SerializationError("object '" + ObjectPath(o) + "': component type '" + info->Name() +
                                     "' cannot be created");
    }
    for (Transform* t : o.GetTransform().Children())
        if (!t->Owner().IsDestroyRequested()) CheckCopyable(t->Owner());
}

// Creates the copy of one object, then of its children, and records each pair in the map. Field
// values wait for Clone: a component may refer to an object further down the hierarchy whose copy
// does not exist yet.
SceneObject* CloneObject(const SceneObject& original, Transform* parent, CloneWork& work) {
    SceneObject* o = work.world->CreateObject(original.Name(), parent);
    work.map[&original] = o;
    if (!original.ActiveSelf()) o->SetActive(false);
    o->SetLayer(original.Layer());
    o->SetTag(original.Tag());
    const Transform& from = original.GetTransform();
    o->GetTransform().SetLocalPosition(from.LocalPosition());
    o->GetTransform().SetLocalRotation(from.LocalRotation());
    o->GetTransform().SetLocalScale(from.LocalScale());
    for (auto& c : original.Components()) {
        if (c->IsDestroyRequested()) continue;
        const TypeInfo* info = TypeRegistry::TypeOf(*c);
        Component* copy = o->AddComponent(info->CreateComponent(), c->TypeName(), c->Order());
        if (!c->Enabled()) copy->SetEnabled(false);
        work.map[c.get()] = copy;
        work.components.emplace_back(c.get(), copy);
    }
    for (Transform* t : from.Children())
        if (!t->Owner().IsDestroyRequested()) CloneObject(t->Owner(), &o->GetTransform(), work);
    return o;
}

SceneObject* Clone(SceneObject& original, Transform* parent, std::optional<Vec3> position) {
    CheckCopyable(original);
    CloneWork work;
    // Without a parent the copy goes into the original's own world, which need not be the current
    // one.
    work.world = parent ? &parent->Owner().GetWorld() : &original.GetWorld();
    World& world = *work.world;
    world.BeginBatch();
    SceneObject* root = nullptr;
    try {
        root = CloneObject(original, parent, work);
        if (!parent) {
            // A copy made at the top keeps the original's place in the world.
            const Transform& from = original.GetTransform();
            // CloneObject copied the local values, which are relative to a parent the copy does
            // not have. With an original at local x 2 under an unrotated, unscaled parent at x 10,
            // the copy's local x changes from 2 to 12.
            root->GetTransform().SetLocalPosition(from.Position());
            root->GetTransform().SetLocalRotation(from.Rotation());
            root->GetTransform().SetLocalScale(from.LossyScale());
        }
        root->SetName(original.Name() + "(Clone)");
        if (position) root->GetTransform().SetPosition(*position);
        // The map is complete by now, so references inside the hierarchy can be pointed at the
        // copies whatever order they were made in.
        for (auto& [from, to] : work.components) {
            const TypeInfo* info = TypeRegistry::TypeOf(*from);
            CopyAllFields(*info, FieldAccess::MostDerived(*to), FieldAccess::MostDerived(const_cast<Component&>(*from)),
                          &work.map,
                          Where{"object '" + ObjectPath(from->Owner()) + "': component '" + info->Name() + "'", ""});
        }
    } catch (...) {
        // Requested before the batch ends, while the half-filled copy is still asleep.
        if (root) world.Destroy(root);
        world.EndBatch();
        throw;
    }
    world.EndBatch();
    return root;
}

}  // namespace

SceneObject* Templates::Instantiate(const std::string& path, Transform* parent) {
    auto tpl = Resources::Load<ObjectTemplate>(path);
    return tpl ? BuildTemplate(*tpl, parent, std::nullopt) : nullptr;
}

SceneObject* Templates::Instantiate(const std::string& path, Transform* parent, Vec3 position) {
    auto tpl = Resources::Load<ObjectTemplate>(path);
    return tpl ? BuildTemplate(*tpl, parent, position) : nullptr;
}

// The template must already be loaded: without nodes this throws std::logic_error, whereas the
// path overloads return nullptr when nothing is found.
SceneObject* Templates::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    return BuildTemplate(objectTemplate, parent, std::nullopt);
}

SceneObject* Templates::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent, Vec3 position) {
    return BuildTemplate(objectTemplate, parent, position);
}

SceneObject* Templates::Instantiate(SceneObject& original, Transform* parent) {
    return Clone(original, parent, std::nullopt);
}

SceneObject* Templates::Instantiate(SceneObject& original, Transform* parent, Vec3 position) {
    return Clone(original, parent, position);
}

}  // namespace Engine
