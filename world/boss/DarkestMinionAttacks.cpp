/*
 * Builds the boss's jump, earthquake and dash attacks as tween sequences, which is why these
 * states have nothing to do in OnUpdate. Each start reads its target positions once, then queues
 * moves with callbacks between them that switch the hurt box and the hazards, and the last step
 * sends the boss back to Relax. The earthquake is split in two: its first sequence ends by
 * starting a second one, which aims at the hero as late as possible. Leaving a state kills its
 * sequences, so steps still queued do not act on a boss that has moved on.
 */
#include "world/boss/DarkestMinionAttacks.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/boss/DarkestMinion.hpp"

namespace Brem {

namespace {

// Goes out as an event, so the attacks need no reference to a camera.
void Shake(const Engine::ShakePreset& preset) { Services::Events::Trigger<Services::E_CameraShake>({preset}); }

// Either effect may be left unset; an empty handle is skipped and the other still plays.
void PlayLanding(const Engine::Handle<Engine::ParticleSystem>& particles,
                 const Engine::Handle<Engine::AudioSource>& sound) {
    if (Engine::ParticleSystem* p = particles.Get()) p->Play();
    if (Engine::AudioSource* s = sound.Get()) s->Play();
}

}  // namespace

// --- jump ---

void Jump_Attack_DarkestMinionState::Describe(Engine::TypeBuilder<Jump_Attack_DarkestMinionState>& t) {
    // Lists the tuning values and scene references only. The running sequence is left out because
    // each start builds a new one.
    t.Field("height", &Jump_Attack_DarkestMinionState::height)
        .Field("jumpTime", &Jump_Attack_DarkestMinionState::jumpTime)
        .Field("delayBetweenJumps", &Jump_Attack_DarkestMinionState::delayBetweenJumps)
        .Field("maxHeightPoint", &Jump_Attack_DarkestMinionState::maxHeightPoint)
        .Field("paths", &Jump_Attack_DarkestMinionState::paths)
        .Field("shakePreset", &Jump_Attack_DarkestMinionState::shakePreset)
        .Field("landingParticles", &Jump_Attack_DarkestMinionState::landingParticles)
        .Field("landingSound", &Jump_Attack_DarkestMinionState::landingSound);
}

void Jump_Attack_DarkestMinionState::OnStart() {
    DarkestMinion* boss = darkestMinionInstance;
    const float t = jumpTime;
    // Splits the jump into rise and fall. With jumpTime 1 and maxHeightPoint 0.8 the boss rises
    // for 0.8 seconds and falls for 0.2. Keep the share between 0 and 1, or one of the two
    // durations turns negative.
    const float up = jumpTime * maxHeightPoint;
    const Engine::Vec3 standingAt = boss->GetNearestWayPoint();
    const JumpPath* chosen = nullptr;
    // Takes the first path that does not end where the boss already stands, so the order of the
    // list matters when several would do. The positions are compared exactly, so the last point
    // must sit precisely on a waypoint.
    for (const JumpPath& p : paths) {
        const Engine::SceneObject* last = p.path.empty() ? nullptr : p.path.back().Get();
        if (!last || last->GetTransform().Position() != standingAt) {
            chosen = &p;
            break;
        }
    }
    if (!chosen || chosen->path.empty()) {
        // Without a path there is nothing to animate and no completion to wait for, so the state
        // has to leave for Relax by itself.
        Engine::Console::Warning("Warning path not found jump move");
        GoToRelax();
        return;
    }
    sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(boss);
    for (const auto& point : chosen->path) {
        const Engine::SceneObject* o = point.Get();
        if (!o) continue;
        const Engine::Vec3 p = o->GetTransform().Position();
        // Repeated for every point, because the boss can be hit in the pause after the previous
        // landing.
        sequence.AppendCallback([boss] { boss->ActivateHurtBox(false); });
        // X runs evenly over the whole jump while two Y tweens share the same span, which together
        // draw the arc. For a point at height 2 with height 4, Y climbs to 6 and then drops to 2.
        sequence.Append(Engine::Tweens::MoveX(*transform, p.x, t).SetEase(Engine::Ease::Linear));
        sequence.Join(Engine::Tweens::MoveY(*transform, p.y + height, up).SetEase(Engine::Ease::OutQuad));
        // The delay equals the rise time, so the two Y tweens never drive the height at once, and
        // the fall ends together with the X move: 0.8 + 0.2 = 1 second with the defaults.
        sequence.Join(Engine::Tweens::MoveY(*transform, p.y, t - up)
                          .SetEase(Engine::Ease::InQuad)
                          .SetDelay(up)
                          .OnStart([boss] { boss->ActivateHazard(DarkestMinion::Hazards::Jump, true); })
                          .OnComplete([this, boss] {
                              boss->ActivateHazard(DarkestMinion::Hazards::Jump, false);
                              PlayLanding(landingParticles, landingSound);
                          }));
        sequence.AppendCallback([this] { Shake(shakePreset); });
        // Added after the last landing too, so the boss also pauses there before it goes to Relax.
        sequence.AppendInterval(delayBetweenJumps);
    }
    sequence.OnComplete([this] { GoToRelax(); });
}

// --- earthquake ---

void Earthquake_Attack_DarkestMinionState::Describe(Engine::TypeBuilder<Earthquake_Attack_DarkestMinionState>& t) {
    t.Field("topMidlePoint", &Earthquake_Attack_DarkestMinionState::topMidlePoint)
        .Field("midlePoint", &Earthquake_Attack_DarkestMinionState::midlePoint)
        .Field("jumpingTime", &Earthquake_Attack_DarkestMinionState::jumpingTime)
        .Field("stayInAir", &Earthquake_Attack_DarkestMinionState::stayInAir)
        .Field("fallTime", &Earthquake_Attack_DarkestMinionState::fallTime)
        .Field("stayInFloor", &Earthquake_Attack_DarkestMinionState::stayInFloor)
        .Field("dashTime", &Earthquake_Attack_DarkestMinionState::dashTime)
        .Field("timeStuck", &Earthquake_Attack_DarkestMinionState::timeStuck)
        .Field("activateDashHazardAt", &Earthquake_Attack_DarkestMinionState::activateDashHazardAt)
        .Field("timeParalized", &Earthquake_Attack_DarkestMinionState::timeParalized)
        .Field("jumpShake", &Earthquake_Attack_DarkestMinionState::jumpShake)
        .Field("dashShake", &Earthquake_Attack_DarkestMinionState::dashShake)
        .Field("landingParticles", &Earthquake_Attack_DarkestMinionState::landingParticles)
        .Field("landingSound", &Earthquake_Attack_DarkestMinionState::landingSound);
}

void Earthquake_Attack_DarkestMinionState::OnStart() {
    DarkestMinion* boss = darkestMinionInstance;
    const Engine::SceneObject* top = topMidlePoint.Get();
    const Engine::SceneObject* middle = midlePoint.Get();
    const Engine::Vec3 here = transform->Position();
    // A missing point falls back to the boss's present position, so that move goes nowhere but
    // still takes its time and the rest of the attack keeps its rhythm.
    const Engine::Vec3 topAt = top ? top->GetTransform().Position() : here;
    const Engine::Vec3 middleAt = middle ? middle->GetTransform().Position() : here;
    sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(boss);
    sequence.AppendCallback([boss] { boss->ActivateHurtBox(false); });
    sequence.Append(Engine::Tweens::Move(*transform, topAt, jumpingTime));
    sequence.AppendInterval(stayInAir);
    // Comes after the wait in the air, so the hazard is on only for the fall. With the defaults
    // that is from 1.3 to 1.4 seconds.
    sequence.AppendCallback([boss] { boss->ActivateHazard(DarkestMinion::Hazards::Jump, true); });
    sequence.Append(Engine::Tweens::Move(*transform, middleAt, fallTime).SetEase(Engine::Ease::Linear));
    sequence.AppendCallback([this, boss] {
        PlayLanding(landingParticles, landingSound);
        boss->ActivateHazard(DarkestMinion::Hazards::Jump, false);
        Shake(jumpShake);
        // No distance or ground check is made here; the call goes to whichever hero exists.
        if (Hero* hero = Hero::Instance()) hero->Paralize(timeParalized);
    });
    sequence.AppendInterval(stayInFloor);
    // The dash is built here and not in OnStart so that the hero's side is read after the landing
    // pause, 2.2 seconds in with the defaults.
    sequence.AppendCallback([this] { DashAttack(); });
    // Runs on completion and when the state is left half way.
    sequence.OnKill([boss] { boss->ActivateHazard(DarkestMinion::Hazards::Jump, false); });
}

void Earthquake_Attack_DarkestMinionState::DashAttack() {
    DarkestMinion* boss = darkestMinionInstance;
    boss->LookAtHero();
    dashSequence = Engine::Tweens::NewSequence();
    dashSequence.SetTarget(boss);
    dashSequence.AppendCallback([boss] {
        boss->ActivateHurtBox(false);
        boss->SetChargeState(DarkestMinion::ChargeStates::Dash);
    });
    // InBack draws the boss back a little before it lunges, which gives the player a warning. The
    // end point is fixed when the tween is built, so the dash does not follow a hero who moves
    // afterwards.
    dashSequence.Append(
        Engine::Tweens::Move(*transform, boss->GetPointInHeroDirection(), dashTime).SetEase(Engine::Ease::InBack));
    dashSequence.AppendCallback([this, boss] {
        Shake(dashShake);
        boss->ActivateHazard(DarkestMinion::Hazards::Dash, false);
        boss->SetChargeState(DarkestMinion::ChargeStates::Stuck);
    });
    dashSequence.AppendInterval(timeStuck);
    dashSequence.AppendCallback([this, boss] {
        boss->SetChargeState(DarkestMinion::ChargeStates::Unstuck);
        GoToRelax();
    });
    // The time counts from the start of the sequence, where the move also begins, so 1 second
    // times 0.8 turns the hazard on at 0.8. Keep activateDashHazardAt below 1: a later time would
    // fall after the arrival step that turns the hazard off, and it would stay on.
    dashSequence.InsertCallback(CalculateDashHazardActivationTime(),
                                [boss] { boss->ActivateHazard(DarkestMinion::Hazards::Dash, true); });
}

void Earthquake_Attack_DarkestMinionState::OnStop() {
    // Both must go, since the state can be left during the leap or during the dash.
    sequence.Kill();
    dashSequence.Kill();
}

// --- dash ---

void Dash_Attack_DarkestMinionState::Describe(Engine::TypeBuilder<Dash_Attack_DarkestMinionState>& t) {
    t.Field("timeToReachPoint", &Dash_Attack_DarkestMinionState::timeToReachPoint)
        .Field("activateHazardAt", &Dash_Attack_DarkestMinionState::activateHazardAt)
        .Field("shakePreset", &Dash_Attack_DarkestMinionState::shakePreset)
        .Field("timeStuck", &Dash_Attack_DarkestMinionState::timeStuck);
}

void Dash_Attack_DarkestMinionState::OnStart() {
    DarkestMinion* boss = darkestMinionInstance;
    // Chosen before the sequence starts moving the boss, as the furthest waypoint depends on where
    // it stands.
    const Engine::Vec3 target = boss->GetFurthestWayPoint();
    sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(boss);
    sequence.AppendCallback([boss] {
        boss->ActivateHurtBox(false);
        boss->SetChargeState(DarkestMinion::ChargeStates::Dash);
    });
    sequence.Append(Engine::Tweens::Move(*transform, target, timeToReachPoint).SetEase(Engine::Ease::InBack));
    sequence.AppendCallback([this, boss] {
        boss->SetChargeState(DarkestMinion::ChargeStates::Stuck);
        Shake(shakePreset);
        boss->ActivateHazard(DarkestMinion::Hazards::Dash, false);
    });
    sequence.AppendInterval(timeStuck);
    sequence.AppendCallback([this, boss] {
        boss->SetChargeState(DarkestMinion::ChargeStates::Unstuck);
        GoToRelax();
    });
    // With the defaults this is 2 × 0.3 = 0.6 seconds into the charge. As in the earthquake's
    // dash, the share must stay below 1 so that the arrival step turns the hazard off last.
    sequence.InsertCallback(timeToReachPoint * activateHazardAt,
                            [boss] { boss->ActivateHazard(DarkestMinion::Hazards::Dash, true); });
}

}  // namespace Brem
