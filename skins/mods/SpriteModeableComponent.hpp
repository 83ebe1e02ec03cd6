#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// An older way of following the sprite mods, kept so that old content still loads; it only
/// warns (SpriteRendererSkineableReferences replaces it).
class SpriteModeableComponent : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> renderer;
    Engine::Handle<Engine::Animator> animator;

    static void Describe(Engine::TypeBuilder<SpriteModeableComponent>& t) {
        t.Field("renderer", &SpriteModeableComponent::renderer).Field("animator", &SpriteModeableComponent::animator);
    }

protected:
    void Awake() override;
};

/// Shows, instead of the default tilemap object, the one named like the loaded sprite-mod set.
class TilemapModManager : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> defaultTilemap;
    std::vector<Engine::Handle<Engine::SceneObject>> mods;

    static void Describe(Engine::TypeBuilder<TilemapModManager>& t) {
        t.Field("defaultTilemap", &TilemapModManager::defaultTilemap).Field("mods", &TilemapModManager::mods);
    }

protected:
    void Awake() override;
};

}  // namespace Brem
