#pragma once
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Brem {

/// While something is inside, the lava's glow rides with the camera at a fixed place of the
/// screen (fractions of the camera's pixel size); after the exit it stays where it is in the
/// world and its particles stop `timeAfterExitDeactivation` seconds later.
class LavaRisingEffect : public TriggerArea {
public:
    Engine::Handle<Engine::SceneObject> lava;
    Engine::Handle<Engine::ParticleSystem> particles;
    float onCameraProportionPositionX = 0;
    float onCameraProportionPositionY = 0;
    float timeAfterExitDeactivation = 0;

    static void Describe(Engine::TypeBuilder<LavaRisingEffect>& t);

    /// Makes `moved` a child of the game camera at the screen point of the fractions and plays
    /// `effect`; false without a camera.
    static bool AttachToCamera(Engine::Transform& moved, Engine::ParticleSystem* effect, float fractionX,
                               float fractionY);
    /// Leaves `moved` in the world and stops `effect` after `delay` seconds of game time.
    static void DetachFromCamera(Engine::Transform& moved, Engine::Handle<Engine::ParticleSystem> effect,
                                 float delay, Engine::Object* owner);

protected:
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
    void OnTriggerExitAction(Engine::Collider2D& collider) override;
};

}  // namespace Brem
