/*
 * Makes the persistent objects of the application when a loader wakes, guarded by one static flag
 * that every loader shares. The path runs from Awake through the tween setup to the list of
 * architecture objects, where each entry builds its own template and, if marked, is handed to its
 * world to be kept across scene loads.
 */
#include "world/setpieces/ArchitectureLoader.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/tween/Tweens.hpp"

namespace Brem {

void ArchitectureObject::Describe(Engine::TypeBuilder<ArchitectureObject>& t) {
    t.Field("gameObject", &ArchitectureObject::gameObject).Field("dontDestroyOnLoad", &ArchitectureObject::dontDestroyOnLoad);
}

// Returns null when the entry has no template, so an empty slot in the list is harmless; a failed
// instantiation also comes back as null.
Engine::SceneObject* ArchitectureObject::Instantiate() const {
    if (!gameObject) return nullptr;
    Engine::SceneObject* made = Engine::Templates::Instantiate(*gameObject);
    if (made && dontDestroyOnLoad) made->GetWorld().DontDestroyOnLoad(made);
    return made;
}

void ArchitectureLoader::Describe(Engine::TypeBuilder<ArchitectureLoader>& t) {
    t.Field("architectureObjects", &ArchitectureLoader::architectureObjects)
        .Field("debugArchitectureObjects", &ArchitectureLoader::debugArchitectureObjects)
        .Field("arcadeArchitectureObjects", &ArchitectureLoader::arcadeArchitectureObjects)
        .Field("standalonePlayerArchitectureObjects", &ArchitectureLoader::standalonePlayerArchitectureObjects)
        .Field("steamArchitecture", &ArchitectureLoader::steamArchitecture)
        .Field("GOGArchitecture", &ArchitectureLoader::GOGArchitecture);
}

void ArchitectureLoader::Awake() {
    if (isLoaded) return;
    // Room for the tweens comes first, so that objects which start tweens as they are created
    // already find it.
    SetInitialTweensCapacity();
    InstantiateObjects();
    isLoaded = true;
}

void ArchitectureLoader::SetInitialTweensCapacity() { Engine::Tweens::SetCapacity(InitialTweens, InitialSequences); }

void ArchitectureLoader::InstantiateObjects() {
    for (const ArchitectureObject& o : architectureObjects) o.Instantiate();
}

}  // namespace Brem
