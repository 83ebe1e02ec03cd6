#pragma once
#include "engine/Math.hpp"
#include "engine/tween/Tween.hpp"
#include "run/items/CharacterItem.hpp"

namespace Engine {
class LineRenderer;
}

namespace Brem {

/// The hook: used under a hookable ceiling (a HookPoint as the use's data), its head flies up
/// and clings, the rope pulls the hero up to just below the ceiling, and the hero is given a hop
/// over the edge.
class CharacterItem_Hook : public CharacterItem {
public:
    /// The rope follows the head and the hero after both have moved this frame, and before the
    /// camera (900).
    static constexpr int ExecutionOrder = 0;
    static constexpr float HopSpeed = 5;

    /// The head holds on the ceiling, at `clingPosition`.
    bool clinged = false;
    Engine::Vec3 clingPosition{};

    Engine::SceneObject* HookHead() const { return ActiveObject(); }
    Engine::LineRenderer* Rope() const;
    const Engine::Sequence& Throw() const { return sequence_; }

    void PrepareToSacrifice() override;

protected:
    void OnStart() override;
    void OnUse(const std::any& data) override;
    void Cancel() override;
    void LateUpdate() override;

private:
    void LetGo();

    Engine::Handle<Engine::LineRenderer> lineRenderer_;
    Engine::Sequence sequence_;
};

}  // namespace Brem
