#pragma once
// Steps that drive the story's set pieces: the gems rising into the wall emblem, the darkstone
// fusing with them and the hero turning into the dark lord, the homing bomb, the boss's birth and
// death, the gem dummy dropping back to the hero, the time tornado, a treasure pick-up and the
// developers' stage. They time themselves with tween sequences on scaled game time (or routines
// on the manager) and ignore a skip: a skipped cinematic still runs each of them, and the set
// piece plays on to its end after the cinematic. The level objects they drive are reached through
// SetPieceHooks.hpp.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/tween/Tween.hpp"
#include "presentation/cinematics/CinematicStepBase.hpp"

namespace Engine {
class AudioSource;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class Transform;
class TweenPath;
}  // namespace Engine

namespace Brem {

class ChatData;

/// A black-turning sprite's drawing order and colour before the flash.
struct SpriteParameters {
    int sortingOrder = 0;
    Engine::Color color;
};

/// The darkstone shakes while the gem dummies are pulled to the centre, a flash turns the scene's
/// sprites black, the gems carry the darkstone back to the hero, and the hero becomes the dark
/// lord as the flash fades and the dark background comes.
class MixDarkstoneWithTetragemCinematicStep : public CinematicStepBase {
public:
    float darkstoneShakeTime = 6;
    float pullToCenterTarget = 500;
    Engine::Handle<Engine::SceneObject> tetragemDummyPivot;
    Engine::Handle<Engine::SceneObject> darkstone;
    /// Components implementing ITetraGemAnimation.
    std::vector<Engine::Handle<Engine::Component>> tetraGemDumies;
    Engine::Handle<Engine::SpriteRenderer> flash;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> turnToBlackSprites;
    float InFlashDuration = 0;
    float flashInterval = 0;
    float returnGemsToViri = 5;
    float lastInterval = 1;
    Engine::Handle<Engine::AudioSource> itemSound;
    bool done = false;
    std::vector<SpriteParameters> previousSpriteParameters;

    bool IsDone() override { return done; }
    void AwakeStep(CinematicManager& manager) override;
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<MixDarkstoneWithTetragemCinematicStep>& t);

private:
    Engine::Sequence sequence_;
};

/// The hero holds up the gems; the gem dummy rises to the wall emblem and the gems go to their
/// collect positions; the camera shakes when the gems are in place.
class PutTetraGemInEmblemCinematicStep : public CinematicStepBase {
public:
    float tetraGemsAnimationTime = 0;
    /// The pick-up animation's time when above 0, else `tetraGemsAnimationTime`.
    float overridePickupTime = -1;
    float gemsDelayBeforeGoingUp = 0;
    float gemsRiseTime = 0;
    Engine::Handle<Engine::SceneObject> viravEdavaDummy;
    Engine::Handle<Engine::SceneObject> viravEdavaWallEmblem;
    /// Components implementing ITetraGemAnimation.
    std::vector<Engine::Handle<Engine::Component>> tetragemDummies;
    /// Shaken only when the preset has a name.
    Engine::ShakePreset gemsInPlaceShakePreset;
    bool done = false;

    bool IsDone() override { return done; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<PutTetraGemInEmblemCinematicStep>& t);
    /// The pick-up animation's time.
    float PickupTime() const { return overridePickupTime > 0 ? overridePickupTime : tetraGemsAnimationTime; }
};

/// The gem dummy drops back to the hero's height and goes.
class ViravEdavaDummyGoBackToHeroCinematicStep : public CinematicStepBase {
public:
    Engine::Handle<Engine::SceneObject> viravEdavaDummy;
    float animationTime = 0.5f;
    bool done = false;

    /// The go-back movement: `t` moves vertically to the hero's height of now over `time`, ease
    /// InBack (inactive without a hero).
    static Engine::Tween GoBack(Engine::Transform& t, float time);

    bool IsDone() override { return done; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<ViravEdavaDummyGoBackToHeroCinematicStep>& t);
};

/// The bomb (the manager's own object) spins up, flies the fixed course and blows up, breaking
/// every collider within reach.
class HommingBombCinematicStep : public CinematicStepBase {
public:
    /// What the explosion reaches.
    static constexpr float ExplosionRadius = 4;
    /// The course of every bomb, in the level's world coordinates.
    static const std::vector<Engine::Vec3>& Course();

    float rotationVelocity = 0;
    float verticalMoveTo = 4;
    float timeToMove = 3;
    Engine::Handle<Engine::SceneObject> trail;
    Engine::Handle<Engine::TweenPath> path;
    Engine::Handle<Engine::AudioSource> shootAudio;
    Engine::Handle<Engine::AudioSource> explosionAudio;
    Engine::Handle<Engine::ParticleSystem> explosion;
    Engine::Handle<Engine::SceneObject> exclamationMark;
    Engine::Handle<Engine::SceneObject> guard;
    Engine::ShakePreset explosionShake;
    /// Share of the whole flight after which the exclamation mark shows.
    float exclamationMarkAppearsAt = 0;
    bool done = false;

    bool IsDone() override { return done; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<HommingBombCinematicStep>& t);

private:
    void Explode(CinematicManager& manager);
    Engine::Sequence sequence_;
};

/// The boss's corpse shakes and explodes and the darkstone comes to the arena's middle.
class DarkestMinionExplosionCinematicStep : public CinematicStepBase {
public:
    Engine::ShakePreset shake;
    /// A component implementing IDarkestMinionAnimations.
    Engine::Handle<Engine::Component> animations;
    float delayBeforePutInCenter = 0;
    float putInCenterTime = 0;
    bool done = false;

    bool IsDone() override { return done; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<DarkestMinionExplosionCinematicStep>& t);
};

/// The boss is born, then attacks.
class TransformIntoDarkestMinionCinematicStep : public CinematicStepBase {
public:
    bool done = false;

    bool IsDone() override { return done; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<TransformIntoDarkestMinionCinematicStep>& t);
};

/// The hero vanishes into the time tornado and reappears where it passes him; the respawn's
/// pedestal goes out.
class TornadoOfTimeCinematicStep : public CinematicStepBase {
public:
    bool completed = false;

    bool IsDone() override { return completed; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<TornadoOfTimeCinematicStep>& t);
};

/// The hero picks up the treasure on the cinematic's own object.
class PickTreasureCinematicStep : public CinematicStepBase {
public:
    bool pickEnded = false;

    bool IsDone() override { return pickEnded; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<PickTreasureCinematicStep>& t);
};

/// Shows or hides the developers' stage and waits for its animation.
class ShotgunDevsStageCinematicStep : public CinematicStepBase {
public:
    bool Show = true;
    /// A component implementing IShotgunDevsCinematicStageController.
    Engine::Handle<Engine::Component> controller;

    bool IsDone() override;
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<ShotgunDevsStageCinematicStep>& t);
};

/// Called by the animation events of the cinematic in which the hero's rivals are killed: the
/// princess's entrance line and the attack's sound, each once.
class KillOtherViriCinematicAnimationEvents : public Engine::Component {
public:
    /// The entrance line's term.
    std::string enterDialog;
    float showingDialogTime = 6;
    Engine::Handle<Engine::SceneObject> princess;
    Engine::Handle<Engine::AudioSource> chat;
    Engine::Handle<Engine::AudioSource> attack;
    bool princessEnterTriggered = false;
    bool attackStarted = false;

    void TriggerPrincessEnterDialog();
    void AttackStarted();
    static void Describe(Engine::TypeBuilder<KillOtherViriCinematicAnimationEvents>& t);

private:
    std::shared_ptr<ChatData> balloon_;
};

}  // namespace Brem
