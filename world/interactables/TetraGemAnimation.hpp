#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/cinematics/SetPieceHooks.hpp"

namespace Engine {
class Renderer;
class SceneObject;
}  // namespace Engine

namespace Brem {

/// A gem dummy on a spring: it orbits `centerTarget`, pulled towards it and pushed away from the
/// other dummies (`targets`); released, it settles back to where it started (at the latest after
/// `maxTimeToRelax` seconds) and its trail goes out.
class TetraGemAnimation : public Engine::Component, public ITetraGemAnimation {
public:
    Engine::Handle<Engine::SceneObject> centerTarget;
    std::vector<Engine::Handle<Engine::SceneObject>> targets;
    float mass = 1;
    float gravity = 100;
    /// Compared with squared distances.
    float averageRadius = 0.5f;
    float friction = 0.1f;
    float initialSpeed = 1;
    float pullToCenter = 1;
    float maxRadius = 0.8f;
    float maxTimeToRelax = 12;
    float delayAfterSimulation = 0.1f;
    bool disableLineRenderers = true;

    Engine::Vec2 startPosition{};
    Engine::Vec2 position{};
    Engine::Vec2 speed{};
    Engine::Vec2 accel{};
    /// The line drawn behind the dummy (the first other renderer on its object).
    Engine::Handle<Engine::Renderer> trailRenderer;
    double relaxStartTimestamp = 0;
    bool enableSimulation = false;
    bool isInRelaxedPosition = false;

    static constexpr float RelaxedDistance = 0.0625f;

    static void Describe(Engine::TypeBuilder<TetraGemAnimation>& t);

    void StartSimulation() { enableSimulation = true; }
    void Activate_() { MoveToCollectPosition(); }
    void MoveToCollectPosition() override;
    float PullToCenter() const override { return pullToCenter; }
    void SetPullToCenter(float value) override { pullToCenter = value; }
    void LimitPosition();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Brem
