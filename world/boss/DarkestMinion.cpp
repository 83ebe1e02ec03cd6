/*
 * Runs the boss as a state machine and gives its states the tools they need: waypoints, facing,
 * hazards, hurt box and looks. Awake registers the states, Start enters the first one and Update
 * drives the current one. Hits and the public setters change state through the same machine, while
 * visual changes are passed to the animations component when there is one.
 */
#include "world/boss/DarkestMinion.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "kit/enemies/Enemy.hpp"
#include "run/hero/HealthDisplay.hpp"
#include "run/hero/Hero.hpp"
#include "services/contracts/WorldServices.hpp"
#include "world/WorldRandom.hpp"
#include "world/boss/DarkestMinionAttacks.hpp"
#include "world/boss/DarkestMinionAnimations.hpp"

namespace Brem {

DarkestMinion* DarkestMinion::instance = nullptr;

namespace {

void Enable(const Engine::Handle<Engine::Collider2D>& collider, bool value) {
    if (Engine::Collider2D* c = collider.Get()) c->SetEnabled(value);
}

// A waypoint that is not set gives a default vector, so the movement helpers still return a value.
Engine::Vec3 PositionOf(const Engine::Handle<Engine::SceneObject>& o) {
    const Engine::SceneObject* p = o.Get();
    return p ? p->GetTransform().Position() : Engine::Vec3{};
}

}  // namespace

void DarkestMinion::AttackStateElement::Describe(Engine::TypeBuilder<AttackStateElement>& t) {
    t.Field("active", &AttackStateElement::active).Field("state", &AttackStateElement::state);
}

void DarkestMinion::Describe(Engine::TypeBuilder<DarkestMinion>& t) {
    t.Field("drawGizmos", &DarkestMinion::drawGizmos)
        .Field("animations", &DarkestMinion::animations)
        .Field("initialState", &DarkestMinion::initialState)
        .Field("leftWaypoint", &DarkestMinion::leftWaypoint)
        .Field("rightWaypoint", &DarkestMinion::rightWaypoint)
        .Field("middleWaypoint", &DarkestMinion::middleWaypoint)
        .Field("hurtBox", &DarkestMinion::hurtBox)
        .Field("jumpHazard", &DarkestMinion::jumpHazard)
        .Field("dashHazard", &DarkestMinion::dashHazard)
        .Field("health", &DarkestMinion::health)
        .Field("relaxState", &DarkestMinion::relaxState)
        .Field("basicStates", &DarkestMinion::basicStates)
        .Field("attackStates", &DarkestMinion::attackStates);
}

void DarkestMinion::Awake() {
    instance = this;
    Services::SceneSingleton<IDarkestMinion>::Register(*this);
    enemy_ = GetComponent<Stridekit::Enemy>();
    // States are registered here so that the machine knows them before Start selects the initial
    // one. Attacks that are switched off are not registered, which is why GetAvailableAttackState
    // must skip them too.
    Register(relaxState);
    for (const auto& state : basicStates)
        if (state) Register(*state);
    for (const AttackStateElement& element : attackStates)
        if (element.active && element.state) Register(*element.state);
}

void DarkestMinion::Register(IDarkestMinionState& state) { state.RegisterState(stateMachine, *this); }

void DarkestMinion::Start() { stateMachine.SetCurrentState(initialState); }

void DarkestMinion::Update() { stateMachine.Update(); }

void DarkestMinion::OnDestroy() {
    // Another boss may have taken the pointer in its own Awake; only the current holder clears it.
    if (instance == this) instance = nullptr;
}

int DarkestMinion::Health() const {
    const Stridekit::Enemy* e = enemy_.Get();
    return e ? e->health : 0;
}

void DarkestMinion::OnDamage(const Damage&) {
    Stridekit::Enemy* e = enemy_.Get();
    // The Damaged state doubles as a grace period: further hits are ignored until the boss leaves
    // it. A boss at zero health takes no more hits, so Died is not entered again from here.
    if (!e || e->health <= 0 || CurrentState() == DarkestMinionStates::Damaged) return;
    // Each hit costs one point. From 2, the first hit leaves 1 and enters Damaged; the next
    // accepted hit leaves 0 and enters Died.
    e->health -= 1;
    if (e->health <= 0) {
        SetState(DarkestMinionStates::Died);
        return;
    }
    SetState(DarkestMinionStates::Damaged);
    if (HealthDisplay* display = health.Get()) display->SetHealth(e->health);
}

void DarkestMinion::SetState(DarkestMinionStates state) { stateMachine.SetCurrentState(state); }

// With four entries and a start of 2, the scan visits 2, 3, 0 and 1, then stops as i is back at 2.
// An entry after one that is off is picked more often: with three entries and only entry 1 off,
// starts 1 and 2 both give entry 2.
DarkestMinionStates DarkestMinion::GetAvailableAttackState() const {
    const int count = static_cast<int>(attackStates.size());
    if (count == 0) return DarkestMinionStates::Relax;
    const int a = WorldRandom::RangeInt(0, count);
    int i = a;
    DarkestMinionStates candidate = DarkestMinionStates::Relax;
    do {
        const AttackStateElement& element = attackStates[static_cast<size_t>(i)];
        // Relax stands for "nothing usable here", so an entry that is off or empty keeps the scan
        // going.
        candidate = element.active && element.state ? element.state->GetState() : DarkestMinionStates::Relax;
        i = (i + 1) % count;
    } while (candidate == DarkestMinionStates::Relax && i != a);
    return candidate;
}

Engine::Promise<void> DarkestMinion::InitialBossAnimation() {
    if (DarkestMinionAnimations* looks = animations.Get()) return looks->TransformIntoDarkest();
    // Without an animations component the promise is already resolved, so a caller waiting for the
    // transformation can go on.
    return Engine::Promise<void>::Resolved();
}

void DarkestMinion::SetDefeatedMinion() {
    if (DarkestMinionAnimations* looks = animations.Get()) looks->SetDeath();
}

DarkestMinionAnimations* DarkestMinion::GetAnimationBehaviour() const { return animations.Get(); }

void DarkestMinion::SetChargeState(ChargeStates state) {
    DarkestMinionAnimations* looks = animations.Get();
    if (!looks) return;
    switch (state) {
        case ChargeStates::Dash: looks->SetCharging(true); break;
        // Stuck is the end of a charge: SetCharging(false) also plays the crash effects.
        case ChargeStates::Stuck: looks->SetCharging(false); break;
        case ChargeStates::Unstuck: looks->Unstuck(); break;
    }
}

void DarkestMinion::ActivateHurtBox(bool value) {
    Enable(hurtBox, value);
    if (DarkestMinionAnimations* looks = animations.Get()) looks->SetAttackMode(!value);
}

// Switching the dash hazard on turns the hurt box off and shows the attack colour; switching it
// off does the reverse. The other hazard is left as it was, so changing attacks needs it switched
// off separately.
void DarkestMinion::ActivateHazard(Hazards hazard, bool active) {
    Enable(hazard == Hazards::Dash ? dashHazard : jumpHazard, active);
    ActivateHurtBox(!active);
}

// Leaves the hurt box and the attack colour alone, unlike ActivateHazard with false.
void DarkestMinion::DeactivateAllHazards() {
    Enable(jumpHazard, false);
    Enable(dashHazard, false);
}

void DarkestMinion::SetVisible(bool visible) {
    if (DarkestMinionAnimations* looks = animations.Get()) looks->SetVisible(visible);
    // Goes to the collider directly and not through ActivateHurtBox, so hiding or showing the boss
    // does not change its tint.
    Enable(hurtBox, visible);
}

float DarkestMinion::GetHeroX() const {
    const Hero* hero = Hero::Instance();
    // Without a hero the boss's own x is used. The distance is then 0, so LookAtHero faces right
    // and GetPointInHeroDirection gives the right waypoint.
    return hero ? hero->GetTransform().Position().x : GetTransform().Position().x;
}

// Signed: negative when x lies to the left of the boss. The facing and waypoint choices below rely
// on this sign or take its absolute value.
float DarkestMinion::GetDistance(float x) const { return x - GetTransform().Position().x; }

// Mirrors the boss through a negative x scale. It writes the whole local scale, so y and z become
// 1; a target at the boss's own x gives the right-facing form.
void DarkestMinion::LookAt(float x) { GetTransform().SetLocalScale({GetDistance(x) < 0 ? -1.0f : 1.0f, 1, 1}); }

void DarkestMinion::LookAtCenter() { LookAt(PositionOf(middleWaypoint).x); }

void DarkestMinion::LookAtHero() { LookAt(GetHeroX()); }

float DarkestMinion::GetDefaultHeight() const { return PositionOf(middleWaypoint).y; }

// With the boss at 1 and waypoints at -5 and 5, the distances are 6 and 4, so the right one is
// returned.
Engine::Vec3 DarkestMinion::GetNearestWayPoint() const {
    const Engine::Vec3 left = PositionOf(leftWaypoint), right = PositionOf(rightWaypoint);
    return std::abs(GetDistance(left.x)) > std::abs(GetDistance(right.x)) ? right : left;
}

// The same positions give the left waypoint here, as 6 is not less than 4. On a tie this also
// returns left, so both methods then name the same point.
Engine::Vec3 DarkestMinion::GetFurthestWayPoint() const {
    const Engine::Vec3 left = PositionOf(leftWaypoint), right = PositionOf(rightWaypoint);
    return std::abs(GetDistance(left.x)) < std::abs(GetDistance(right.x)) ? right : left;
}

Engine::Vec3 DarkestMinion::GetPointInHeroDirection() const {
    return GetDistance(GetHeroX()) >= 0 ? PositionOf(rightWaypoint) : PositionOf(leftWaypoint);
}

}  // namespace Brem
