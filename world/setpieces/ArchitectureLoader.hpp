#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class ObjectTemplate;
class SceneObject;
}  // namespace Engine

namespace Brem {

/// One persistent object the loader creates: its template, and whether it outlives scene loads.
struct ArchitectureObject {
    std::shared_ptr<Engine::ObjectTemplate> gameObject;
    bool dontDestroyOnLoad = false;

    static void Describe(Engine::TypeBuilder<ArchitectureObject>& t);
    Engine::SceneObject* Instantiate() const;
};

/// Creates the game's persistent objects once per launch: the first loader that wakes in the
/// application's life makes them (after giving the tweens their room), every later one, in later
/// scenes, does nothing. Only `architectureObjects` is read; the other lists belong to other
/// editions of the game.
class ArchitectureLoader : public Engine::Component {
public:
    std::vector<ArchitectureObject> architectureObjects;
    std::vector<ArchitectureObject> debugArchitectureObjects;
    std::vector<ArchitectureObject> arcadeArchitectureObjects;
    std::vector<ArchitectureObject> standalonePlayerArchitectureObjects;
    ArchitectureObject steamArchitecture;
    ArchitectureObject GOGArchitecture;

    /// Set by the first loader; never reset while the process lives.
    inline static bool isLoaded = false;

    static constexpr int InitialTweens = 500;
    static constexpr int InitialSequences = 120;

    static void Describe(Engine::TypeBuilder<ArchitectureLoader>& t);

    void InstantiateObjects();
    static void SetInitialTweensCapacity();

protected:
    void Awake() override;
};

}  // namespace Brem
