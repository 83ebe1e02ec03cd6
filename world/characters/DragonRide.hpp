#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class Animator;
class BoxCollider2D;
class Transform;
class TweenPath;
}  // namespace Engine

namespace Stridekit {
class EngineSpriteDirectionFacer;
}

namespace Brem {

class NarrationOptionLauncher;
class NPC;

/// The dragon's ride: once per scene, a hero jumping into its trigger is carried along the
/// dragon's flight path and set down at a landing point, where a narration with options opens.
class DragonRide : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Handle<Engine::TweenPath> tweenPath;
    Engine::Handle<Engine::BoxCollider2D> rideTrigger;
    Engine::Handle<Engine::BoxCollider2D> killCollider;
    /// Looked up when it wakes.
    Engine::Handle<Engine::Animator> animator;
    /// Where the hero sits, in the dragon's space.
    Engine::Vec3 rideOffset{0.5f, 0, 0};
    float jumpHeight = 1.5f;
    float jumpTime = 2;
    /// Where the hero is set down (its object's position).
    Engine::Handle<Engine::SceneObject> heroLandPoint;
    Engine::Handle<NarrationOptionLauncher> onViriUnridesDragon;
    /// The dragon's character (looked up when it wakes).
    Engine::Handle<NPC> npc;
    Engine::Vec3 previousPosition{};
    bool used = false;

    static void Describe(Engine::TypeBuilder<DragonRide>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    /// The dragon faces the way it moved since the last call.
    void FixLookPosition();
    void FaceToRight();

    const Engine::Sequence& Ride() const { return ride_; }

protected:
    void Awake() override;

private:
    Engine::Sequence ride_;
    float savedTerminalVelocity_ = 0;
    Engine::Handle<Stridekit::EngineSpriteDirectionFacer> facer_;
};

}  // namespace Brem
