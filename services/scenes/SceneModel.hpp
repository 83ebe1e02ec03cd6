#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/serialization/Resource.hpp"
#include "services/scenes/SceneAsyncLoader.hpp"
#include "services/scenes/SceneData.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem::Services {

/// A role the current family's table lacks, a family the model lacks, or a second entry for a
/// role: a configuration error of the scene model.
class SceneConfigurationError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The scene table of one family: the scene asset of each role.
class SceneGroup {
public:
    static void Describe(Engine::TypeBuilder<SceneGroup>& t);

    std::map<SceneTypes, EngineSceneData> group;

    /// Adds the role's asset; a role that already has one is a SceneConfigurationError.
    void Add(SceneTypes type, EngineSceneData data);
    /// The role's asset; SceneConfigurationError when the table lacks it.
    const EngineSceneData& Get(SceneTypes type) const;
    /// Loads the role's asset in place of the open scene (at the end of the engine's frame).
    void Load(SceneTypes type) const;
    /// A new loader, not started, for the role's asset.
    std::shared_ptr<SceneAsyncLoader> GetAsyncLoader(SceneTypes type) const;
    /// The first role whose asset has this name.
    std::optional<SceneTypes> TryFind(const std::string& assetName) const;
};

/// The scene tables of every family and the family in use.
class SceneFamilyCollection {
public:
    static void Describe(Engine::TypeBuilder<SceneFamilyCollection>& t);

    std::map<SceneFamilies, SceneGroup> families;
    SceneFamilies currentFamily = SceneFamilies::Main;

    /// (current family, role).
    SceneData operator[](SceneTypes type) const { return {currentFamily, type}; }

    SceneFamilies CurrentFamily() const { return currentFamily; }
    /// Selects the family; SceneConfigurationError for one the model lacks (nothing changes).
    void SetCurrentFamily(SceneFamilies family);
    /// The table of the current family; SceneConfigurationError when the model lacks it.
    const SceneGroup& CurrentGroup() const;

    void Load(SceneTypes type) const { CurrentGroup().Load(type); }
    std::shared_ptr<SceneAsyncLoader> GetAsyncLoader(SceneTypes type) const {
        return CurrentGroup().GetAsyncLoader(type);
    }
    /// Adds a role's asset to a family, making the family's table on its first entry.
    void Add(SceneFamilies family, SceneTypes type, EngineSceneData data);
    void Clear() { families.clear(); }

    /// The scene the engine has open, looked up in each family's table in the model's order:
    /// the first family that holds it becomes the current one. A scene in no table gives
    /// (Main, Undefined) and leaves the current family as it is.
    SceneData CurrentScene();
};

/// The scene model asset ("DataModels/SceneModel"): which scene asset plays each role in each
/// family. In its file, families and roles are keyed by their numbers:
///   {"type": "ScenesScriptableModel",
///    "scenes": {"currentFamily": 0, "families": {"0": {"group": {"2": {"assetName": "Scenes/Title"}}}}}}
class ScenesScriptableModel : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<ScenesScriptableModel>& t);

    static constexpr const char* ResourcePath = "DataModels/SceneModel";
    SceneFamilyCollection scenes;
};

/// Registers the scene model's types and the arcade components with the type registry (once;
/// later calls do nothing).
void RegisterSceneTypes();

}  // namespace Brem::Services
