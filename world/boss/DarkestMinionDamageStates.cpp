/*
 * Runs the boss's reaction to a hit and to the final blow. On start the boss is hidden, a physics
 * dummy is thrown in its place and game time is frozen, and a sequence on real time later calls
 * OnTimeStopExit to release it. OnUpdate waits for timeDamaged, puts the boss back where the dummy
 * ended up and calls AfterDummyDestroyed. The death state keeps this flow and overrides just those
 * two hooks.
 */
#include "world/boss/DarkestMinionDamageStates.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/TimeDomain.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/tween/Tweens.hpp"
#include "world/boss/DarkestMinion.hpp"
#include "world/boss/DarkestMinionAnimations.hpp"

namespace Brem {

void Damage_DarkestMinionState::Describe(Engine::TypeBuilder<Damage_DarkestMinionState>& t) {
    t.Field("dummyBouncer", &Damage_DarkestMinionState::dummyBouncer)
        .Field("particles", &Damage_DarkestMinionState::particles)
        .Field("sound", &Damage_DarkestMinionState::sound)
        .Field("timeStopOnCollision", &Damage_DarkestMinionState::timeStopOnCollision)
        .Field("timeDamaged", &Damage_DarkestMinionState::timeDamaged)
        .Field("returnToNearestPointSpeed", &Damage_DarkestMinionState::returnToNearestPointSpeed)
        .Field("force", &Damage_DarkestMinionState::force)
        .Field("angleDirection", &Damage_DarkestMinionState::angleDirection);
}

// Lists only what the death adds; the fields it inherits are listed by the damage state.
void Die_DarkestMinionState::Describe(Engine::TypeBuilder<Die_DarkestMinionState>& t) {
    t.Field("restoreTimeTweenTime", &Die_DarkestMinionState::restoreTimeTweenTime)
        .Field("soundDelay", &Die_DarkestMinionState::soundDelay)
        .Field("initialPitch", &Die_DarkestMinionState::initialPitch);
}

void Damage_DarkestMinionState::Init() {
    chronometer = Chronometer(false, true);
    // Init runs after RegisterState has set darkestMinionInstance, so the pointer can be read
    // here.
    transform = &darkestMinionInstance->GetTransform();
}

Engine::Vec2 Damage_DarkestMinionState::PushDirection() const {
    // Degrees become radians for cos and sin. An angle of 60 gives about (0.5, 0.87), and a
    // positive distance to the hero mirrors it to (-0.5, 0.87). At a distance of exactly 0 the
    // throw goes towards +x.
    const float radians = angleDirection * 3.14159265f / 180.0f;
    Engine::Vec2 direction{std::cos(radians), std::sin(radians)};
    if (darkestMinionInstance->GetDistance(darkestMinionInstance->GetHeroX()) > 0) direction.x = -direction.x;
    return direction;
}

void Damage_DarkestMinionState::PlaceDummy() {
    DarkestMinion& boss = *darkestMinionInstance;
    // Hidden before the dummy is checked, so without a dummy the boss is simply out of sight until
    // DestroyDummy shows it again.
    boss.SetVisible(false);
    Engine::Rigidbody2D* body = dummyBouncer.Get();
    if (!body) return;
    body->Owner().SetActive(true);
    Engine::Vec3 at = transform->Position();
    if (DarkestMinionAnimations* looks = boss.GetAnimationBehaviour()) at = looks->GetTransform().Position();
    body->GetTransform().SetPosition(at);
    // The same dummy serves every hit, and the death places it twice, so old motion is cleared
    // before the new push.
    body->SetVelocity({});
    body->AddForce(PushDirection() * force);
}

void Damage_DarkestMinionState::DestroyDummy() {
    DarkestMinion& boss = *darkestMinionInstance;
    const Engine::Vec3 here = transform->Position();
    float x = here.x;
    if (Engine::Rigidbody2D* body = dummyBouncer.Get()) {
        x = body->GetTransform().Position().x;
        body->Owner().SetActive(false);
    }
    // Only X comes from the dummy. The height is reset to the default, so a dummy still in the air
    // does not leave the boss floating.
    transform->SetPosition({x, boss.GetDefaultHeight(), here.z});
    boss.SetVisible(true);
}

void Damage_DarkestMinionState::OnStart() {
    // The state object is reused for each hit, so the flag from the last one must be cleared.
    timePassed = false;
    darkestMinionInstance->DeactivateAllHazards();
    PlaceDummy();
    if (Engine::ParticleSystem* p = particles.Get()) p->Play();
    if (Engine::AudioSource* s = sound.Get()) s->Play();
    Engine::Time::SetTimeScale(0);
    // Real time: the game's own clock stands still meanwhile.
    timeStop_ = Engine::Tweens::NewSequence();
    timeStop_.SetTimeDomain(Engine::TimeDomain::Unscaled);
    timeStop_.AppendInterval(timeStopOnCollision);
    timeStop_.AppendCallback([this] { OnTimeStopExit(); });
    chronometer.Start();
}

void Damage_DarkestMinionState::OnTimeStopExit() { Engine::Time::SetTimeScale(1); }

void Damage_DarkestMinionState::OnUpdate() {
    // The flag makes the return happen once, although the state stays active while the boss walks
    // back.
    if (timePassed || !chronometer.Passed(timeDamaged)) return;
    // Must come first: it moves the boss to the dummy's place, from which the nearest waypoint is
    // then found.
    DestroyDummy();
    AfterDummyDestroyed();
    timePassed = true;
}

void Damage_DarkestMinionState::AfterDummyDestroyed() {
    DarkestMinion* boss = darkestMinionInstance;
    const Engine::Vec3 target = boss->GetNearestWayPoint();
    boss->ActivateHurtBox(false);
    boss->LookAt(target.x);
    // Being speed based, the last argument is units per second and not a duration: 20 units at
    // speed 10 take 2 seconds.
    Engine::Tweens::Move(*transform, target, returnToNearestPointSpeed)
        .SetSpeedBased()
        .SetEase(Engine::Ease::Linear)
        .OnComplete([boss] {
            boss->LookAtCenter();
            boss->SetState(boss->GetAvailableAttackState());
        });
}

// Stops the walk back, so that it cannot pick an attack after the state was left. The time stop is
// not tied to the transform and still runs out, which gives the game its speed back.
void Damage_DarkestMinionState::OnStop() { Engine::Tweens::KillTarget(*transform); }

void Die_DarkestMinionState::OnTimeStopExit() {
    // Throws the dummy afresh from the boss sprite's place as time begins to move.
    PlaceDummy();
    if (Engine::AudioSource* s = sound.Get()) {
        s->pitch = initialPitch;
        // The delay is taken off the duration so that pitch and time scale reach 1 together: 2 + 3
        // = 5 seconds with the defaults. Keep soundDelay below restoreTimeTweenTime.
        Engine::Tweens::Pitch(*s, 1, restoreTimeTweenTime - soundDelay)
            .SetDelay(soundDelay)
            .SetTimeDomain(Engine::TimeDomain::Unscaled);
    }
    // Needs real time, since the scale starts at 0 and a tween on game time would never advance.
    Engine::Tweens::TimeScale(1, restoreTimeTweenTime).SetTimeDomain(Engine::TimeDomain::Unscaled);
}

// Replaces the walk back and the next attack, so the fight ends here.
void Die_DarkestMinionState::AfterDummyDestroyed() { darkestMinionInstance->SetDefeatedMinion(); }

}  // namespace Brem
