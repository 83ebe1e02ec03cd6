/*
 * Loads a launchable that enters the trigger, or an item the hero carries, and shoots it along a
 * path. A shot is one tween sequence: Fire creates it and passes it to the projectile's
 * PutInCannon, AimAndShoot appends the squash and the shot, and a last callback clears `fired`,
 * which keeps the trigger shut meanwhile. A misfire plays the same squash, sound and particles but
 * skips the launch, and a separate sequence then gives the controls back. The callbacks hold
 * handles, since the cannon or the projectile may be gone when they run.
 */
#include "world/cannons/Cannon.hpp"

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraShaker.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/tween/TweenPath.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "run/hero/HeroLaunchable.hpp"
#include "run/items/CharacterItem.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem {

void Cannon::Describe(Engine::TypeBuilder<Cannon>& t) {
    t.Field("ps", &Cannon::ps)
        .Field("trail", &Cannon::trail)
        .Field("path", &Cannon::path)
        .Field("shootSoundSource", &Cannon::shootSoundSource)
        .Field("delayBeforeFiuuuSound", &Cannon::delayBeforeFiuuuSound)
        .Field("fiuuuSoundSource", &Cannon::fiuuuSoundSource)
        .Field("itemsToLaunch", &Cannon::itemsToLaunch)
        .Field("requirementsToFail", &Cannon::requirementsToFail);
}

void Cannon::Start() {
    // Kept so that Fire can put the trail back at its starting place before each shot.
    if (Engine::SceneObject* t = trail.Get()) initialTrailPosition = t->GetTransform().LocalPosition();
}

// Ends a shot in progress together with its cannon, so that no tween goes on scaling a destroyed
// object.
void Cannon::OnDestroy() { sequence_.Kill(); }

void Cannon::OnTriggerEnter2D(Engine::Collider2D& other) {
    Launchable* entering = other.Owner().GetComponent<Launchable>();
    // A launchable flying another cannon's path passes by: loading it would pull it out of its
    // flight (and leave that cannon's shot without an end).
    if (!entering || fired || entering->Flying()) return;
    Launchable* projectile = nullptr;
    // The order of the list is the priority: the first listed kind that the hero carries and that
    // has a Launchable is fired. A carried item without one is passed over for the next kind.
    if (const Hero* hero = Hero::Instance())
        for (ItemTypes kind : itemsToLaunch) {
            if (CharacterItem* item = hero->GetItem(kind)) projectile = item->GetComponent<Launchable>();
            if (projectile) break;
        }
    if (!projectile) {
        heroLaunched = true;
        projectile = entering;
    }
    Fire(*projectile);
}

void Cannon::Fire(Launchable& projectile) {
    // Each shot is a sequence of its own (a shot fired from outside the trigger too).
    sequence_ = Engine::Tweens::NewSequence();
    fired = true;
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(true);
    if (Engine::SceneObject* t = trail.Get()) {
        t->SetActive(false);
        t->GetTransform().SetLocalPosition(initialTrailPosition);
    }
    if (Hero* hero = Hero::Instance()) hero->Manipulator().DisableInput();
    if (const Engine::TweenPath* p = path.Get()) {
        pathPoints = p->Waypoints();
        pathEaseCurve = p->easeCurve;
    }
    projectile.PutInCannon(sequence_, GetTransform());
    AimAndShoot(projectile);
    Engine::Handle<Cannon> self(this);
    // Queued after the steps of AimAndShoot, on a misfire too, so that the trigger opens again in
    // both cases.
    sequence_.AppendCallback([self] {
        if (Cannon* c = self.Get()) c->fired = false;
    });
}

