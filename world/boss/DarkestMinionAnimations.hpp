/*
 * Declares the component that the boss's states and cinematics use to change how it looks. Some
 * calls switch a look at once, while others take the caller's Sequence by reference, so one
 * timeline can join looks with movement. The methods marked override are reached through
 * IDarkestMinionAnimations, which lets a cinematic run them without knowing this class.
 */
#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Promise.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "presentation/cinematics/SetPieceHooks.hpp"
#include "services/util/Chronometer.hpp"

namespace Engine {
// Names are enough here because the header only holds handles and pointers to these types; a
// source file that calls into them must include their own headers.
class Animator;
class AudioSource;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

class CinematicManager;

/// The boss's looks: it feeds the animator, tints the sprite while the boss cannot be hurt,
/// plays the transformation into the boss, shows its death and offers the corpse explosion and
/// dark-stone moves that the death cinematic runs.
class DarkestMinionAnimations : public Engine::Component, public IDarkestMinionAnimations {
public:
    // These strings must match the animator's parameter names letter for letter; the compiler
    // cannot catch a difference.
    static constexpr const char* PickingDarkstone = "pickingDarkstone";
    static constexpr const char* SpeedX = "speedX";
    static constexpr const char* SpeedY = "speedY";
    static constexpr const char* Charging = "charging";
    static constexpr const char* Stuck = "stuck";

    Engine::Color attackColor{1, 0, 0, 1};
    float scaleTarget = 1;
    float timeToScale = 1;
    Engine::Ease ease = Engine::Ease::OutQuad;
    Engine::ShakePreset shakePreset;
    // This and the other handles refer to objects owned elsewhere and may be empty, so call Get()
    // and test the result before use.
    Engine::Handle<Engine::AudioSource> scaleSound;
    Engine::Handle<Engine::SceneObject> darkstone;
    float darkStoneOffsetTarget = 1;
    float showingTime = 1;
    Engine::Handle<Engine::ParticleSystem> shiningParticles;
    Engine::Handle<Engine::AudioSource> showDarkstoneSound;
    float scalingTimeProportion = 1;
    Engine::Handle<Engine::SceneObject> middlePoint;
    Engine::Handle<CinematicManager> deathCinematic;
    Engine::SpriteRef deathSprite;
    Engine::Handle<Engine::ParticleSystem> bloodExplosionParticles;
    Engine::Handle<Engine::ParticleSystem> bloodParticles;
    Engine::Handle<Engine::AudioSource> damageSound;
    // Playback pitch, where 1 is the sound as recorded and 0.5 is lower and slower.
    float explosionPitch = 0.5f;
    /// Least and most seconds between two blood bursts.
    Engine::Vec2 timeBetweenExplosions{0.2f, 1};
    Engine::Handle<Engine::ParticleSystem> crashParticles;
    Engine::Handle<Engine::AudioSource> crashSound;
    Engine::Handle<Engine::ParticleSystem> footstepParticles;

    float darkStoneScaleDuration = 0;
    bool emitDeathParticles = false;
    Chronometer deathParticlesChronometer{false, false};
    float explosionPeriod = 0;
    Engine::Vec2 previousPosition{};
    Engine::Vec2 currentPosition{};

    static void Describe(Engine::TypeBuilder<DarkestMinionAnimations>& t);

    void SetAttackMode(bool value);
    void SetVisible(bool visible);
    void SetCharging(bool charge);
    void Unstuck();
    /// Resolved when the transformation's sequence completes; never rejected.
    Engine::Promise<void> TransformIntoDarkest();
    void SetDeath();
    // Returns the tween instead of filling a sequence, so the caller decides where it sits in its
    // own timeline.
    Engine::Tween ShakeCorpseAndExplode(float duration) override;
    void ShowDarkstoneAnimation(Engine::Sequence& sequence);
    void ShowDarkstone(Engine::Sequence& sequence, bool show) override;
    void PlaceDarkStoneOnMiddlePoint(Engine::Sequence& sequence, float timeToMove) override;
    void MakeBig(Engine::Sequence& sequence);
    void PlayFootstep();
    // The pointer gives access without handing over ownership.
    Engine::SpriteRenderer* BossSprite() override;
    Engine::Animator* BossAnimator() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Kept private so that other classes reach the renderer and animator through the accessors and
    // cannot swap them.
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer_;
    Engine::Handle<Engine::Animator> animator_;
};

}  // namespace Brem
