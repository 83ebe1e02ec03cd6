#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "skins/cardgame/ShotgunDevAnimation.hpp"

namespace Brem {

/// Beside each developer of the stage: its poses and the animation asset that moves it between
/// them.
class ShotgunDevAnimations : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> shotgunTransform;
    std::shared_ptr<ShotgunDevAnimation> animation;
    Engine::Handle<Engine::ParticleSystem> particles;
    ShotgunDevAnimationResources resources;
    Engine::Vec2 finalPosition{};
    Engine::Vec2 initialPosition{};
    float shotgunFinalAngle = 0;

    static void Describe(Engine::TypeBuilder<ShotgunDevAnimations>& t);

    void Enter(float duration);
    void Exit(float duration);

    // Authoring: record the current local position as a pose, or go to a recorded one.
    void SetInitialPosition();
    void SetFinalPosition();
    void GoToInitialPosition();
    void GoToFinalPosition();

protected:
    void Awake() override;
    void Start() override;

private:
    void TakePoses();
    bool posesTaken_ = false;
};

}  // namespace Brem
