#pragma once
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Engine {
class ParticleSystem;
}

namespace Brem {

/// The running lava's particles ride with the camera while something is inside, like the rising
/// lava's glow (the particles' own object is the one moved).
class LavaRunningEffect : public TriggerArea {
public:
    Engine::Handle<Engine::ParticleSystem> particles;
    float onCameraProportionPositionX = 0;
    float onCameraProportionPositionY = 0;
    float timeAfterExitDeactivation = 0;

    static void Describe(Engine::TypeBuilder<LavaRunningEffect>& t);

protected:
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
    void OnTriggerExitAction(Engine::Collider2D& collider) override;
};

}  // namespace Brem
