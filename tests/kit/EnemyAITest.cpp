/*
 * Stages enemy decision components against a prey or a plain collider set at a measured distance,
 * steps the world and reads the state the enemy ends up in. The decision component is configured
 * in the callback passed to MakeEnemy, and tests keep a pointer to it for later checks. Time is
 * counted in frames, with Frames() turning seconds into steps, so the expected states follow from
 * comparing timers with the number of steps taken. Where a decision depends on chance, Draw
 * replaces the random source before the steps that will use it. Table-driven tests destroy what
 * they built at the end of a case, because the cases share the same coordinates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.hpp"
#include "character/health/CharacterHitBox.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "kit/enemies/EnemyAI_HideOnDamage.hpp"
#include "kit/enemies/EnemyAI_PatrolToAttack.hpp"
#include "kit/enemies/EnemyAI_PatrolToChargeToAttack.hpp"
#include "kit/enemies/EnemyAI_SeeAndCharge.hpp"
#include "kit/enemies/EnemyAI_SeeAndShoot.hpp"
#include "kit/enemies/EnemyAI_SeeAndShootWithHide.hpp"
#include "kit/enemies/EnemyAI_SenseAndShoot.hpp"
#include "kit/enemies/EnemyHurtBox.hpp"
#include "kit/enemies/movement/EnemyMovement_Charge.hpp"
#include "kit/enemies/movement/EnemyMovement_Distributor.hpp"

using namespace Stridekit;
using namespace KitTests;
using Engine::Vec2;

namespace {

class EnemyDecisions : public EnemyFixture {
protected:
    EnemyDecisions() { Step(); }

    /// A hero whose hurt box (on the player layer) stands at `at`.
    Hero Prey(Vec2 at, const std::string& name = "Prey") {
        Hero hero;
        // The layer goes on the object of the component that HeroWithHurtBox returns, the hurt
        // box, and not on the hero's own object. The sight and sense masks in these tests look for
        // that layer.
        HeroWithHurtBox(hero, at, name)->Owner().SetLayer(kPlayerLayer);
        return hero;
    }
    /// The random numbers drawn from now on, in turn (the last one repeats).
    void Draw(std::vector<int> numbers) {
        // The position lives on the heap because the lambda outlasts this call; copies of the
        // lambda share one position in the list. A later Draw installs a new source that starts at
        // its own first number.
        auto next = std::make_shared<size_t>(0);
        KitRandom::SetSource([numbers, next](int, int) {
            // The bounds asked for are ignored, so a number comes out exactly as listed. The index
            // stops at the last entry: {30} yields 30 on every draw. The list must hold at least
            // one number for that last index to exist.
            const int n = numbers[std::min(*next, numbers.size() - 1)];
            ++*next;
            return n;
        });
    }
};

TEST_F(EnemyDecisions, TheDecisionIntervalSetsHowOftenTheEnemyDecides) {
    struct Case {
        float interval;
        int decisionsInOneSecond;
    };
    // An interval of 0 means a decision in each frame, 60 in a second; 0.25 s fits four times into
    // the second; 2 s is longer than the second, so about one decision is expected. The tolerance
    // of 1 below leaves room for where the first decision falls.
    for (const Case c : {Case{0, 60}, Case{0.25f, 4}, Case{2, 1}}) {
        SCOPED_TRACE(c.interval);
        ScriptedAI* ai = nullptr;
        Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
            ai = enemy.Owner().AddComponent<ScriptedAI>();
            ai->decisionInterval = c.interval;
        });
        Step(Frames(1));
        EXPECT_NEAR(ai->decisions, c.decisionsInOneSecond, 1);
        // The next case builds its enemy at the same spot, so this one has to be gone first.
        world->DestroyImmediate(&e->Owner());
    }
}

TEST_F(EnemyDecisions, SeeAndShootKeepsShootingAfterLosingSightThenPatrolsByChance) {
    Hero hero = Prey({4, 0});
    EnemyAI_SeeAndShoot* ai = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        ai = enemy.Owner().AddComponent<EnemyAI_SeeAndShoot>();
        ai->sightDistance = 5;
        ai->yOffset = 1;
        ai->sightLayers = kPlayerMask;
        ai->shootStateTime = 1;
        ai->activityRate = 50;
        ai->decisionInterval = 0.5f;
    });
    Step();
    EXPECT_EQ(e->State(), EnemyState::SHOOTING);
    EXPECT_EQ(ai->CurrentTarget(), hero.character);
    // At 30 units the hero is far beyond the sight distance of 5, so the next look clears the
    // target while the shooting state goes on.
    hero.object->GetTransform().SetPosition({30, 0, 0});
    Step();
    EXPECT_EQ(ai->CurrentTarget(), nullptr);
    // The draw is fixed before the shooting time can end, so the first decision that rolls the
    // dice gets 30. The first 0.8 s stay within the 1 s of shooting. The second 0.8 s bring the
    // total to 1.6 s, which is past that time plus a whole decision interval of 0.5 s.
    Draw({30});
    Step(Frames(0.8f));
    EXPECT_EQ(e->State(), EnemyState::SHOOTING) << "until the shooting time runs out";
    Step(Frames(0.8f));  // to the first decision after the shooting time
    EXPECT_EQ(e->State(), EnemyState::PATROL) << "30 is below the activity rate of 50";
    Draw({70});
    // One frame more than the interval guarantees a decision point in the span. Here 70 is not
    // below 50, so the patrol gives way to DEFAULT.
    Step(Frames(0.5f) + 1);
    EXPECT_EQ(e->State(), EnemyState::DEFAULT);
}

TEST_F(EnemyDecisions, SeeAndChargeChargesAfterSightAndLooksAboutByChance) {
    Hero hero = Prey({-3, 0});
    EnemyAI_SeeAndCharge* ai = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        // Facing right with the hero at x = -3, the enemy has its back to it. The distance of 3 is
        // within the sight distance of 5, so turning round is all that is missing.
        enemy.startFacingDirection = 1;
        ai = enemy.Owner().AddComponent<EnemyAI_SeeAndCharge>();
        ai->sightDistance = 5;
        ai->yOffset = 1;
        ai->sightLayers = kPlayerMask;
        ai->chargeTime = 1;
        ai->changeSightDirection = 50;
        ai->decisionInterval = 0.5f;
    });
    // Turning depends on the draw being below changeSightDirection: 90 against 50 keeps the
    // direction for the whole second, and the 10 drawn later turns the enemy.
    Draw({90});
    Step(Frames(1));
    EXPECT_EQ(e->State(), EnemyState::DEFAULT) << "looking the other way it sees nothing";
    EXPECT_EQ(e->LastFacedDirection(), 1);
    Draw({10});
    Step(Frames(0.5f));
    EXPECT_EQ(e->LastFacedDirection(), -1) << "turned round by chance";
    Step(2);
    EXPECT_EQ(e->State(), EnemyState::CHARGING) << "and at once decides on what it sees";
    // The timer starts from chargeTime, 1 s, and a few frames at most have gone by, so it must
    // still be near its full value.
    EXPECT_GT(ai->ChargeTimer(), 0.9f);
    hero.object->GetTransform().SetPosition({-30, 0, 0});
    // With 90 the enemy does not turn round again, and 1.5 s outlast the 1 s charge by a full
    // decision interval.
    Draw({90});
    Step(Frames(1.5f));
    EXPECT_EQ(e->State(), EnemyState::DEFAULT);
}

TEST_F(EnemyDecisions, SeeAndShootWithHideHidesWhenHurtAndSeesNothingMeanwhile) {
    // The hero is not needed again, so the returned value is dropped; its object stays in the
    // world. The sight distance is left at the component's default, which has to reach 3 units.
    Prey({3, 0});
    EnemyAI_SeeAndShootWithHide* ai = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        enemy.health = 5;
        enemy.invulnerableTime = 0.1f;
        ai = enemy.Owner().AddComponent<EnemyAI_SeeAndShootWithHide>();
        ai->yOffset = 1;
        ai->sightLayers = kPlayerMask;
        ai->shootStateTime = 0.2f;
        ai->hideStateTime = 1;
        ai->decisionInterval = 0.1f;
    });
    Step();
    EXPECT_EQ(e->State(), EnemyState::SHOOTING);
    Hit(*e, 1);
    // Read without a step in between: the hit itself starts the hide timer, and the HIDING state
    // follows in later frames.
    EXPECT_FLOAT_EQ(ai->HideStateTimer(), 1.0f);
    Step(Frames(0.3f));
    EXPECT_EQ(e->State(), EnemyState::HIDING);
    EXPECT_EQ(ai->CurrentTarget(), nullptr) << "no sight while hiding";
    // Together with the 0.3 s before it this makes 1.3 s, enough for the hiding time of 1 s and
    // the next decision 0.1 s later.
    Step(Frames(1));
    EXPECT_EQ(e->State(), EnemyState::SHOOTING) << "out again, it sees the character";
}

TEST_F(EnemyDecisions, SenseAndShootShootsAtAnythingItSensesEvenWithoutACharacter) {
    Engine::SceneObject* crate = Object("Crate", {-1.5f, 0.5f});
    crate->SetLayer(kPlayerLayer);
    auto* box = crate->AddComponent<Engine::BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    EnemyAI_SenseAndShoot* ai = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        ai = enemy.Owner().AddComponent<EnemyAI_SenseAndShoot>();
        ai->sightDistance = 0;
        ai->senseRadius = 1;
        // Facing left, the sense point moves from x = 1 to x = -1. A radius of 1 then covers x
        // from -2 to 0, where the crate at -1.5 lies. Unmirrored it would cover 0 to 2 and miss
        // the crate.
        ai->senseOffset = {1, 0.5f};
        ai->senseLayers = kPlayerMask;
        ai->shootStateTime = 1;
        auto* walk = enemy.Owner().AddComponent<ScriptedMovement>();
        walk->facing = -1;  // the sense point is mirrored to the left
    });
    Step(2);
    EXPECT_EQ(e->State(), EnemyState::SHOOTING);
    // Sensing looks for a collider on the layer, while a target needs a character, so the two
    // results can differ.
    EXPECT_EQ(ai->CurrentTarget(), nullptr);

    MakeEnemy({20, 0}, [](Enemy& enemy) {
        auto* blind = enemy.Owner().AddComponent<EnemyAI_SenseAndShoot>();
        blind->sightDistance = 0;
        blind->senseRadius = 0;
    });
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error,
                                 "Both sense ranges are zero or smaller, enemy will not be able to sense anything."));
}

TEST_F(EnemyDecisions, HideOnDamageHidesThenChargesAwayWhenHitWhileHidingAndHidesAgain) {
    EnemyAI_HideOnDamage* ai = nullptr;
    EnemyMovement_Charge* charge = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        enemy.health = 5;
        auto* distributor = enemy.Owner().AddComponent<EnemyMovement_Distributor>();
        auto* walk = enemy.Owner().AddComponent<ScriptedMovement>();
        auto* shell = enemy.Owner().AddComponent<ScriptedMovement>();
        charge = enemy.Owner().AddComponent<EnemyMovement_Charge>();
        charge->speed = 4;
        charge->rateOfFire = 0;
        // The distributor picks the movement by state, so the enemy's motion in each phase shows
        // which state it is really in.
        distributor->statesToMovements = {
            {EnemyState::DEFAULT, walk}, {EnemyState::HIDING, shell}, {EnemyState::CHARGING, charge}};
        ai = enemy.Owner().AddComponent<EnemyAI_HideOnDamage>();
        ai->hideStateTime = 2;
        ai->addHealthAfterHide = 1;
        ai->useChargeState = true;
    });
    Step();
    EXPECT_EQ(ai->ChargeMovement(), charge);

    Hit(*e, 1, DamageType::PHYSICAL, {1, 0});  // from the right
    Step(2);
    EXPECT_EQ(e->State(), EnemyState::HIDING);
    // The sum is 5 - 1 + 1 = 5: the hit takes one point and addHealthAfterHide gives it back.
    EXPECT_EQ(e->health, 5) << "healed as it starts hiding";

    Hit(*e, 1, DamageType::PHYSICAL, {1, 0});
    // The charging flag flips inside the hit, before any step; the enemy's state catches up in the
    // steps that follow.
    EXPECT_TRUE(ai->IsCharging());
    Step(2);
    EXPECT_EQ(e->State(), EnemyState::CHARGING);
    const float x = X(*e);
    Step(30);
    // At speed 4, 30 frames cover about 2 units. Asking for 1.5 leaves room for the frames in
    // which the charge gets going.
    EXPECT_LT(X(*e), x - 1.5f) << "away from the attacker";
    Step(Frames(3));
    EXPECT_EQ(e->State(), EnemyState::CHARGING) << "it keeps charging until hit again";

    Hit(*e, 1, DamageType::PHYSICAL, {-1, 0});
    EXPECT_FALSE(ai->IsCharging());
    Step(2);
    EXPECT_EQ(e->State(), EnemyState::HIDING) << "and hides anew";
    Step(Frames(2.2f));
    EXPECT_EQ(e->State(), EnemyState::DEFAULT) << "out after the hiding time";
}

TEST_F(EnemyDecisions, HideOnDamageChargesWithAHitBoxThatSparesItsOwnHurtBox) {
    Hero attacker = MakeHero({-6, 0}, 3, false, "Attacker");
    EnemyAI_HideOnDamage* ai = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        enemy.health = 5;
        auto* distributor = enemy.Owner().AddComponent<EnemyMovement_Distributor>();
        auto* walk = enemy.Owner().AddComponent<ScriptedMovement>();
        auto* charge = enemy.Owner().AddComponent<EnemyMovement_Charge>();
        charge->speed = 4;
        charge->rateOfFire = 0;
        distributor->statesToMovements = {
            {EnemyState::DEFAULT, walk}, {EnemyState::HIDING, walk}, {EnemyState::CHARGING, charge}};
        ai = enemy.Owner().AddComponent<EnemyAI_HideOnDamage>();
        ai->hideStateTime = 2;
        ai->addHealthAfterHide = 0;
        ai->useChargeState = true;
    });
    // The two boxes share a centre, so the larger charge box overlaps the enemy's own hurt box all
    // the time. The ignored pair checked below keeps that overlap from counting as a hit.
    auto* hurtBox = TriggerChild<EnemyHurtBox>(*e, "HurtBox", {1, 1}, {0, 0.5f});
    auto* chargeBox = TriggerChild<CharacterHitBox>(*e, "ChargeBox", {1.2f, 1.2f}, {0, 0.5f});
    Step();
    EXPECT_TRUE(Engine::Physics2D::GetIgnoreCollision(*chargeBox->GetComponent<Engine::Collider2D>(),
                                                      *hurtBox->GetComponent<Engine::Collider2D>()));

    DamageInfo blow(1, DamageType::PHYSICAL, {1, 0});
    blow.DamageCauser = attacker.character;
    e->Damage(&blow);
    Step(2);
    // An ASSERT, because the second blow starts a charge only if it finds the enemy hiding.
    ASSERT_EQ(e->State(), EnemyState::HIDING);
    e->Damage(&blow);  // hit while hiding: it runs, its box now hitting for the attacker
    ASSERT_TRUE(ai->IsCharging());
    // Taken after both blows, so a further loss during the charge could only come from a new hit.
    const int health = e->health;
    Step(20);
    EXPECT_TRUE(ai->IsCharging()) << "its own hit box did not hit it out of the charge";
    EXPECT_EQ(e->State(), EnemyState::CHARGING);
    EXPECT_EQ(e->health, health);
}

TEST_F(EnemyDecisions, PatrollersAttackOrChargeByTheDistanceOfAHurtBoxAhead) {
    struct Case {
        float preyAt;
        EnemyState attack, charge;
    };
    // The attack distance is 2 for both enemies and the charge distance is 6. Prey at 1.5 is in
    // reach of both, at 4 it is only in charging range, and at 9 it is out of range for both.
    const Case cases[] = {
        {1.5f, EnemyState::ATTACKING, EnemyState::ATTACKING},
        {4, EnemyState::PATROL, EnemyState::CHARGING},
        {9, EnemyState::PATROL, EnemyState::PATROL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preyAt);
        Hero hero = Prey({c.preyAt, -1});
        ScriptedMovement* walk = nullptr;
        Enemy* attacker = MakeEnemy({0, 0}, [](Enemy& enemy) {
            auto* ai = enemy.Owner().AddComponent<EnemyAI_PatrolToAttack>();
            ai->enemyDistance = 2;
            ai->characterLayer = kPlayerMask;
        });
        Enemy* charger = MakeEnemy({0, 0}, [&](Enemy& enemy) {
            walk = enemy.Owner().AddComponent<ScriptedMovement>();
            auto* ai = enemy.Owner().AddComponent<EnemyAI_PatrolToChargeToAttack>();
            ai->chargeDistance = 6;
            ai->attackDistance = 2;
            ai->characterLayer = kPlayerMask;
        });
        Step();
        EXPECT_EQ(attacker->State(), c.attack);
        EXPECT_EQ(charger->State(), c.charge);
        if (c.charge != EnemyState::PATROL) {
            // Directions here point from the one being moved towards what it flees, as with a hit:
            // struck from (1, 0) an enemy charges left. With the prey on the right, (-1, 0)
            // therefore sends the charge right, at the prey.
            EXPECT_EQ(walk->lastDirection, (Vec2{-1, 0})) << "so that a charge runs at it";
        }
        world->DestroyImmediate(&attacker->Owner());
        world->DestroyImmediate(&charger->Owner());
        world->DestroyImmediate(hero.object);
    }
}

TEST_F(EnemyDecisions, APatrollerSeesTheHurtBoxBehindTheCharactersOwnBody) {
    Hero hero = Prey({1.5f, -1});
    // The character's body collider, on the hurt box's layer and nearer to the enemy.
    Engine::SceneObject* body = world->CreateObject("Body", &hero.character->GetTransform());
    body->SetLayer(kPlayerLayer);
    body->GetTransform().SetLocalPosition({-0.2f, 0, 0});
    world->BeginBatch();
    auto* box = body->AddComponent<Engine::BoxCollider2D>();
    // Centred 0.2 left of the hero and 1.6 wide, the body starts at x = 1.5 - 0.2 - 0.8 = 0.5. A
    // look that stopped at the first collider would find this one, which carries no hurt box, and
    // the enemy would stay on patrol.
    box->SetSize({1.6f, 4});
    box->SetIsTrigger(true);
    world->EndBatch();
    Enemy* attacker = MakeEnemy({0, 0}, [](Enemy& enemy) {
        auto* ai = enemy.Owner().AddComponent<EnemyAI_PatrolToAttack>();
        ai->enemyDistance = 2;
        ai->characterLayer = kPlayerMask;
    });
    Step();
    EXPECT_EQ(attacker->State(), EnemyState::ATTACKING);
}

}  // namespace
