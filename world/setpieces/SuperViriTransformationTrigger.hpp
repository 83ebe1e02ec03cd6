#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Ease.hpp"
#include "run/triggers/TriggerRequirements.hpp"

namespace Engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

class CinematicManager;
class LetterboxController;
class TetraGemAnimation;
struct Damage;

/// The transformation altar: once, when the hero enters it and its requirement holds (he has
/// gathered the gems), a long scripted routine walks him to the altar's middle, raises the
/// altar, flies the gems up, lifts him into a halo, fuses the armour onto him, turns him into the
/// super form, drops him, wakes him and grants him the sword.
class SuperViriTransformationTrigger : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::AudioClipRef music;
    std::shared_ptr<ITriggerRequirement> triggerRequirement;
    /// The letterbox range used during the routine.
    Engine::Vec2 letterboxAmount{0, 0.1f};
    Engine::Handle<Engine::SceneObject> groundAltar, leftTrapTransform, rightTrapTransform, transformationPosition,
        viravEdavaWallEmblem;
    Engine::Handle<Engine::SceneObject> viravEdavaDummy, doorCloseTrigger;
    Engine::Handle<Engine::SpriteRenderer> swordSpriteRenderer, haloSpriteRenderer;
    std::vector<Engine::Handle<TetraGemAnimation>> tetragemDummies;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> ultimateGearParts;
    Engine::Handle<Engine::ParticleSystem> transformationParticles;
    Engine::Ease haloEase = Engine::Ease::OutQuad;
    Engine::ShakePreset altarUpShakePreset, gemsInPlaceShakePreset, transformationShakePreset;
    float altarAppearanceTime = 4;
    float delayBeforeActivatingGems = 1;
    float haloTime = 6;
    float gemsDelayBeforeGoingUp = 1;
    float gemsAheadTime = 3;
    float tetraGemsAnimationTime = 6;
    float elevationDelay = 2;
    float armorColoringTime = 1;
    float armorPartsTime = 1;
    float dropHeroTime = 3;
    float flashHoldTime = 1;
    float haloOffTime = 6;
    float heroRevealTime = 6;
    float wakeStepTime = 2;
    float pickupSwordTime = 0.5f;
    float grantSwordTime = 10;
    Engine::Handle<Engine::AudioSource> earthquakeSound, miniearthquakeSound, upAltarSound, showPartsSound,
        fusionPartsSound, itemPickedSound;
    bool used = false;
    /// Found when the altar wakes.
    Engine::Handle<LetterboxController> letterboxController;
    std::shared_ptr<Engine::CameraTarget> heroTarget;
    std::shared_ptr<Engine::CameraTarget> gemTarget;

    /// The world height the hero drops to after the transformation (the scene's floor there).
    static constexpr float DropHeight = -24;
    float dropHeight = DropHeight;

    static void Describe(Engine::TypeBuilder<SuperViriTransformationTrigger>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    /// The camera's vertical pull between the hero and the gems.
    void TweenToTarget(float normalizedValueToHero, float time);

    /// The step the routine is at (-1 before it starts; 17 once it has ended).
    int Step() const { return step_; }

protected:
    void Awake() override;

private:
    Engine::Routine RunMetamorphosis();

    int step_ = -1;
    float savedTerminalVelocity_ = 0;
    Engine::Vec2 savedLetterboxRange_{};
};

/// The first hit of the super sword plays the cinematic on this object, once.
class SuperViriAttackCinematicTrigger : public Engine::Component {
public:
    /// Found when it wakes.
    Engine::Handle<CinematicManager> cinematic;

    static void Describe(Engine::TypeBuilder<SuperViriAttackCinematicTrigger>&) {}

    void OnDamage(const Damage& damage);

protected:
    void Awake() override;
};

}  // namespace Brem
