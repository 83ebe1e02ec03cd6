/*
 * Keeps one shared list of named component events and resolves strings against it. The lookups
 * chain: a type name gives a type, the type gives a component on an object, and type plus event
 * name gives the record whose add and remove functions act on that component. Each lookup answers
 * null when nothing matches.
 */
#include "kit/responders/KitEvents.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {

/// "Stridekit::Extras::UIDialog" as "Stridekit.Extras.UIDialog".
std::string DottedName(std::type_index type) {
    const std::string name = Engine::DemangledName(type);
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace

std::vector<KitEvents::Event>& KitEvents::Events() {
    // Built on the first call, so registering works even while other static objects are still
    // being initialised.
    static std::vector<Event> events;
    return events;
}

void KitEvents::Add(Event event) {
    for (Event& e : Events())
        if (e.owner == event.owner && e.name == event.name) {
            // Replaces the record in place, so one owner and name pair never has two entries.
            e = std::move(event);
            return;
        }
    Events().push_back(std::move(event));
}

const Engine::TypeInfo* KitEvents::FindType(const std::string& typeName) {
    if (typeName.empty()) return nullptr;
    const std::vector<const Engine::TypeInfo*> all = Engine::TypeRegistry::All();
    // "Extras.UIDialog" finds Stridekit::Extras::UIDialog through this full name, before the
    // second loop tries bare type names.
    const std::string full = "Stridekit." + typeName;
    for (const Engine::TypeInfo* t : all)
        if (t->Category() == Engine::TypeCategory::Component && DottedName(t->CppType()) == full) return t;
    for (const Engine::TypeInfo* t : all)
        if (t->Category() == Engine::TypeCategory::Component && t->Name() == typeName &&
            DottedName(t->CppType()).rfind("Stridekit.", 0) == 0)
            return t;
    return nullptr;
}

Engine::Component* KitEvents::FindComponent(Engine::SceneObject& object, const Engine::TypeInfo& type) {
    for (const auto& c : object.Components()) {
        if (c->IsDestroyRequested()) continue;
        const Engine::TypeInfo* own = Engine::TypeRegistry::TypeOf(*c);
        if (own && own->IsA(type)) return c.get();
    }
    return nullptr;
}

// When a type and its base both register the name, the earlier registration wins. The result
// points into the list, so a later registration can invalidate it.
const KitEvents::Event* KitEvents::FindEvent(const Engine::TypeInfo& type, const std::string& eventName) {
    for (const Event& e : Events())
        if (e.name == eventName && type.IsA(e.owner)) return &e;
    return nullptr;
}

}  // namespace Stridekit
