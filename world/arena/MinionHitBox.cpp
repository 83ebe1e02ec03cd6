/*
 * Resolves contact between a minion's attack box and a character as either a strike or a blocked
 * bounce. DoHit chooses: Attack swaps sprites for a moment and passes the hit to the base class,
 * while BounceOff switches the minion off and throws a copy in its place. WaitForLanding then
 * follows the copy and either brings the minion back where it lies or destroys it. The
 * alreadyTriedToHurtHero flag links these paths, keeping one contact from being blocked twice.
 */
#include "world/arena/MinionHitBox.hpp"

#include "character/animation/IAnimationBridge.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem_Sword.hpp"
#include "world/arena/MinionSpawner.hpp"
#include "world/damage/CorpseSpawner.hpp"

namespace Brem {

void MinionHitBox::Describe(Engine::TypeBuilder<MinionHitBox>& t) {
    t.Field("bouncingPrefab", &MinionHitBox::bouncingPrefab)
        .Field("horizontalBounceForce", &MinionHitBox::horizontalBounceForce)
        .Field("verticalBounceForce", &MinionHitBox::verticalBounceForce)
        .Field("maxBounceTime", &MinionHitBox::maxBounceTime)
        .Field("attackRenderer", &MinionHitBox::attackRenderer);
}

// A box without a parent counts as its own minion, so callers get an object in each case.
Engine::SceneObject* MinionHitBox::Minion() const {
    if (Stridekit::Enemy* e = enemy.Get()) return &e->Owner();
    Engine::Transform* parent = GetTransform().Parent();
    return parent ? &parent->Owner() : &Owner();
}

void MinionHitBox::Init() {
    // The kit's set-up of a timed box, without its warning: an arena minion is no kit enemy.
    Hazard::Init();
    // Must come before the Minion() call below, which reads this handle to find the minion's
    // object.
    enemy = GetComponentInParent<Stridekit::Enemy>();
    if (!myCollider.Get()) myCollider = GetComponent<Engine::Collider2D>();
    SwitchCollider(false);
    Engine::SceneObject* minion = Minion();
    minionRenderer = minion ? minion->GetComponent<Engine::SpriteRenderer>() : nullptr;
    // Used when the minion's object has no sprite itself; the search then goes up from the box.
    if (!minionRenderer.Get()) minionRenderer = GetComponentInParent<Engine::SpriteRenderer>();
    alreadyTriedToHurtHero = false;
}

void MinionHitBox::Start() { corpseSpawner = GetComponentInParent<CorpseSpawner>(); }

void MinionHitBox::OnTriggerExit2D(Engine::Collider2D& other) {
    if (other.Owner().GetComponentInParent<Hero>()) alreadyTriedToHurtHero = false;
}

// Characters without health and invulnerable ones are ignored before the shield is looked at. The
// shield matters only for a hero: another character with health is struck directly. A blocked
// contact does no damage through the base class.
void MinionHitBox::DoHit(Engine::Collider2D& other) {
    const auto* health = other.Owner().GetComponentInParent<Stridekit::CharacterHealth>();
    if (!health || health->IsInvulnerable()) return;
    const Hero* hero = other.Owner().GetComponentInParent<Hero>();
    if (!hero || !hero->HasItem(ItemTypes::Shield)) {
        Attack(other);
        return;
    }
    // The sword's own blade touching the box does nothing.
    if (alreadyTriedToHurtHero || other.Owner().GetComponent<CharacterItem_Sword>()) return;
    // Set before the block so that further contacts are ignored until the hero leaves the trigger
    // or the bounce has ended.
    alreadyTriedToHurtHero = true;
    if (Hero* h = Hero::Instance()) h->Block();
    BounceOff(other);
}

void MinionHitBox::Attack(Engine::Collider2D& target) {
    if (Engine::SpriteRenderer* r = minionRenderer.Get()) r->SetEnabled(false);
    if (Engine::SpriteRenderer* r = attackRenderer.Get()) r->SetEnabled(true);
    StartRoutine(AttackPose());
    EnemyHitBox::DoHit(target);
}

// Ends the strike 0.3 seconds later: the normal sprite returns, hasFired is cleared and a moving
// enemy turns round.
Engine::Routine MinionHitBox::AttackPose() {
    co_await Engine::WaitSeconds{0.3f};
    hasFired = false;
    if (Engine::SpriteRenderer* r = minionRenderer.Get()) r->SetEnabled(true);
    if (Engine::SpriteRenderer* r = attackRenderer.Get()) r->SetEnabled(false);
    if (Stridekit::Enemy* e = enemy.Get())
        if (Stridekit::EnemyMovement* movement = e->CurrentMovement()) movement->SwitchDirection();
}

void MinionHitBox::BounceOff(Engine::Collider2D& attacker) {
    // The minion is about to be switched off, not killed, so its own corpse spawner is off during
    // the flight. WaitForLanding switches it on again if the minion comes back.
    if (CorpseSpawner* c = corpseSpawner.Get()) c->SetEnabled(false);
    Engine::SceneObject* minion = Minion();
    if (!bouncingPrefab || !minion) return;
    const Engine::Transform& box = GetTransform();
    Engine::SceneObject* copy = Engine::Templates::Instantiate(*bouncingPrefab, nullptr, box.Position());
    if (!copy) return;
    copy->GetTransform().SetRotation(box.Rotation());
    lastBouncingCorpseSpawner = copy->GetComponent<CorpseSpawner>();
    // The spawner may sit on a child of the copy, so the first one found below is taken.
    // WaitForLanding reads it to learn whether the copy was killed.
    if (!lastBouncingCorpseSpawner.Get()) {
        std::vector<CorpseSpawner*> found;
        copy->GetComponentsInChildren<CorpseSpawner>(found, true);
        if (!found.empty()) lastBouncingCorpseSpawner = found.front();
    }
    // The copy takes over the minion's scale, including a mirrored x, so it keeps the same size
    // and facing.
    copy->GetTransform().SetLocalScale(minion->GetTransform().LocalScale());
    if (auto* body = copy->GetComponent<Engine::Rigidbody2D>()) {
        // Points from the attacker to the box at length one, so distance does not change the
        // throw. With the box at (3, 0), the attacker at (1, 0) and the default forces, the push
        // is (1, 0) * 10 + (0, 1) * 10 = (10, 10).
        const Engine::Vec2 away = (box.Position2D() - attacker.GetTransform().Position2D()).Normalized();
        body->AddForce(away * horizontalBounceForce + Engine::Vec2{0, 1} * verticalBounceForce);
    }
    minion->SetActive(false);
    // The minion (and this box with it) is off: the wait runs on the attacker's object.
    Engine::SceneObject& host = attacker.Owner();
    auto* dummy = host.AddComponent<DummyBehaviour>();
    dummy->StartRoutine(WaitForLanding(Engine::Handle<Engine::SceneObject>(copy), Engine::Handle<DummyBehaviour>(dummy)));
}

Engine::Routine MinionHitBox::WaitForLanding(Engine::Handle<Engine::SceneObject> copy,
                                             Engine::Handle<DummyBehaviour> host) {
    // The host goes with the wait, so that bounces leave nothing behind on the attacker.
    struct RemoveHost {
        Engine::Handle<DummyBehaviour> host;
        // Runs when the routine's frame is released, so the early co_return below removes the host
        // too.
        ~RemoveHost() {
            if (DummyBehaviour* h = host.Get()) h->GetWorld().Destroy(h);
        }
    } removeHost{host};
    // The box, minion and copy may each be destroyed during the waits, so they are held as handles
    // and looked up again afterwards.
    Engine::Handle<MinionHitBox> self(this);
    Engine::Handle<Engine::SceneObject> minion(Minion());
    // Taken before the first wait, so maxBounceTime counts from the throw. With the default 1.5, a
    // throw at 10.0 is tested from 10.3 on and ends by about 11.5, even if the body never sleeps.
    const double restoreAt = Engine::Time::TimeSinceStart() + maxBounceTime;
    co_await Engine::WaitSeconds{0.3f};
    // Ends on the first of three events: the copy is gone, its body has come to rest, or the time
    // is up.
    co_await Engine::WaitUntil{[copy, restoreAt] {
        const Engine::SceneObject* c = copy.Get();
        if (!c) return true;
        const auto* body = c->GetComponent<Engine::Rigidbody2D>();
        return (body && body->IsSleeping()) || Engine::Time::TimeSinceStart() >= restoreAt;
    }};
    MinionHitBox* box = self.Get();
    // The box was off during the flight, so the flag is cleared here and does not depend on a
    // trigger exit. This comes before the check of the copy, so it also happens when the copy is
    // gone.
    if (box) box->alreadyTriedToHurtHero = false;
    Engine::SceneObject* c = copy.Get();
    if (!c) co_return;
    CorpseSpawner* copySpawner = box ? box->lastBouncingCorpseSpawner.Get() : nullptr;
    Engine::SceneObject* m = minion.Get();
    // A corpse already spawned by the copy means that it died before landing.
    const bool killedInFlight = !copySpawner || copySpawner->Spawned();
    if (m && !killedInFlight) {
        const Engine::Vec3 at = c->GetTransform().Position();
        // The position is set while the minion is still off, so it appears at the landing place
        // and not where it was hit.
        m->GetTransform().SetPosition(at);
        m->SetActive(true);
        if (box)
            if (CorpseSpawner* own = box->corpseSpawner.Get()) own->SetEnabled(true);
        if (auto* bridge = m->GetComponent<Stridekit::IAnimationBridge>()) bridge->Reset();
        if (auto* e = m->GetComponent<Stridekit::Enemy>()) e->OnChangeAnimationState();
    } else if (m && copySpawner) {
        // The copy died in its place: the minion is gone, counted once.
        if (auto* tag = m->GetComponent<ArenaMinion>()) tag->reported = copySpawner->CountsKill();
        m->GetWorld().Destroy(m);
    }
    c->GetWorld().Destroy(c);
}

}  // namespace Brem
