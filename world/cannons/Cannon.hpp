#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/animation/AnimationCurve.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "run/hero/CannonballLaunchable.hpp"
#include "run/hero/Launchable.hpp"
#include "run/triggers/TriggerRequirements.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class AudioSource;
class Collider2D;
class ParticleSystem;
class TweenPath;
}  // namespace Engine

namespace Brem {

/// A cannon of the level: a launchable walking into its trigger is loaded, the cannon squashes
/// and fires it along `path`, or misfires while its failure requirements hold. A carried item
/// listed in `itemsToLaunch` is fired in the hero's place.
class Cannon : public Engine::Component, public Engine::ITriggerListener {
public:
    static constexpr int ShotParticles = 30;

    Engine::Handle<Engine::ParticleSystem> ps;
    /// Follows the flight.
    Engine::Handle<Engine::SceneObject> trail;
    /// The flight's waypoints, duration and ease curve.
    Engine::Handle<Engine::TweenPath> path;
    bool fired = false;
    std::vector<Engine::Vec3> pathPoints;
    Engine::AnimationCurve pathEaseCurve;
    Engine::Vec3 initialTrailPosition;
    bool heroLaunched = false;
    Engine::Handle<Engine::AudioSource> shootSoundSource;
    float delayBeforeFiuuuSound = 0.3f;
    Engine::Handle<Engine::AudioSource> fiuuuSoundSource;
    std::vector<ItemTypes> itemsToLaunch;
    RequirementList requirementsToFail;

    static void Describe(Engine::TypeBuilder<Cannon>& t);

    void Fire(Launchable& projectile);
    void AimAndShoot(Launchable& projectile);
    /// The failure requirements all hold (false without any).
    bool RequirementsAreMet() const;
    void PlayShootSound();
    void PlayFiuuuuSound();
    void EmitParticles();
    /// After a misfire: the projectile out of the cannon and the hero's controls back.
    static void GiveBackAfterMisfire(Launchable& projectile);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    const Engine::Sequence& GetSequence() const { return sequence_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Sequence sequence_;
};

}  // namespace Brem
