/*
 * Keeps a list of template copies and hands out inactive ones, so an object's own active flag is
 * the only record of whether it is free. Init fills the list up to startingSize; GetInstance
 * searches it in a circle, and makes one more copy through CreateInstance if nothing is free and
 * growth is allowed.
 */
#include "kit/pools/Pool.hpp"

#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "kit/util/TemplateCopies.hpp"

namespace Stridekit {

void Pool::Init() {
    // Entries already listed in content count towards startingSize: with 2 of 5 present, three
    // copies are made.
    if (static_cast<int32_t>(pooledObjects.size()) < startingSize) PopulatePool();
}

void Pool::PopulatePool() {
    while (static_cast<int32_t>(pooledObjects.size()) < startingSize) {
        // Without a template nothing can be made; stop rather than try for ever.
        if (!CreateInstance()) break;
    }
    currentPosition = 0;
}

Engine::SceneObject* Pool::CreateInstance() {
    if (!poolTemplate) {
        Engine::Console::Warning("Pool on " + Owner().Name() + " has no template to make objects from");
        return nullptr;
    }
    Engine::SceneObject* copy = CopyTemplate(*poolTemplate, GetTransform().Position(), "Pool");
    if (!copy) return nullptr;
    // Being inactive marks the copy as free, so it must be switched off before a search can meet
    // it.
    copy->SetActive(false);
    pooledObjects.emplace_back(copy);
    return copy;
}

Engine::SceneObject* Pool::GetInstance() {
    if (pooledObjects.empty() && !createMoreIfExhausted)
        Engine::Console::Warning(
            "Create more if exhausted is false but the pools starting size is 0, no object will ever be available");
    const int32_t count = static_cast<int32_t>(pooledObjects.size());
    Engine::SceneObject* found = nullptr;
    // Looks at each entry at most once, continuing behind the last one examined: with 3 entries
    // and currentPosition 2 the order is 2, 0, 1.
    for (int32_t looked = 0; looked < count && !found; ++looked) {
        if (currentPosition < 0 || currentPosition >= count) currentPosition = 0;
        Engine::SceneObject* candidate = pooledObjects[static_cast<size_t>(currentPosition)].Get();
        // An object destroyed by somebody else is no longer there to hand out.
        if (candidate && !candidate->ActiveSelf()) found = candidate;
        if (++currentPosition >= count) currentPosition = 0;
    }
    if (!found) {
        if (!createMoreIfExhausted) return nullptr;
        found = CreateInstance();
        if (!found) return nullptr;
    }
    found->SetActive(true);
    Reset(*found);
    return found;
}

void Pool::Reset(Engine::SceneObject&) {}

}  // namespace Stridekit
