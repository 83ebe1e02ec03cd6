/*
 * Gives the boss its look and sound: tint, animator parameters, particles, and the tweened
 * transformation and death. Update feeds the animator from the distance moved since the last frame
 * and, while emitDeathParticles is set, releases blood bursts at random intervals. The
 * transformation is one sequence that the helpers extend in turn, so their call order is the order
 * on screen. SetDeath freezes the look and starts the cinematic, while ShakeCorpseAndExplode and
 * PlaceDarkStoneOnMiddlePoint supply tweens for a caller to run.
 */
#include "world/boss/DarkestMinionAnimations.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/WorldRandom.hpp"

namespace Brem {

namespace {

// Effects that are not assigned are skipped, here and in the overload for sounds.
void Play(const Engine::Handle<Engine::ParticleSystem>& p) {
    if (Engine::ParticleSystem* s = p.Get()) s->Play();
}
void Play(const Engine::Handle<Engine::AudioSource>& a) {
    if (Engine::AudioSource* s = a.Get()) s->Play();
}

}  // namespace

void DarkestMinionAnimations::Describe(Engine::TypeBuilder<DarkestMinionAnimations>& t) {
    t.Field("attackColor", &DarkestMinionAnimations::attackColor)
        .Field("scaleTarget", &DarkestMinionAnimations::scaleTarget)
        .Field("timeToScale", &DarkestMinionAnimations::timeToScale)
        .Field("ease", &DarkestMinionAnimations::ease)
        .Field("shakePreset", &DarkestMinionAnimations::shakePreset)
        .Field("scaleSound", &DarkestMinionAnimations::scaleSound)
        .Field("darkstone", &DarkestMinionAnimations::darkstone)
        .Field("darkStoneOffsetTarget", &DarkestMinionAnimations::darkStoneOffsetTarget)
        .Field("showingTime", &DarkestMinionAnimations::showingTime)
        .Field("shiningParticles", &DarkestMinionAnimations::shiningParticles)
        .Field("showDarkstoneSound", &DarkestMinionAnimations::showDarkstoneSound)
        .Field("scalingTimeProportion", &DarkestMinionAnimations::scalingTimeProportion)
        .Field("middlePoint", &DarkestMinionAnimations::middlePoint)
        .Field("deathCinematic", &DarkestMinionAnimations::deathCinematic)
        .Field("deathSprite", &DarkestMinionAnimations::deathSprite)
        .Field("bloodExplosionParticles", &DarkestMinionAnimations::bloodExplosionParticles)
        .Field("bloodParticles", &DarkestMinionAnimations::bloodParticles)
        .Field("damageSound", &DarkestMinionAnimations::damageSound)
        .Field("explosionPitch", &DarkestMinionAnimations::explosionPitch)
        .Field("timeBetweenExplosions", &DarkestMinionAnimations::timeBetweenExplosions)
        .Field("crashParticles", &DarkestMinionAnimations::crashParticles)
        .Field("crashSound", &DarkestMinionAnimations::crashSound)
        .Field("footstepParticles", &DarkestMinionAnimations::footstepParticles);
}

Engine::SpriteRenderer* DarkestMinionAnimations::BossSprite() { return spriteRenderer_.Get(); }

Engine::Animator* DarkestMinionAnimations::BossAnimator() const { return animator_.Get(); }

void DarkestMinionAnimations::Awake() {
    spriteRenderer_ = GetComponent<Engine::SpriteRenderer>();
    animator_ = GetComponent<Engine::Animator>();
    deathParticlesChronometer.Start();
    // Both positions start equal, so the first Update does not report a jump from the origin as
    // speed.
    currentPosition = previousPosition = GetTransform().Position2D();
}

// The stone's scaling takes a share of its moving time: a showingTime of 2 and a proportion of
// 0.25 give 0.5 seconds. It must be set before TransformIntoDarkest builds its tweens.
void DarkestMinionAnimations::Start() { darkStoneScaleDuration = showingTime * scalingTimeProportion; }

void DarkestMinionAnimations::Update() {
    while (emitDeathParticles && deathParticlesChronometer.Passed(explosionPeriod)) {
        if (Engine::ParticleSystem* blood = bloodParticles.Get()) {
            // Each burst appears at a random offset around the boss, and the particle object keeps
            // its own z so that its depth does not change.
            const Engine::Vec2 at = GetTransform().Position2D() + WorldRandom::InsideUnitCircle();
            blood->GetTransform().SetPosition({at.x, at.y, blood->GetTransform().Position().z});
            blood->Play();
        }
        Play(damageSound);
        // The restart makes the next test measure from this burst, against the newly drawn period.
        deathParticlesChronometer.Start();
        explosionPeriod = WorldRandom::Range(timeBetweenExplosions.x, timeBetweenExplosions.y);
    }
    currentPosition = GetTransform().Position2D();
    if (Engine::Animator* a = animator_.Get(); a && a->Enabled()) {
        // Both values are distances per frame, not per second. SpeedY keeps its sign to tell
        // rising from falling, while SpeedX drops it. A move from (2, 1) to (1.5, 1.2) gives
        // SpeedX 0.5 and SpeedY 0.2.
        a->SetFloat(SpeedY, currentPosition.y - previousPosition.y);
        a->SetFloat(SpeedX, std::abs(currentPosition.x - previousPosition.x));
    }
    // Must follow the animator update; otherwise both differences would be 0.
    previousPosition = currentPosition;
}

void DarkestMinionAnimations::SetAttackMode(bool value) {
    // White leaves the sprite in its own colours.
    if (Engine::SpriteRenderer* s = spriteRenderer_.Get()) s->color = value ? attackColor : Engine::Color::White();
}

void DarkestMinionAnimations::SetVisible(bool visible) {
    if (Engine::SpriteRenderer* s = spriteRenderer_.Get()) s->SetEnabled(visible);
}

// Stuck is raised on either call and stays up until Unstuck. The crash particles and sound belong
// to the end of a charge only.
void DarkestMinionAnimations::SetCharging(bool charge) {
    if (Engine::Animator* a = animator_.Get()) {
        a->SetBool(Charging, charge);
        a->SetBool(Stuck, true);
    }
    if (!charge) {
        Play(crashParticles);
        Play(crashSound);
    }
}

void DarkestMinionAnimations::Unstuck() {
    if (Engine::Animator* a = animator_.Get()) a->SetBool(Stuck, false);
}

// Appends the stone's rise, a pause of 2 seconds, its return and then the growth. With a
// showingTime of 1.5 and a timeToScale of 2, this lasts 1.5 + 2 + 1.5 + 2 = 7 seconds. The promise
// resolves only when the whole sequence completes.
Engine::Promise<void> DarkestMinionAnimations::TransformIntoDarkest() {
    Engine::Promise<void> done;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(this);
    ShowDarkstoneAnimation(sequence);
    MakeBig(sequence);
    sequence.OnComplete([done]() mutable { done.Resolve(); });
    return done;
}

void DarkestMinionAnimations::ShowDarkstoneAnimation(Engine::Sequence& sequence) {
    // Set at once, while the sequence is being built. MakeBig clears it in a callback after the
    // growth, so the pose lasts through the whole transformation.
    if (Engine::Animator* a = animator_.Get()) a->SetBool(PickingDarkstone, true);
    ShowDarkstone(sequence, true);
    sequence.AppendInterval(2);
    ShowDarkstone(sequence, false);
}

void DarkestMinionAnimations::ShowDarkstone(Engine::Sequence& sequence, bool show) {
    Engine::SceneObject* stone = darkstone.Get();
    // Without a stone nothing is added, and the sequence keeps only the pause and the growth.
    if (!stone) return;
    Engine::Transform& t = stone->GetTransform();
    if (show) {
        sequence.AppendCallback([this] { Play(showDarkstoneSound); });
        // Moves by an offset from the current height, so the opposite offset on hiding brings the
        // stone back to where it began.
        sequence.Append(Engine::Tweens::LocalMoveY(t, darkStoneOffsetTarget, showingTime).SetRelative());
        sequence.Join(Engine::Tweens::Scale(t, 1.0f, darkStoneScaleDuration));
        sequence.AppendCallback([this] { Play(shiningParticles); });
        return;
    }
    sequence.Append(
        Engine::Tweens::LocalMoveY(t, -darkStoneOffsetTarget, showingTime).SetRelative().SetEase(Engine::Ease::InBack));
    // Delayed so that shrinking ends together with the move: with a showingTime of 2 and a scale
    // duration of 0.5, it starts at 1.5 and ends at 2.
    sequence.Join(
        Engine::Tweens::Scale(t, 0.0f, darkStoneScaleDuration).SetDelay(showingTime - darkStoneScaleDuration));
}

void DarkestMinionAnimations::MakeBig(Engine::Sequence& sequence) {
    Engine::Transform& t = GetTransform();
    // Read while the sequence is built, not when the growth starts, so the boss should keep its
    // local height during the stone's part.
    const float y0 = t.LocalPosition().y;
    // Placed just before the scale tween, so the sound and the camera shake start with the growth.
    sequence.AppendCallback([this] {
        Play(scaleSound);
        Services::Events::Trigger<Services::E_CameraShake>({shakePreset});
    });
    sequence.Append(Engine::Tweens::Scale(t, scaleTarget, timeToScale).SetEase(ease));
    // Raises the boss as it grows, to a fixed local height. With y0 = 2 and scaleTarget = 3, the
    // end is 2 + 2 * 3 * 0.5 = 5; a y0 of 0 stays at 0.
    sequence.Join(Engine::Tweens::LocalMoveY(t, y0 + y0 * scaleTarget * 0.5f, timeToScale).SetEase(ease));
    sequence.AppendCallback([this] {
        if (Engine::Animator* a = animator_.Get()) a->SetBool(PickingDarkstone, false);
    });
}

void DarkestMinionAnimations::SetDeath() {
    // The animator goes off first, since a running one could replace the death sprite set below.
    // Update also stops writing its parameters once it is disabled.
    if (Engine::Animator* a = animator_.Get()) a->SetEnabled(false);
    SetAttackMode(false);
    if (Engine::SpriteRenderer* s = spriteRenderer_.Get()) s->sprite = deathSprite;
    if (CinematicManager* cinematic = deathCinematic.Get()) cinematic->Play();
}

// The bursts in Update begin with this call, not when the returned tween starts playing, so call
// it when the shaking is due. On completion they stop, and one last explosion plays with the
// damage sound at its own pitch.
Engine::Tween DarkestMinionAnimations::ShakeCorpseAndExplode(float duration) {
    emitDeathParticles = true;
    // The strength has no z part, so the corpse shakes within the plane and keeps its depth.
    return Engine::Tweens::ShakePosition(GetTransform(), duration, {0.1f, 0.1f, 0}, 100, 90, false, false)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([this] {
            emitDeathParticles = false;
            Play(bloodExplosionParticles);
            if (Engine::AudioSource* s = damageSound.Get()) {
                s->pitch = explosionPitch;
                s->Play();
            }
        });
}

void DarkestMinionAnimations::PlaceDarkStoneOnMiddlePoint(Engine::Sequence& sequence, float timeToMove) {
    Engine::SceneObject* stone = darkstone.Get();
    const Engine::SceneObject* middle = middlePoint.Get();
    if (!stone || !middle) return;
    // The target position is read now, so a middle point that moves later is not followed. If
    // either object is absent, the caller's sequence stays unchanged.
    sequence.Append(Engine::Tweens::Move(stone->GetTransform(), middle->GetTransform().Position(), timeToMove)
                        .SetEase(Engine::Ease::InBack));
}

void DarkestMinionAnimations::PlayFootstep() {
    if (Engine::ParticleSystem* p = footstepParticles.Get()) p->Emit(5);
}

}  // namespace Brem
