/*
 * Covers shots from firing to their end, and the aimers that choose where a shot starts and goes.
 * The shot tests instantiate a template, adjust it before Fire, step the world and read the
 * targets' health, the destroyed event or a handle that turns null once the shot is gone. For
 * aiming, one gunner object carries the character, a fake input and two aimers, and the tests set
 * input, facing and animation before asking for a direction or an offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EnemyFixture.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "kit/projectiles/AlternateAxisAimer.hpp"
#include "kit/projectiles/AutoAimProjectileAimer.hpp"
#include "kit/projectiles/GrappleAimer.hpp"
#include "kit/projectiles/GrenadeProjectile.hpp"
#include "kit/projectiles/Projectile.hpp"
#include "kit/projectiles/ProjectileAimer.hpp"
#include "kit/projectiles/ProjectileHitBox.hpp"

using namespace Stridekit;
using namespace KitTests;
using Engine::Vec2;

namespace {

/// An input whose digital and second-stick axes the test sets.
class AimInput : public FakeInput {
public:
    // The tests use -1, 0 and 1. The analogue second stick returns the same values as the digital
    // one, so the two readings cannot disagree.
    int h = 0, v = 0, altH = 0, altV = 0;
    int HorizontalAxisDigital() override { return h; }
    int VerticalAxisDigital() override { return v; }
    int AltHorizontalAxisDigital() override { return altH; }
    int AltVerticalAxisDigital() override { return altV; }
    float AltHorizontalAxis() override { return static_cast<float>(altH); }
    float AltVerticalAxis() override { return static_cast<float>(altV); }
};

/// A character whose facing and animation the test sets.
class AimingCharacter : public StillCharacter {
public:
    int faced = 1;
    int LastFacedDirection() const override { return faced; }
    void Show(AnimationState state) { animationState = state; }
};

/// A straight shot: a 0.5 by 0.5 trigger hit box on a child.
constexpr const char* kBullet = R"({"name": "Bullet", "components": [
    {"type": "Projectile", "speed": 6, "projectileHitBox": 1, "autoExplodeDelay": 2, "rotate": true}],
  "children": [{"name": "HitBox", "components": [
    {"type": "BoxCollider2D", "size": [0.5, 0.5], "isTrigger": true},
    {"type": "ProjectileHitBox", "id": 1}]}]})";

// In the bullet template the number 1 ties the projectile to its child: projectileHitBox refers to
// the component whose id is 1.
class Projectiles : public EnemyFixture {
protected:
    Projectiles() { Step(); }

    // The template is built on first use and kept for later shots in the same test. setUp runs
    // after the shot is instantiated and before the caller fires it. A spent shot is removed from
    // the world, so the returned pointer may dangle after some steps; keep a handle where that can
    // happen.
    Projectile* Shot(Vec2 at, const std::function<void(Projectile&)>& setUp = {}) {
        static const std::string json = kBullet;
        if (!bullet) bullet = Template("Bullet", json);
        Engine::SceneObject* o = Engine::Templates::Instantiate(*bullet, nullptr, Engine::Vec3(at));
        auto* p = o->GetComponent<Projectile>();
        if (setUp) setUp(*p);
        return p;
    }
    /// An enemy with 5 health, invulnerable for a second after a hit, and a 1 by 1 hurt box at `at`.
    Enemy* Target(Vec2 at, const std::string& name) {
        // A hit of 2 leaves 3 of the 5 health. The invulnerable second outlasts a passing shot: a
        // 0.5 wide bullet overlaps the 1 wide hurt box for 1.5 units, a quarter of a second at
        // speed 6.
        Enemy* e = MakeEnemy(
            at,
            [](Enemy& enemy) {
                enemy.health = 5;
                enemy.invulnerableTime = 1;
                enemy.Owner().AddComponent<ScriptedDeathMovement>();
            },
            name);
        TriggerChild<EnemyHurtBox>(*e, "HurtBox", {1, 1});
        return e;
    }

    std::shared_ptr<Engine::ObjectTemplate> bullet;
};

// The direction {0, 3} is normalised, so its length does not add to the speed of 6. The two-second
// lifetime is checked from both sides: two steps short of it there is no event, three steps later
// there is exactly one, and a step after that the object is gone.
TEST_F(Projectiles, AProjectileFliesItsLifetimeAndIsThenSpentWithoutDamageInfo) {
    Projectile* p = Shot({0, 0});
    int spent = 0;
    bool hadInfo = true;
    p->ProjectileDestroyed.Add([&](Engine::Component&, const DamageInfoEventArgs& a) {
        ++spent;
        hadInfo = a.GetDamageInfo() != nullptr;
    });
    const Engine::Handle<Projectile> handle(p);
    Enemy* shooter = Target({-20, 0}, "Shooter");
    p->Fire(2, DamageType::FIRE, {0, 3}, shooter);
    EXPECT_FLOAT_EQ(p->GetTransform().Rotation(), 90.0f) << "turned to face its way";
    EXPECT_EQ(p->direction, (Vec2{0, 1}));
    Step(Frames(1));
    EXPECT_NEAR(p->GetTransform().Position().y, 6.0f, 0.11f);
    Step(Frames(1) - 2);
    EXPECT_EQ(spent, 0);
    Step(3);
    EXPECT_EQ(spent, 1);
    EXPECT_FALSE(hadInfo) << "spent by its lifetime, it hurt nothing";
    Step();
    EXPECT_EQ(handle.Get(), nullptr);
}

// The shot starts in the middle of its shooter's hurt box, so the two overlap from the start.
TEST_F(Projectiles, AProjectileNeverHurtsItsShooterAndKeepsFlying) {
    Enemy* shooter = Target({0, 0}, "Shooter");
    Step();
    Projectile* p = Shot({0, 0});
    p->Fire(2, DamageType::PHYSICAL, {1, 0}, shooter);
    Step(3);
    EXPECT_EQ(shooter->health, 5);
    EXPECT_TRUE(p->fired);
}

// One second at speed 6 carries a shot to about x = 6, past the targets at 2 and 4. Without multi
// hit the second target keeps its 5 health although the shot flies on; with it both drop to 3; a
// shot destroyed by its first hit does not reach the second.
TEST_F(Projectiles, WithoutMultiHitOnlyTheFirstTargetIsHurt) {
    struct Case {
        bool multiHit;
        bool destroyOnEnemyHit;
        int secondHealth;
        bool spent;
    };
    const Case cases[] = {{false, false, 5, false}, {true, false, 3, false}, {false, true, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiHit * 10 + c.destroyOnEnemyHit);
        Enemy* first = Target({2, 0}, "First");
        Enemy* second = Target({4, 0}, "Second");
        Step();
        Projectile* p = Shot({0, 0}, [&](Projectile& shot) {
            shot.destroyOnEnemyHit = c.destroyOnEnemyHit;
            shot.projectileHitBox->allowMultiHit = c.multiHit;
        });
        int withInfo = 0;
        p->ProjectileDestroyed.Add(
            [&](Engine::Component&, const DamageInfoEventArgs& a) { withInfo += a.GetDamageInfo() != nullptr; });
        // No shooter is given: the hits still count, and the console warning about the character
        // is expected after the loop.
        p->Fire(2, DamageType::PHYSICAL, {1, 0}, nullptr);
        Step(Frames(1));
        EXPECT_EQ(first->health, 3);
        EXPECT_EQ(second->health, c.secondHealth);
        EXPECT_EQ(withInfo, c.spent ? 1 : 0);
        world->DestroyImmediate(&first->Owner());
        world->DestroyImmediate(&second->Owner());
        // A spent shot has already been removed, so p may be used only when the case leaves it
        // flying. Its two-second lifetime has not run out after one second.
        if (!c.spent) world->DestroyImmediate(&p->Owner());
        Step();
        Step();
    }
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Warning, "A ProjectileHitBox (CharacterHitBox) must have a character"));
}

TEST_F(Projectiles, ScenerySpendsAProjectileOnlyWhenAsked) {
    for (const bool destroyOnScenery : {false, true}) {
        SCOPED_TRACE(destroyOnScenery);
        Engine::BoxCollider2D* wall = Ground({3, -2}, {4, 2}, "Wall");
        Enemy* shooter = Target({-20, 0}, "Shooter");
        Projectile* p = Shot({0, 0}, [&](Projectile& shot) { shot.destroyOnSceneryHit = destroyOnScenery; });
        const Engine::Handle<Projectile> handle(p);
        p->Fire(1, DamageType::PHYSICAL, {1, 0}, shooter);
        Step(Frames(1));
        EXPECT_EQ(handle.Get() == nullptr, destroyOnScenery);
        // p may be touched only here, where the handle has shown that the shot survived.
        if (!destroyOnScenery) {
            EXPECT_TRUE(p->fired);
            EXPECT_GT(p->GetTransform().Position().x, 4.0f) << "straight through";
            world->DestroyImmediate(&p->Owner());
        }
        world->DestroyImmediate(&wall->Owner());
        world->DestroyImmediate(&shooter->Owner());
        Step();
    }
}

// The throw {1, 0} gets one unit upwards before the speed is applied, without normalising: {1, 1}
// times 5 is {5, 5}. When the 0.5 second trigger delay ends, the event is raised, the body turns
// kinematic and stops, and the blast child, inactive in the template, is switched on. The object
// itself goes after the further 0.25 second destroy delay.
TEST_F(Projectiles, AGrenadeIsThrownLiftedAndGoesOffAfterItsDelay) {
    auto grenadeTemplate = Template("Grenade", R"({"name": "Grenade", "components": [
        {"type": "Rigidbody2D"},
        {"type": "CircleCollider2D", "radius": 0.2},
        {"type": "GrenadeProjectile", "speed": 5, "projectileHitBox": 1, "grenadeTrigger": "EXPLODE_AFTER_DELAY",
         "triggerDelay": 0.5, "destroyDelay": 0.25}],
      "children": [{"name": "Blast", "active": false, "components": [
        {"type": "CircleCollider2D", "radius": 1.5, "isTrigger": true},
        {"type": "ProjectileHitBox", "id": 1}]}]})");
    ASSERT_NE(grenadeTemplate, nullptr);
    Enemy* thrower = Target({-20, 0}, "Thrower");
    Engine::SceneObject* o = Engine::Templates::Instantiate(*grenadeTemplate, nullptr, Engine::Vec3(0, 5, 0));
    auto* grenade = o->GetComponent<GrenadeProjectile>();
    auto* body = o->GetComponent<Engine::Rigidbody2D>();
    int exploded = 0;
    grenade->ProjectileDestroyed.Add([&](Engine::Component&, const DamageInfoEventArgs&) { ++exploded; });
    grenade->Fire(3, DamageType::FIRE, {1, 0}, thrower);
    EXPECT_EQ(body->Velocity(), (Vec2{5, 5})) << "every throw is lifted by one unit upwards";
    grenade->DestroyProjectile(true);
    EXPECT_TRUE(grenade->fired) << "hits never end a grenade early";
    Step(Frames(0.5f) + 1);
    EXPECT_EQ(exploded, 1);
    EXPECT_EQ(body->GetBodyType(), Engine::BodyType::Kinematic);
    EXPECT_EQ(body->Velocity(), (Vec2{0, 0}));
    EXPECT_TRUE(world->Find("Grenade(Clone)/Blast")->ActiveSelf());
    const Engine::Handle<GrenadeProjectile> handle(grenade);
    Step(Frames(0.25f) + 2);
    EXPECT_EQ(handle.Get(), nullptr);
}

class Aiming : public Projectiles {
protected:
    Aiming() {
        Engine::SceneObject* o = Object("Gunner");
        world->BeginBatch();
        gunner = o->AddComponent<AimingCharacter>();
        input = o->AddComponent<AimInput>();
        aimer = o->AddComponent<ProjectileAimer>();
        alt = o->AddComponent<AlternateAxisAimer>();
        world->EndBatch();
        gunner->SetInput(input);
        Step();
    }
    AimingCharacter* gunner = nullptr;
    AimInput* input = nullptr;
    ProjectileAimer* aimer = nullptr;
    AlternateAxisAimer* alt = nullptr;
};

// NONE ignores the input and follows the facing. EIGHT_WAY passes the axes on unnormalised and
// falls back to the facing when both are 0. SIX_WAY has no straight up or down: a vertical axis
// alone takes its x from the facing, so {0, 1} faced -1 gives {-1, 1}. ANGLED normalises the angle
// {1, 1} to {d, d} and mirrors x with the facing.
TEST_F(Aiming, TheAimTypesGiveTheirDirections) {
    const float d = std::sqrt(0.5f);
    struct Case {
        ProjectileAimingTypes type;
        int h, v, faced;
        bool crouching;
        Vec2 expected;
    };
    const Case cases[] = {
        {ProjectileAimingTypes::NONE, 1, 1, -1, false, {-1, 0}},
        {ProjectileAimingTypes::EIGHT_WAY, 1, 1, 1, false, {1, 1}},
        {ProjectileAimingTypes::EIGHT_WAY, 0, 0, -1, false, {-1, 0}},
        {ProjectileAimingTypes::EIGHT_WAY, 0, 1, 1, true, {1, 0}},  // no aiming while crouched
        {ProjectileAimingTypes::SIX_WAY, 0, 1, 1, false, {1, 1}},
        {ProjectileAimingTypes::SIX_WAY, 0, 1, -1, false, {-1, 1}},
        {ProjectileAimingTypes::SIX_WAY, 0, -1, -1, false, {-1, -1}},
        {ProjectileAimingTypes::SIX_WAY, 1, 0, 1, false, {1, 0}},
        {ProjectileAimingTypes::FOUR_WAY, 1, 1, 1, false, {1, 0}},  // ties go to the horizontal
        {ProjectileAimingTypes::FOUR_WAY, 0, 1, 1, false, {0, 1}},
        {ProjectileAimingTypes::FOUR_WAY, -1, -1, 1, false, {-1, 0}},
        {ProjectileAimingTypes::ANGLED, 0, 0, -1, false, {-d, d}},
    };
    for (const Case& c : cases) {
        // Packs the case into one number, with h, v and faced each raised by one to avoid negative
        // digits: h = 0, v = 1, faced = -1 adds 100 + 20 + 0 to the type's thousands.
        SCOPED_TRACE(static_cast<int>(c.type) * 1000 + (c.h + 1) * 100 + (c.v + 1) * 10 + c.faced + 1);
        aimer->aimType = c.type;
        aimer->angle = {1, 1};
        input->h = c.h;
        input->v = c.v;
        gunner->faced = c.faced;
        gunner->Show(c.crouching ? AnimationState::CROUCH : AnimationState::IDLE);
        const Vec2 got = aimer->GetAimDirection(*gunner);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
    }
}

// Only x follows the facing: crouched and faced -1, {0.8, 0.2} becomes {-0.8, 0.2}. The crouch
// offset replaces the standing one and is not added to it.
TEST_F(Aiming, TheMuzzleOffsetMirrorsWithTheFacingAndDropsWhenCrouched) {
    aimer->offset = {1, 0.5f};
    aimer->crouchOffset = {0.8f, 0.2f};
    struct Case {
        int faced;
        bool crouching;
        Vec2 expected;
    };
    for (const Case& c : {Case{1, false, {1, 0.5f}}, Case{-1, false, {-1, 0.5f}}, Case{-1, true, {-0.8f, 0.2f}}}) {
        gunner->faced = c.faced;
        gunner->Show(c.crouching ? AnimationState::CROUCH : AnimationState::IDLE);
        EXPECT_EQ(aimer->GetAimOffset(*gunner), c.expected);
    }
}

// The mob passed in decides, not the object the aimer sits on: the gunner is a character, yet
// asking on behalf of an enemy logs a message, and the eight-way aim comes back as zero. NONE
// reads no input, so it works for an enemy too.
TEST_F(Aiming, InputAimsAreForCharactersOnly) {
    Enemy* e = MakeEnemy({0, 0});
    Step();
    aimer->aimType = ProjectileAimingTypes::EIGHT_WAY;
    EXPECT_EQ(aimer->GetAimDirection(*e), (Vec2{0, 0}));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error,
                                 "Tried to get eight-way input but provided component was not a Character!"));
    aimer->aimType = ProjectileAimingTypes::SIX_WAY;
    aimer->GetAimDirection(*e);
    EXPECT_TRUE(console.Contains("Tried to get six-way input but provided component was not a Character!"));
    aimer->aimType = ProjectileAimingTypes::NONE;
    EXPECT_EQ(aimer->GetAimDirection(*e), (Vec2{1, 0})) << "any mob has a facing";
    alt->aimType = ProjectileAimingTypes::EIGHT_WAY;
    alt->GetAimDirection(*e);
    EXPECT_TRUE(console.Contains("The AlternateAxisAimer can only be attached to characters."));
}

// EIGHT_WAY gives the stick as it is, and SIX_WAY fills the missing x from the facing. For ANGLED
// altV is still 1, so the stick {1, 1} is normalised and x is about 0.707. FOUR_WAY gives zero and
// logs a message.
TEST_F(Aiming, TheSecondStickAimsEightSixOrAngled) {
    input->altH = 0;
    input->altV = 1;
    gunner->faced = -1;
    alt->aimType = ProjectileAimingTypes::EIGHT_WAY;
    EXPECT_EQ(alt->GetAimDirection(*gunner), (Vec2{0, 1}));
    alt->aimType = ProjectileAimingTypes::SIX_WAY;
    EXPECT_EQ(alt->GetAimDirection(*gunner), (Vec2{-1, 1}));
    input->altH = 1;
    alt->aimType = ProjectileAimingTypes::ANGLED;
    EXPECT_NEAR(alt->GetAimDirection(*gunner).x, std::sqrt(0.5f), 1e-5f);
    input->altH = input->altV = 0;
    alt->aimType = ProjectileAimingTypes::EIGHT_WAY;
    EXPECT_EQ(alt->GetAimDirection(*gunner), (Vec2{-1, 0})) << "the facing when the stick is at rest";
    alt->aimType = ProjectileAimingTypes::FOUR_WAY;
    EXPECT_EQ(alt->GetAimDirection(*gunner), (Vec2{0, 0}));
    EXPECT_TRUE(console.Contains("The AlternateAxisAimer only supports ANGLED, EIGHT_WAY or SIX_WAY aiming."));
}

// The target at {3, 4} is 5 units from the turret, so the direction is {3/5, 4/5}, and an offset
// distance of 2 along it gives {1.2, 1.6}.
TEST_F(Aiming, AutoAimPointsAtItsTargetAndGrappleAimGoesUp) {
    Enemy* target = MakeEnemy({3, 4}, {}, "Target");
    Engine::SceneObject* turret = Object("Turret", {0, 0});
    world->BeginBatch();
    auto* autoAim = turret->AddComponent<AutoAimProjectileAimer>();
    autoAim->target = target;
    autoAim->offsetDistance = 2;
    world->EndBatch();
    Step();
    EXPECT_EQ(autoAim->GetAimDirection(*target), (Vec2{0.6f, 0.8f}));
    EXPECT_EQ(autoAim->GetAimOffset(*target), (Vec2{1.2f, 1.6f}));

    Engine::SceneObject* lonely = Object("Lonely", {0, 0});
    world->BeginBatch();
    // No target is set, so the aimer finds one for itself by the end of the step: the gunner,
    // although an enemy is in the scene too.
    auto* finder = lonely->AddComponent<AutoAimProjectileAimer>();
    world->EndBatch();
    Step();
    EXPECT_EQ(finder->Target(), gunner) << "the first character in the scene without a loader";

    auto* grapple = gunner->Owner().AddComponent<GrappleAimer>();
    input->h = 1;
    EXPECT_NEAR(grapple->GetAimDirection(*gunner).y, std::sqrt(0.5f), 1e-5f) << "forwards and up while steering";
    input->h = 0;
    EXPECT_EQ(grapple->GetAimDirection(*gunner), (Vec2{0, 1})) << "straight up standing still";
}

}  // namespace
