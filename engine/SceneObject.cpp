/*
 * Gives a scene object its active state, its components and its by-name messages. Whether it is
 * active is worked out on demand along the parent links, while a change of its own flag is handed
 * to the world, which wakes, enables or disables what it affects. A message first copies its
 * receivers into handles and then delivers through the world's guard, so a receiver may add or
 * destroy objects while the message is still going round.
 */
#include "engine/SceneObject.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <vector>

#include "engine/ComponentClock.hpp"
#include "engine/Messages.hpp"
#include "engine/World.hpp"

namespace Engine {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is copied into a string and freed by
    // hand. On failure the raw name is used, and freeing a null pointer does nothing.
    char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : type.name();
    std::free(out);
    return name;
}

std::string DemangledName(std::type_index type) {
    int status = 0;
    char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : type.name();
    std::free(out);
    return name;
}

SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (!t->Owner().active_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    world_.ApplyActiveChange(*this);
}

namespace {
uint64_t g_componentClock = 0;
}  // namespace

uint64_t ComponentClock() { return g_componentClock; }
void Detail::TickComponentClock() { ++g_componentClock; }

Component* SceneObject::AddComponent(std::unique_ptr<Component> component, std::string typeName, int order) {
    Component* c = component.get();
    // Owner, name and order must be in place before registration, which sorts by the order and may
    // run Awake and OnEnable at once.
    c->owner_ = this;
    c->typeName_ = std::move(typeName);
    c->order_ = order;
    components_.push_back(std::move(component));
    Detail::TickComponentClock();
    world_.RegisterComponent(*c);
    return c;
}

namespace {
/// Lists of handles reused from one message to the next, one per level of nesting (a receiver
/// may send a message of its own), so that a steady frame's messages allocate nothing.
template <class T> class ScratchHandles {
public:
    // The list is cleared on entry and keeps its capacity. Levels are a plain counter, so these
    // objects must end in the reverse order of their creation, as locals do: a message uses list
    // 0, one sent by its receiver uses list 1.
    ScratchHandles() : list_(Take()) { list_.clear(); }
    ~ScratchHandles() { --depth_; }
    ScratchHandles(const ScratchHandles&) = delete;
    ScratchHandles& operator=(const ScratchHandles&) = delete;
    std::vector<Handle<T>>& operator*() { return list_; }
    std::vector<Handle<T>>* operator->() { return &list_; }

private:
    static std::vector<Handle<T>>& Take() {
        // A deque keeps the lists in place while deeper levels are added.
        thread_local std::deque<std::vector<Handle<T>>> pool;
        if (depth_ == pool.size()) pool.emplace_back();
        return pool[depth_++];
    }
    static thread_local size_t depth_;
    std::vector<Handle<T>>& list_;
};
template <class T> thread_local size_t ScratchHandles<T>::depth_ = 0;

void DeliverToObject(SceneObject& o, const std::string& name, const std::any& arg) {
    ScratchHandles<Component> targets;
    for (auto& c : o.Components()) targets->emplace_back(c.get());
    for (auto& h : *targets) {
        Component* c = h.Get();
        if (!c || c->IsDestroyRequested()) continue;
        o.GetWorld().Guard(*c, name.c_str(), [&] { Messages::Deliver(*c, name, arg); });
    }
}
void Broadcast(SceneObject& o, const std::string& name, const std::any& arg) {
    if (!o.ActiveInHierarchy()) return;
    DeliverToObject(o, name, arg);
    // Collected after the object's own delivery, so children that its receivers just added are
    // reached too.
    ScratchHandles<SceneObject> children;
    for (Transform* t : o.GetTransform().Children()) children->emplace_back(&t->Owner());
    for (auto& h : *children)
        if (SceneObject* child = h.Get()) Broadcast(*child, name, arg);
}
}  // namespace

void SceneObject::SendMessage(const std::string& name, const std::any& arg) {
    if (!ActiveInHierarchy()) return;
    DeliverToObject(*this, name, arg);
}

void SceneObject::BroadcastMessage(const std::string& name, const std::any& arg) { Broadcast(*this, name, arg); }

void SceneObject::SendMessageUpwards(const std::string& name, const std::any& arg) {
    ScratchHandles<SceneObject> chain;
    // The chain is fixed before the first delivery, so re-parenting by a receiver does not change
    // who is asked. Activity is checked at each object's turn: under an inactive parent this
    // object is passed over, yet an active grandparent still gets the message.
    for (Transform* t = &transform_; t; t = t->Parent()) chain->emplace_back(&t->Owner());
    for (auto& h : *chain)
        if (SceneObject* o = h.Get(); o && o->ActiveInHierarchy()) DeliverToObject(*o, name, arg);
}

}  // namespace Engine
