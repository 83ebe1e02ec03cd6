/*
 * A hit is first stored as lastDamage and direction, and then either goes to the object's Enemy,
 * whose death calls for the corpse, or calls for it directly. SpawnCorpse reads both stored
 * values, for the throw and for the arena's count, so it relies on OnDamage having run before it.
 * It works once per spawner and ends by destroying the spawner's object, with or without a corpse.
 */
#include "world/damage/CorpseSpawner.hpp"

#include "character/core/Damage.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "kit/enemies/Enemy.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/events/Events.hpp"
#include "services/events/EventRecords.hpp"
#include "world/WorldRandom.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"
#include "world/arena/MinionSpawner.hpp"

namespace Brem {

namespace {

/// An instance of the template at the spawner's pose under its parent, flung by `force`.
void Throw(const Engine::ObjectTemplate& prefab, const Engine::Transform& at, Engine::Vec2 force, float rotationPower) {
    // The piece becomes a sibling of the spawner, not its child, so it survives the destruction of
    // the spawner's object.
    Engine::SceneObject* o = Engine::Templates::Instantiate(prefab, at.Parent(), at.Position());
    if (!o) return;
    o->GetTransform().SetRotation(at.Rotation());
    if (auto* body = o->GetComponent<Engine::Rigidbody2D>()) {
        body->AddForce(force);
        // The spin may go either way: a rotationPower of 100 gives a torque between -50 and 50.
        body->AddTorque((WorldRandom::Range(0, 1) - 0.5f) * rotationPower);
    }
}

}  // namespace

void CorpseSpawner::Describe(Engine::TypeBuilder<CorpseSpawner>& t) {
    t.Field("horizontalLaunchPower", &CorpseSpawner::horizontalLaunchPower)
        .Field("verticalLaunchPower", &CorpseSpawner::verticalLaunchPower)
        .Field("rotationPower", &CorpseSpawner::rotationPower)
        .Field("corpsePrefab", &CorpseSpawner::corpsePrefab)
        .Field("weaponPrefab", &CorpseSpawner::weaponPrefab)
        .Field("bloodParticles", &CorpseSpawner::bloodParticles)
        .Field("canTriggerMassacreEnding", &CorpseSpawner::canTriggerMassacreEnding);
}

void CorpseSpawner::Start() { lastParticlesTime = Engine::Time::TimeSinceStart(); }

void CorpseSpawner::Break() {
    Damage damage;
    // The amount matters only to an Enemy's health; without that component a hit of any size
    // spawns the corpse.
    damage.amount = 1;
    if (Hero* hero = Hero::Instance()) damage.source = Engine::Handle<Engine::SceneObject>(&hero->Owner());
    OnDamage(damage);
}

void CorpseSpawner::OnDamage(const Damage& damage) {
    if (!Enabled()) return;
    // Stored before SpawnCorpse, because CountsKill judges the kill by this hit and not by an
    // earlier one.
    lastDamage = damage;
    // A hit without a source leaves the direction of the previous one in place.
    if (const Engine::Transform* source = damage.Source())
        direction = (GetTransform().Position() - source->Position()).xy();
    if (auto* enemy = GetComponent<Stridekit::Enemy>()) {
        Stridekit::DamageInfo info(damage.amount, Stridekit::DamageType::NONE, Engine::Vec2{});
        enemy->Damage(&info);
        // The enemy's health decides; the hit that kills it leaves the corpse (and counts the
        // kill), or a minion that walks and strikes would die without a trace or a count.
        if (enemy->State() == Stridekit::EnemyState::DEAD) {
            SpawnCorpse();
            spawned_ = true;
        }
    } else {
        SpawnCorpse();
        spawned_ = true;
    }
    Services::Events::Trigger<Services::E_MinionKilled>();
}

void CorpseSpawner::SpawnCorpse() {
    // Several hits may arrive before the object is gone; this keeps them from throwing a second
    // corpse or counting the kill twice.
    if (hasSpawned) return;
    hasSpawned = true;
    const Engine::Transform& at = GetTransform();
    const Hero* hero = Hero::Instance();
    if (hero && hero->isSuperViri) {
        // The super form leaves five blood effects at the same pose and returns early, so there is
        // no corpse, no weapon and no kill for the arena.
        if (bloodParticles)
            for (int i = 0; i < 5; ++i)
                if (Engine::SceneObject* o = Engine::Templates::Instantiate(*bloodParticles, nullptr, at.Position()))
                    o->GetTransform().SetRotation(at.Rotation());
        GetWorld().Destroy(&Owner());
        return;
    }
    const double now = Engine::Time::TimeSinceStart();
    // Start has set the time, so a minion killed within its first tenth of a second leaves no
    // blood here.
    if (bloodParticles && now - lastParticlesTime > 0.1) {
        if (Engine::SceneObject* o = Engine::Templates::Instantiate(*bloodParticles, nullptr, at.Position()))
            o->GetTransform().SetRotation(at.Rotation());
        lastParticlesTime = now;
    }
    const Engine::Vec2 away = direction.Normalized();
    const Engine::Vec2 up{0, verticalLaunchPower};
    // Corpse and weapon part sideways but both fly up. With the source straight to the left and
    // powers of 1000, the corpse gets (1000, 1000) and the weapon (-1000, 1000).
    if (corpsePrefab) Throw(*corpsePrefab, at, away * horizontalLaunchPower + up, rotationPower);
    if (weaponPrefab) Throw(*weaponPrefab, at, -away * horizontalLaunchPower + up, rotationPower);
    if (CountsKill()) {
        // Marked before the arena is told and the object goes, so whoever reads the flag finds
        // this kill already reported.
        if (auto* minion = GetComponent<ArenaMinion>()) minion->reported = true;
        if (auto arena = Core::Get<GameplayArenaZoneService>()) arena->NotifyEnemyKilled();
    }
    GetWorld().Destroy(&Owner());
}

}  // namespace Brem
