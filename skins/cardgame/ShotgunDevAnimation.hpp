#pragma once
// The developers' entrance and exit on the card-game stage, as data assets: each keeps the
// sequence it runs, and starting it again completes the previous run, so developers animated at
// the same time each have an asset of their own.

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class ParticleSystem;
class SceneObject;
}  // namespace Engine

namespace Brem {

/// What one animation run moves.
struct ShotgunDevAnimationResources {
    Engine::Handle<Engine::SceneObject> transform;
    Engine::Handle<Engine::SceneObject> shotgunTransform;
    Engine::Vec2 initialLocalPosition{};
    Engine::Vec2 finalLocalPosition{};
    float duration = 1;
    Engine::Handle<Engine::ParticleSystem> particles;
    float shotgunFinalAngle = 0;
    float shotgunInitialAngle = 0;
};

/// An entrance and an exit of a developer.
class ShotgunDevAnimation : public Engine::DataAsset {
public:
    Engine::Sequence sequence;
    ShotgunDevAnimationResources resources;

    virtual void AnimateEnter() = 0;
    virtual void AnimateExit() = 0;

    /// Completes and kills the previous run, starts a new sequence and keeps the resources.
    void Init(const ShotgunDevAnimationResources& r);
    void Enter(const ShotgunDevAnimationResources& r) {
        Init(r);
        AnimateEnter();
    }
    void Exit(const ShotgunDevAnimationResources& r) {
        Init(r);
        AnimateExit();
    }
    /// The developer's object (none once it is gone).
    Engine::SceneObject* transform() const { return resources.transform.Get(); }
};

/// Drops in from above, then raises the shotgun; the exit is the same backwards.
class ShotgunDevFallAnimation : public ShotgunDevAnimation {
public:
    Engine::Ease fallEase = Engine::Ease::OutBounce;
    Engine::Ease exitEase = Engine::Ease::InQuad;
    /// The share of the duration spent moving (the rest turns the shotgun).
    float movementDuration = 0.7f;

    void AnimateEnter() override;
    void AnimateExit() override;
    static void Describe(Engine::TypeBuilder<ShotgunDevFallAnimation>& t);
};

/// Drops in like the fall; leaves in a puff of its particles.
class ShotgunDevFallAndVanishAnimation : public ShotgunDevFallAnimation {
public:
    void AnimateExit() override;
    static void Describe(Engine::TypeBuilder<ShotgunDevFallAndVanishAnimation>& t);
};

/// Walks in sideways, bobbing, and walks back out.
class ShotgunDevWalkAnimation : public ShotgunDevAnimation {
public:
    Engine::Ease ease = Engine::Ease::Linear;
    float walkElevation = 0.125f;
    float walkCycleDuration = 0.3f;
    Engine::Ease walkEase = Engine::Ease::InOutSine;

    void AnimateEnter() override;
    void AnimateExit() override;
    static void Describe(Engine::TypeBuilder<ShotgunDevWalkAnimation>& t);

private:
    void MoveTo(float x);
};

}  // namespace Brem