void Cannon::AimAndShoot(Launchable& projectile) {
    // True means that the shot must fail, not that it may go. A carried shotgun overrides this, so
    // the shot leaves even when all the requirements hold.
    bool fail = RequirementsAreMet();
    if (const Hero* hero = Hero::Instance(); hero && hero->HasItem(ItemTypes::Shotgun)) fail = false;
    Engine::Transform& body = GetTransform();
    // Join runs the second scaling alongside the first. The factors 1.5 and 0.6666667 multiply to
    // about 1, so the cannon gets wider and flatter but keeps its area.
    sequence_.Append(Engine::Tweens::ScaleX(body, 1.5f, 1));
    sequence_.Join(Engine::Tweens::ScaleY(body, 0.6666667f, 1));
    sequence_.Append(Engine::Tweens::Scale(body, 1.0f, 0.1).SetEase(Engine::Ease::OutBack));

    Engine::Handle<Cannon> self(this);
    Engine::Handle<Launchable> shot(&projectile);
    const float flightTime = path.Get() ? static_cast<float>(path.Get()->duration) : 1;
    // The outcome and the flight time are captured by value, so they are settled when the cannon
    // is loaded; a requirement that changes during the squash no longer affects this shot.
    sequence_.AppendCallback([self, shot, fail, flightTime] {
        Cannon* cannon = self.Get();
        if (!cannon) return;
        cannon->EmitParticles();
        cannon->PlayShootSound();
        if (Launchable* p = shot.Get()) {
            if (!fail)
                p->Launch(cannon->sequence_, cannon->pathPoints, flightTime, cannon->trail.Get(),
                          cannon->pathEaseCurve);
            ChatManager::HideMessage();
            p->ResetScale();
        }
        if (Engine::CameraRig* rig = Engine::CameraRig::Instance())
            if (auto* shaker = rig->Owner().GetComponent<Engine::CameraShaker>()) shaker->Shake(0);
        if (!fail) return;
        // This wait has its own sequence and captures the projectile alone, so the controls come
        // back even if the cannon is destroyed meanwhile and its sequence killed.
        Engine::Tweens::NewSequence().AppendInterval(1).AppendCallback([shot] {
            Launchable* p = shot.Get();
            if (!p) return;
            // Comes before the giving back, so that an ending it selects is already seen by the
            // test of endingSelected there.
            p->OnCannonFail();
            GiveBackAfterMisfire(*p);
        });
    });
    if (fail) return;
    sequence_.AppendInterval(delayBeforeFiuuuSound);
    sequence_.AppendCallback([self] {
        if (Cannon* c = self.Get()) c->PlayFiuuuuSound();
    });
    if (heroLaunched) Core::Get<Services::IProgressionService>()->UnlockMilestone(MilestoneTypes::CannonUsed);
}

// The dummy is hidden only when it is an object apart from the projectile; a projectile that is
// its own dummy must stay active.
void Cannon::GiveBackAfterMisfire(Launchable& projectile) {
    // The shot never left: the projectile comes out of the cannon again and the hero has his
    // controls back, so that a misfire whose ending is refused (the super form, an ending already
    // on its way) leaves no hidden hero without controls and no pause menu shut for good.
    if (Engine::SceneObject* d = projectile.dummy.Get(); d && d != &projectile.Owner()) d->SetActive(false);
    Hero* hero = Hero::Instance();
    // The hero is shown again only if he was the shot himself. His controls return in either case,
    // because Fire disables them whatever was loaded.
    if (hero && &projectile == hero->Launchable()) hero->SetVisible(true);
    if (hero) hero->Manipulator().EndDisabledInput();
    if (GameplayDirector* director = GameplayDirector::Instance(); director && !director->endingSelected)
        director->SetPauseDisabled(false);
}

bool Cannon::RequirementsAreMet() const {
    // Without this line an empty list would count as fully met, and a cannon without requirements
    // would misfire each time.
    if (requirementsToFail.empty()) return false;
    bool met = true;
    // A null entry counts as not met, so a single one is enough to keep the cannon from misfiring.
    for (const auto& requirement : requirementsToFail)
        if (!requirement || !requirement->CheckRequirement()) met = false;
    return met;
}

void Cannon::PlayShootSound() {
    if (Engine::AudioSource* s = shootSoundSource.Get()) s->Play();
}

void Cannon::PlayFiuuuuSound() {
    if (Engine::AudioSource* s = fiuuuSoundSource.Get()) s->Play();
}

void Cannon::EmitParticles() {
    if (Engine::ParticleSystem* p = ps.Get()) p->Emit(ShotParticles);
}

}  // namespace Brem
