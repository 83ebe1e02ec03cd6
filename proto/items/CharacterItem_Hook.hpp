#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "proto/items/CharacterItem.hpp"

namespace Engine {
class LineRenderer;
class SceneObject;
}  // namespace Engine

namespace Proto {

/// The hook: its head flies up to the hook surface the hero chose, holds there, and pulls the hero
/// up under it; a line joins the head and the hero.
class CharacterItem_Hook : public CharacterItem {
public:
    static constexpr float kHeadBelowSurface = 0.5f;
    static constexpr float kHeroBelowSurface = 0.75f;

    Engine::Handle<Engine::SceneObject> hookHead;
    Engine::Handle<Engine::LineRenderer> lineRenderer;
    bool clinged = false;
    Engine::Vec3 clingPosition;

    static void Describe(Engine::TypeBuilder<CharacterItem_Hook>& t);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnUse(const std::any& data) override;
    void OnWithdraw() override;
};

}  // namespace Proto
