#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/EnumUtils.hpp"

namespace Brem::Services {

/// The roles a scene plays in the game's flow.
PIXELRUN_ENUM(SceneTypes, int,
    Undefined = 0,      // no scene, or a scene outside the model
    InitialScreen = 1,  // first-screen panels
    Title = 2,          // title screen with the save slots
    Galery = 3,         // endings gallery with the play button
    Loading = 4,        // loading screen that loads gameplay in the background
    Gameplay = 5,       // a run
    Ending = 6,         // ending scene
    WhistleOfTime = 7,  // between-runs respawn screen
    ProtoLoading = 8   // loading scene of the prototype mini-game
)

/// The scene families: the main game and the prototype mini-game. A role can exist in both,
/// with different scene assets.
PIXELRUN_ENUM(SceneFamilies, int, Main = 0, Prototype = 1)

/// A scene's identity in the flow: its family and role.
struct SceneData {
    /// Files name the role "sceneType": "type" names a record's own type there.
    static void Describe(Engine::TypeBuilder<SceneData>& t) {
        t.Field("family", &SceneData::family).Field("sceneType", &SceneData::type);
    }

    SceneFamilies family = SceneFamilies::Main;
    SceneTypes type = SceneTypes::Undefined;

    static constexpr SceneData Undefined() { return {SceneFamilies::Main, SceneTypes::Undefined}; }
    constexpr bool IsUndefined() const { return type == SceneTypes::Undefined; }
    constexpr bool HasSame(SceneTypes otherType, SceneFamilies otherFamily) const {
        return type == otherType && family == otherFamily;
    }
    friend constexpr bool operator==(const SceneData&, const SceneData&) = default;
};

/// The name of a scene asset as the engine's scene loading knows it ("Scenes/Title").
struct EngineSceneData {
    static void Describe(Engine::TypeBuilder<EngineSceneData>& t) { t.Field("assetName", &EngineSceneData::assetName); }

    std::string assetName;
};

}  // namespace Brem::Services

template <> struct std::hash<Brem::Services::SceneData> {
    size_t operator()(const Brem::Services::SceneData& s) const noexcept {
        return std::hash<int>{}(static_cast<int>(s.family)) * 31u + std::hash<int>{}(static_cast<int>(s.type));
    }
};

namespace Brem {}  // namespace Brem
