/*
 * Keeps the registrations of services and answers lookups by service type and id. Creation
 * functions and factories live in separate maps, and setting one kind removes the other, so a key
 * is in at most one of them. A lookup tries the factory first, then an object already stored, and
 * only then runs the creation function and stores its result. A lookup that yields no object ends
 * in Missing, which always throws.
 */
#include "services/container/Container.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace Brem {

namespace {

std::string Describe(const std::exception& e) { return Engine::DemangledName(typeid(e)) + ": " + e.what(); }

// Null when either the type or the id is unknown. Types are compared by the address of their
// TypeName, so a lookup must use the same TypeName object as the registration did. The pointer
// refers into the map and must not be used after the entry is erased.
template <class Map> auto FindEntry(Map& map, ServiceType type, std::string_view id)
    -> decltype(&map.begin()->second.begin()->second) {
    auto t = map.find(&type);
    if (t == map.end()) return nullptr;
    auto e = t->second.find(id);
    return e == t->second.end() ? nullptr : &e->second;
}

template <class Map> bool Erase(Map& map, ServiceType type, std::string_view id) {
    auto t = map.find(&type);
    if (t == map.end()) return false;
    auto e = t->second.find(id);
    if (e == t->second.end()) return false;
    t->second.erase(e);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- registration

void Container::Provide(ServiceType type, std::string_view id, CreationFunction function) {
    // The replaced event goes out while the old registration is still in place, the provided event
    // once the new one can be looked up. A key held by the other kind counts as replaced too.
    if (CheckDuplicatedClass(type, id)) OnClassReplaced.Invoke(type, id);
    SetClassConstructor(type, id, std::move(function));
    OnClassProvided.Invoke(type, id);
}

void Container::ProvideFactory(ServiceType type, std::string_view id, CreationFunction function) {
    if (CheckDuplicatedClass(type, id)) OnFactoryReplaced.Invoke(type, id);
    SetClassFactory(type, id, std::move(function));
    OnFactoryProvided.Invoke(type, id);
}

bool Container::CheckDuplicatedClass(ServiceType type, std::string_view id) const {
    auto has = [&](const ByType<CreationFunction>& map) {
        auto t = map.find(&type);
        return t != map.end() && t->second.find(id) != t->second.end();
    };
    return has(classConstructors_) || has(classFactories_);
}

void Container::SetClassConstructor(ServiceType type, std::string_view id, CreationFunction function) {
    RemoveClassFactory(type, id);
    // Also drops the object built by the earlier function; otherwise the next lookup would return
    // it and never call the new one.
    RemoveClassConstructor(type, id);
    classConstructors_[&type].insert_or_assign(std::string(id), std::move(function));
}

void Container::RemoveClassConstructor(ServiceType type, std::string_view id) {
    // A dropped object is not disposed of: whoever still holds it goes on using it.
    if (Erase(classConstructors_, type, id)) Erase(instanceContainer_, type, id);
}

void Container::SetClassFactory(ServiceType type, std::string_view id, CreationFunction function) {
    RemoveClassConstructor(type, id);
    RemoveClassFactory(type, id);
    classFactories_[&type].insert_or_assign(std::string(id), std::move(function));
}

void Container::RemoveClassFactory(ServiceType type, std::string_view id) { Erase(classFactories_, type, id); }

// ---------------------------------------------------------------- lookup

ServiceObject Container::Get(ServiceType type, std::string_view id) {
    if (const CreationFunction* factory = FindEntry(classFactories_, type, id)) {
        CreationFunction call = *factory;  // the factory may re-register its own key
        ServiceObject made;
        try {
            if (call) made = call();
        } catch (const std::exception&) {
            throw ServiceCreationError("Error creating an instance of type '" + type.FullName() + "' with id '" +
                                       std::string(id) + "' using a factory method");
        } catch (...) {
            throw ServiceCreationError("Error creating an instance of type '" + type.FullName() + "' with id '" +
                                       std::string(id) + "' using a factory method");
        }
        if (made) return made;
        return Missing(type, id);
    }

    const CreationFunction* constructor = FindEntry(classConstructors_, type, id);
    if (!constructor) return Missing(type, id);

    // An empty result is stored as well, so a creation function that returned nothing is not
    // called again until the key is registered anew. One that threw has stored nothing, and the
    // next lookup runs it again.
    if (const ServiceObject* stored = FindEntry(instanceContainer_, type, id)) {
        if (*stored) return *stored;
        return Missing(type, id);
    }

    // If building A looks up B and B looks up A, building_ holds A and B when A is asked for
    // again, and the search finds it. The error then passes through the handlers of B and A, each
    // adding its own line in front.
    auto cycle = std::find_if(building_.begin(), building_.end(),
                              [&](const auto& key) { return key.first == &type && key.second == id; });
    if (cycle != building_.end())
        throw ServiceCreationError("Error creating an instance of type '" + type.FullName() + "' with id '" +
                                   std::string(id) + "'\n" +
                                   "Brem::ServiceCreationError: the service looks itself up while it is being built");

    CreationFunction call = *constructor;  // the creation function may re-register its own key
    ServiceObject made;
    // Every way out of the call below must take this key off again, or a later lookup would be
    // mistaken for a cycle. Nested lookups add and remove theirs in between, so the last entry is
    // this one.
    building_.emplace_back(&type, std::string(id));
    try {
        if (call) made = call();
    } catch (const std::exception& e) {
        building_.pop_back();
        // A missing dependency therefore reaches the outer caller as a ServiceCreationError, with
        // the inner error's type and text kept in the message.
        throw ServiceCreationError("Error creating an instance of type '" + type.FullName() + "' with id '" +
                                   std::string(id) + "'\n" + Describe(e));
    } catch (...) {
        building_.pop_back();
        throw ServiceCreationError("Error creating an instance of type '" + type.FullName() + "' with id '" +
                                   std::string(id) + "'\nunknown error");
    }
    building_.pop_back();
    // Stored only while the creation function that made it is still the registered one.
    if (FindEntry(classConstructors_, type, id)) instanceContainer_[&type].insert_or_assign(std::string(id), made);
    if (made) return made;
    return Missing(type, id);
}

ServiceObject Container::Missing(ServiceType type, std::string_view id) {
    Engine::World* world = Engine::World::Current();
    // Without a world the index is -1, which takes the path outside the first scene: a warning and
    // ServiceMissingError, but no load.
    int buildIndex = world ? world->ActiveScene().buildIndex : -1;
    if (buildIndex == 0)
        throw NullReferenceError("No class of type '" + type.FullName() + "' with id '" + std::string(id) + "' found");

    std::string warning = "Service " + type.FullName() + " missing or not initialized, loading first scene.";
    Engine::Console::Warning(warning);
    if (!loadingFirstScene_) {
        // Set before the load, so that lookups failing while the scene loads do not request it
        // again. Nothing here clears it, so one container asks at most once.
        loadingFirstScene_ = true;
        if (world) {
            try {
                world->LoadScene(0);
            } catch (const std::exception& e) {
                // Only reported, so that the caller still gets the ServiceMissingError below.
                Engine::Console::Error(std::string("Loading the first scene failed: ") + e.what());
            }
        }
    }
    throw ServiceMissingError(warning);
}

// ---------------------------------------------------------------- diagnostics

bool Container::IsBuilt(ServiceType type, std::string_view id) const {
    auto t = instanceContainer_.find(&type);
    return t != instanceContainer_.end() && t->second.find(id) != t->second.end();
}

size_t Container::RegistrationCount() const {
    size_t n = 0;
    // The two sums count no key twice, since a key has either a creation function or a factory.
    // Types whose ids were all removed keep an empty inner map and add 0.
    for (const auto& [type, ids] : classConstructors_) n += ids.size();
    for (const auto& [type, ids] : classFactories_) n += ids.size();
    return n;
}

size_t Container::BuiltCount() const {
    size_t n = 0;
    for (const auto& [type, ids] : instanceContainer_) n += ids.size();
    return n;
}

}  // namespace Brem
