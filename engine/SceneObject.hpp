#pragma once
#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Transform.hpp"

namespace Engine {

class World;

/// A thing in the scene: a name, an active flag, a layer (0-31), a tag, a transform and the
/// components that give it behaviour. Created and destroyed through its World.
class SceneObject : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& GetWorld() const { return world_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) {
        layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
        if (layer == layer_) return;
        layer_ = layer;
        ++layerClock_;
    }
    /// Counts changes of any object's layer, so that a change can be noticed without looking at
    /// every object.
    static uint64_t LayerClock() { return layerClock_; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    /// The scene this object belongs to; -1 once it is kept across scene loads.
    int SceneHandle() const { return scene_; }

    /// Adds a component; it wakes at once when the object is active (unless the world is
    /// building a batch, which wakes everything together at its end).
    template <class T, class... Args> T* AddComponent(Args&&... args);
    /// Adds a component built elsewhere (by the type registry) with its type name and order.
    Component* AddComponent(std::unique_ptr<Component> component, std::string typeName, int order);

    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// By-name messages to this object's components, its descendants, or it and its ancestors.
    /// A message that no component receives is not an error.
    void SendMessage(const std::string& name, const std::any& arg = {});
    void BroadcastMessage(const std::string& name, const std::any& arg = {});
    void SendMessageUpwards(const std::string& name, const std::any& arg = {});

private:
    friend class World;
    World& world_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    inline static uint64_t layerClock_ = 0;
    int scene_ = 0;
    bool active_ = true;
};

std::string DemangledName(const std::type_info& type);
/// The same for a type known by its index.
std::string DemangledName(std::type_index type);

template <class T, class... Args> T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = NewComponent<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AddComponent(std::move(c), DemangledName(typeid(T)), ExecutionOrderOf<T>());
    return raw;
}

namespace Detail {
/// dynamic_cast<T*>(c), remembering the dynamic types found not to be a T. Looking for a
/// component runs a type check against every component before the one it finds (and against all
/// of them when there is none), many times a frame; a failing check walks the whole class
/// hierarchy comparing type names, while a type already known not to be a T costs a few pointer
/// compares. Only failures are kept: whether a class is a T follows from the class alone, where
/// the place of the T inside an object may not.
struct CastMisses {
    static constexpr size_t Size = 8;
    const std::type_info* types[Size] = {};
    size_t next = 0;
};
template <class T> T* ComponentCast(Component* c) {
    thread_local CastMisses misses;
    const std::type_info* type = &typeid(*c);
    for (const std::type_info* known : misses.types)
        if (known == type) return nullptr;
    T* t = dynamic_cast<T*>(c);
    if (!t) misses.types[misses.next++ % CastMisses::Size] = type;
    return t;
}
}  // namespace Detail

template <class T> T* SceneObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = Detail::ComponentCast<T>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
}

template <class T> void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
        if (auto* t = Detail::ComponentCast<T>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.Children())
        if (T* t = child->Owner().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    GetComponents<T>(out);
    for (Transform* child : transform_.Children()) child->Owner().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T> T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (T* c = t->Owner().GetComponent<T>()) return c;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return owner_->GetComponentInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

}  // namespace Engine
