/*
 * Maps the game's scene roles to scene assets, family by family, and back again. Loading goes from
 * role to asset name to the current world; CurrentScene goes the other way, from the active
 * scene's name to its family and role. The selected family is shared state: SetCurrentFamily
 * changes it, CurrentScene moves it to the family it finds, and CurrentGroup reads it. Lookups of
 * a role or family that is not in the tables throw SceneConfigurationError.
 */
#include "services/scenes/SceneModel.hpp"

#include <stdexcept>

#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/scenes/ArcadeModeComponents.hpp"

namespace Brem::Services {

namespace {

std::string RoleName(SceneTypes type) { return EnumUtils<SceneTypes>::ToString(type); }
std::string FamilyName(SceneFamilies family) { return EnumUtils<SceneFamilies>::ToString(family); }

Engine::World& RequireWorld() {
    Engine::World* world = Engine::World::Current();
    if (!world) throw std::logic_error("No world to load a scene into");
    return *world;
}

}  // namespace

// A role keeps its first scene: a second Add for it throws and leaves the table as it was.
void SceneGroup::Add(SceneTypes type, EngineSceneData data) {
    if (group.contains(type))
        throw SceneConfigurationError("The scene role " + RoleName(type) + " is already in the table");
    group.emplace(type, std::move(data));
}

const EngineSceneData& SceneGroup::Get(SceneTypes type) const {
    auto it = group.find(type);
    if (it == group.end())
        throw SceneConfigurationError("No scene for the role " + RoleName(type) + " in the scene model");
    return it->second;
}

void SceneGroup::Load(SceneTypes type) const {
    // Looked up first, so a role without a scene is reported even when there is no world.
    const EngineSceneData& data = Get(type);
    RequireWorld().LoadScene(data.assetName);
}

std::shared_ptr<SceneAsyncLoader> SceneGroup::GetAsyncLoader(SceneTypes type) const {
    // Each call makes a new loader that has not been started; the caller starts and shows it.
    return std::make_shared<SceneAsyncLoader>(Get(type).assetName);
}

// The reverse of Get, by a walk over the table. Should two roles name the same asset, the first
// one met in the container's order is returned.
std::optional<SceneTypes> SceneGroup::TryFind(const std::string& assetName) const {
    for (const auto& [type, data] : group)
        if (data.assetName == assetName) return type;
    return std::nullopt;
}

void SceneFamilyCollection::SetCurrentFamily(SceneFamilies family) {
    if (!families.contains(family))
        throw SceneConfigurationError("No scene family " + FamilyName(family) + " in the scene model");
    currentFamily = family;
}

const SceneGroup& SceneFamilyCollection::CurrentGroup() const {
    // Checked again although SetCurrentFamily checks too, because currentFamily is also a
    // described field and can be filled from data without passing through it.
    auto it = families.find(currentFamily);
    if (it == families.end())
        throw SceneConfigurationError("No scene family " + FamilyName(currentFamily) + " in the scene model");
    return it->second;
}

void SceneFamilyCollection::Add(SceneFamilies family, SceneTypes type, EngineSceneData data) {
    // The index operator creates the family's table on first use, so families need no separate
    // registration.
    families[family].Add(type, std::move(data));
}

// More than a query, hence not const: a match also selects the family it was found in, so that
// CurrentGroup agrees with the scene on screen. Without a world or a match the result is undefined
// and the selected family stays as it was.
SceneData SceneFamilyCollection::CurrentScene() {
    Engine::World* world = Engine::World::Current();
    if (!world) return SceneData::Undefined();
    const std::string& active = world->ActiveScene().name;
    for (const auto& [family, table] : families) {
        if (auto role = table.TryFind(active)) {
            currentFamily = family;
            return {family, *role};
        }
    }
    return SceneData::Undefined();
}

void RegisterSceneTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::TypeRegistry;
    TypeRegistry::Record<EngineSceneData>("EngineSceneData");
    TypeRegistry::Record<SceneGroup>("SceneGroup");
    TypeRegistry::Record<SceneFamilyCollection>("SceneFamilyCollection");
    TypeRegistry::Asset<ScenesScriptableModel>("ScenesScriptableModel");
    // The arcade components are registered along with the scene model, so one call covers both.
    RegisterArcadeModeTypes();
}

void SceneGroup::Describe(Engine::TypeBuilder<SceneGroup>& t) { t.Field("group", &SceneGroup::group); }

void SceneFamilyCollection::Describe(Engine::TypeBuilder<SceneFamilyCollection>& t) {
    t.Field("families", &SceneFamilyCollection::families).Field("currentFamily", &SceneFamilyCollection::currentFamily);
}

void ScenesScriptableModel::Describe(Engine::TypeBuilder<ScenesScriptableModel>& t) {
    t.Field("scenes", &ScenesScriptableModel::scenes);
}

}  // namespace Brem::Services
