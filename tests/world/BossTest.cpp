/*
 * Drives the boss through its state machine in a small world and checks states, positions,
 * colliders, hearts and time scale as simulated time passes. SetUp builds the boss with its
 * waypoints, boxes, damage states and two attacks inside one batch, then takes a first step. Tests
 * swap the attack list or force a state, hit the boss through OnDamage and step the world to a
 * moment between two phase changes. Hits change the global time scale, so each test starts by
 * setting it back to 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "WorldFixture.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "kit/enemies/Enemy.hpp"
#include "run/hero/HealthDisplay.hpp"
#include "world/boss/DarkestMinion.hpp"
#include "world/boss/DarkestMinionAnimations.hpp"
#include "world/boss/DarkestMinionAttacks.hpp"
#include "world/boss/DarkestMinionDamageStates.hpp"
#include "world/boss/DarkestMinionHitBox.hpp"

namespace {

using namespace Brem;
using Engine::SceneObject;
using Engine::Vec3;
using S = DarkestMinionStates;

/// The boss between waypoints at x -6, 0 and 6 on the ground line, standing at the left one,
/// with the hit, death and waiting states and three hearts.
class Boss : public WorldTests::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The time scale is global and a hit sets it to 0, so a value left by an earlier test
        // would freeze or slow this one.
        Engine::Time::SetTimeScale(1);
        left = Point("Left", {-6, 0, 0});
        middle = Point("Middle", {0, 0, 0});
        right = Point("Right", {6, 0, 0});
        SceneObject* o = world->CreateObject("Boss");
        o->GetTransform().SetPosition({-6, 0, 0});
        // The boss's references and states are all assigned before this batch closes and the first
        // step runs. Keep new wiring between BeginBatch and EndBatch.
        world->BeginBatch();
        enemy = o->AddComponent<Stridekit::Enemy>();
        enemy->health = 3;
        SceneObject* art = world->CreateObject("Art", &o->GetTransform());
        // The height of 1 is the starting y that the transformation test later expects to double.
        art->GetTransform().SetLocalPosition({0, 1, 0});
        sprite = art->AddComponent<Engine::SpriteRenderer>();
        looks = art->AddComponent<DarkestMinionAnimations>();
        hurtBox = Box("HurtBox", o);
        jumpHazard = Box("JumpHazard", o);
        dashHazard = Box("DashHazard", o);
        SceneObject* d = world->CreateObject("Dummy");
        dummy = d->AddComponent<Engine::Rigidbody2D>();
        // The dummy starts inactive, so finding it active later proves that a hit brought it out.
        d->SetActive(false);
        SceneObject* hud = world->CreateObject("Hearts", &o->GetTransform());
        SceneObject* row = world->CreateObject("Row", &hud->GetTransform());
        // Three hearts match the enemy's health of 3; the tests compare the two after a hit.
        for (int i = 0; i < 3; ++i) hearts.push_back(world->CreateObject("Heart", &row->GetTransform()));
        display = hud->AddComponent<HealthDisplay>();

        boss = o->AddComponent<DarkestMinion>();
        boss->animations = looks;
        boss->leftWaypoint = left;
        boss->middleWaypoint = middle;
        boss->rightWaypoint = right;
        boss->hurtBox = hurtBox;
        boss->jumpHazard = jumpHazard;
        boss->dashHazard = dashHazard;
        boss->health = display;
        auto hit = std::make_shared<Damage_DarkestMinionState>();
        hit->state = S::Damaged;
        hit->dummyBouncer = dummy;
        hit->force = 50;
        auto death = std::make_shared<Die_DarkestMinionState>();
        death->state = S::Died;
        death->dummyBouncer = dummy;
        death->force = 50;
        auto waiting = std::make_shared<Dummy_DarkestMinionState>();
        boss->basicStates = {hit, death, waiting};
        jump = std::make_shared<Jump_Attack_DarkestMinionState>();
        // One path ends at each side. The boss stands at the left waypoint, so the path to the
        // right one is the one that leads away, and a jump goes from -6 to 6.
        jump->paths = {JumpPath{{Engine::Handle<SceneObject>(right)}}, JumpPath{{Engine::Handle<SceneObject>(left)}}};
        dash = std::make_shared<Dash_Attack_DarkestMinionState>();
        boss->attackStates = {{true, jump}, {true, dash}};
        if (configure) configure();
        world->EndBatch();
        Step();
    }
    SceneObject* Point(const std::string& name, Vec3 at) {
        SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(at);
        return o;
    }
    // Makes a trigger box on a child object, switched off. A box found on in a test was therefore
    // switched on by the boss.
    Engine::BoxCollider2D* Box(const std::string& name, SceneObject* parent) {
        SceneObject* o = world->CreateObject(name, &parent->GetTransform());
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetEnabled(false);
        return box;
    }
    // Declaring Hit() hides the base class's overload that takes an item. The using line below
    // brings it back; without it the inner call would not compile.
    void Hit() { boss->OnDamage(Hit(ItemTypes::Sword)); }
    using WorldFixture::Hit;
    float BossX() const { return boss->GetTransform().Position().x; }
    // Counts each heart's own active flag, whatever the state of its parents.
    int HeartsShown() const {
        int n = 0;
        for (SceneObject* h : hearts) n += h->ActiveSelf() ? 1 : 0;
        return n;
    }

    std::function<void()> configure;
    SceneObject *left = nullptr, *middle = nullptr, *right = nullptr;
    Stridekit::Enemy* enemy = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
    DarkestMinionAnimations* looks = nullptr;
    Engine::BoxCollider2D *hurtBox = nullptr, *jumpHazard = nullptr, *dashHazard = nullptr;
    Engine::Rigidbody2D* dummy = nullptr;
    HealthDisplay* display = nullptr;
    std::vector<SceneObject*> hearts;
    DarkestMinion* boss = nullptr;
    std::shared_ptr<Jump_Attack_DarkestMinionState> jump;
    std::shared_ptr<Dash_Attack_DarkestMinionState> dash;
};

TEST_F(Boss, WaitsInItsInitialStateUntilTheCinematicSetsItToAttack) {
    EXPECT_EQ(boss->CurrentState(), S::InitialAnimation);
    StepSeconds(5);
    EXPECT_EQ(boss->CurrentState(), S::InitialAnimation);
    boss->SetToAttackMode();
    EXPECT_EQ(boss->CurrentState(), S::Relax);
}

// One attack list and the full set of states that repeated choices from it must produce. Relax
// stands for no attack being available.
struct ChoiceCase {
    const char* name;
    std::vector<std::pair<bool, S>> elements;  // active flag, attack kind
    std::set<S> expected;
};

TEST_F(Boss, TheAttackChoiceTakesOnlyAttacksThatAreOn) {
    const std::vector<ChoiceCase> cases = {
        {"empty list", {}, {S::Relax}},
        {"all off", {{false, S::Jump}, {false, S::Dash}}, {S::Relax}},
        {"jump off, dash on", {{false, S::Jump}, {true, S::Dash}}, {S::Dash}},
        {"one on among three", {{false, S::Dash}, {true, S::Jump}, {false, S::Dash}}, {S::Jump}},
        {"both on", {{true, S::Jump}, {true, S::Dash}}, {S::Jump, S::Dash}},
    };
    for (const ChoiceCase& c : cases) {
        boss->attackStates.clear();
        for (const auto& [active, kind] : c.elements) {
            std::shared_ptr<Attack_DarkestMinionState> state;
            if (kind == S::Jump) state = std::make_shared<Jump_Attack_DarkestMinionState>();
            else state = std::make_shared<Dash_Attack_DarkestMinionState>();
            // The fixture's own attacks were in the list before its batch closed. These are added
            // later, so the test initialises them itself.
            state->OnInit();
            boss->attackStates.push_back({active, state});
        }
        std::set<S> seen;
        // Collects the results of many draws and compares whole sets, so one wrong pick fails and
        // so does an attack that is not picked. If two attacks are equally likely, 200 draws miss
        // one of them with a chance of 2 to the power of -199.
        for (int i = 0; i < 200; ++i) seen.insert(boss->GetAvailableAttackState());
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

TEST_F(Boss, WithNoAttackOnItKeepsRelaxing) {
    boss->attackStates.clear();
    boss->SetToAttackMode();
    // Ten seconds leave time for several choices; with an empty list each one yields Relax again
    // and the boss stays at its waypoint.
    StepSeconds(10);
    EXPECT_EQ(boss->CurrentState(), S::Relax);
    EXPECT_FLOAT_EQ(BossX(), -6);
}

TEST_F(Boss, WaypointsAreChosenAlongXAndTiesGoLeft) {
    struct Case {
        float bossX;
        float heroX;
        float nearest, furthest, towardsHero;
    };
    // The middle waypoint is not a candidate: with the boss at 0 it would be nearest, yet -6 is
    // expected. With the boss at 4, the left point is 10 away and the right one 2, so 6 is
    // nearest; the hero at -2 lies to the left, which gives -6.
    const Case cases[] = {
        {-6, 0, -6, 6, 6},   // at the left waypoint, hero to the right
        {4, -2, 6, -6, -6},  // near the right one, hero to the left
        {0, 0, -6, -6, 6},   // halfway: both choices are the left one; a hero straight above counts as right
    };
    for (const Case& c : cases) {
        boss->GetTransform().SetPosition({c.bossX, 3, 0});
        hero->GetTransform().SetPosition({c.heroX, 0, 0});
        EXPECT_FLOAT_EQ(boss->GetNearestWayPoint().x, c.nearest) << c.bossX;
        EXPECT_FLOAT_EQ(boss->GetFurthestWayPoint().x, c.furthest) << c.bossX;
        EXPECT_FLOAT_EQ(boss->GetPointInHeroDirection().x, c.towardsHero) << c.bossX;
    }
}

TEST_F(Boss, AJumpGoesAwayFromItsWaypointWithTheHazardOnOnlyWhileComingDown) {
    boss->attackStates = {{true, jump}};
    boss->SetState(S::Jump);
    // The checks fall at 0.5, 0.9, 1.1 and 1.6 seconds after the jump starts. They sit inside the
    // rise, the descent, the pause after landing and the relax state, away from the frames where
    // one passes into the next.
    StepSeconds(0.5f);
    EXPECT_FALSE(jumpHazard->Enabled()) << "going up";
    EXPECT_FALSE(hurtBox->Enabled());
    StepSeconds(0.4f);
    EXPECT_TRUE(jumpHazard->Enabled()) << "coming down";
    StepSeconds(0.2f);
    EXPECT_FALSE(jumpHazard->Enabled()) << "landed";
    EXPECT_TRUE(hurtBox->Enabled()) << "open to hits after landing";
    EXPECT_NEAR(BossX(), 6, 1e-3);
    EXPECT_NEAR(boss->GetTransform().Position().y, 0, 1e-3);
    StepSeconds(0.5f);
    EXPECT_EQ(boss->CurrentState(), S::Relax);
}

TEST_F(Boss, AJumpWithoutAPathAwayGoesBackToRelax) {
    // The sole path ends where the boss already stands, so none leads away. The fall back to Relax
    // happens within SetState, as no step runs before the check.
    jump->paths = {JumpPath{{Engine::Handle<SceneObject>(left)}}};
    boss->SetState(S::Jump);
    EXPECT_EQ(boss->CurrentState(), S::Relax);
}

TEST_F(Boss, AHitDuringTheJumpsDescentEndsTheJumpAndTurnsTheHazardOff) {
    // Taking the jump off the list stops it from being chosen, but SetState can still enter it.
    boss->attackStates = {{true, dash}};
    boss->SetState(S::Jump);
    // 0.9 seconds is within the descent, the part of the jump in which its hazard is on.
    StepSeconds(0.9f);
    ASSERT_TRUE(jumpHazard->Enabled());
    const float x = BossX();
    Hit();
    EXPECT_EQ(boss->CurrentState(), S::Damaged);
    EXPECT_FALSE(jumpHazard->Enabled());
    EXPECT_FALSE(sprite->Enabled()) << "the dummy flies in the boss's place";
    EXPECT_TRUE(dummy->Owner().ActiveSelf());
    // Long enough for time to run again after the hit's stop, so a jump move still alive would
    // shift x.
    StepSeconds(1);
    EXPECT_FALSE(jumpHazard->Enabled());
    EXPECT_FLOAT_EQ(BossX(), x) << "the jump's moves are gone";
}

TEST_F(Boss, AHitStopsTimeForAFifthOfARealSecond) {
    boss->SetToAttackMode();
    Hit();
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // The steps go on counting real time while the scale is 0. After 0.1 seconds the stop still
    // holds; after 0.25 it is over.
    StepSeconds(0.1f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    StepSeconds(0.15f);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(Boss, ASecondHitWhileDamagedIsIgnoredAndTheNextAttackFollowsAtOnce) {
    boss->attackStates = {{false, jump}, {true, dash}};
    boss->SetToAttackMode();
    // Both hits arrive without a step between them. The first enters Damaged and takes health and
    // hearts from 3 to 2; the second must change neither.
    Hit();
    Hit();
    EXPECT_EQ(enemy->health, 2);
    EXPECT_EQ(HeartsShown(), 2);
    std::vector<S> states;
    // Samples the state after each of 240 steps and notes it when it differs from the last one, so
    // a long stay gives one entry. A state that came and went within a single step would not show.
    for (int i = 0; i < 60 * 4; ++i) {
        Step();
        if (states.empty() || states.back() != boss->CurrentState()) states.push_back(boss->CurrentState());
    }
    EXPECT_EQ(states, (std::vector<S>{S::Damaged, S::Dash})) << "no relax between the return and the attack";
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_FALSE(dummy->Owner().ActiveSelf());
}

TEST_F(Boss, TheLastHitDiesWithoutTouchingTheHeartsAndLaterHitsAreIgnored) {
    // Health and hearts are both set to 1 so they agree before the fatal hit. Afterwards health is
    // 0 while one heart still shows, because dying leaves the display alone.
    enemy->health = 1;
    display->SetHealth(1);
    boss->SetToAttackMode();
    Hit();
    EXPECT_EQ(boss->CurrentState(), S::Died);
    EXPECT_EQ(enemy->health, 0);
    EXPECT_EQ(HeartsShown(), 1);
    Hit();
    EXPECT_EQ(enemy->health, 0);
    // Time comes back slowly after the stop.
    StepSeconds(1);
    // One second after the hit the scale lies strictly between 0 and 1, which tells a gradual
    // return from a jump straight back to 1.
    EXPECT_GT(Engine::Time::TimeScale(), 0);
    EXPECT_LT(Engine::Time::TimeScale(), 1);
    StepSeconds(6);
    EXPECT_NEAR(Engine::Time::TimeScale(), 1, 1e-4);
    EXPECT_EQ(boss->CurrentState(), S::Died);
}

TEST_F(Boss, TheHurtBoxIsOffAndTintedWhileAHazardIsOn) {
    boss->ActivateHazard(DarkestMinion::Hazards::Dash, true);
    EXPECT_TRUE(dashHazard->Enabled());
    EXPECT_FALSE(hurtBox->Enabled());
    EXPECT_EQ(sprite->color, looks->attackColor);
    // The hurt box started switched off, so ending a hazard does not restore the earlier state: it
    // opens the boss to hits.
    boss->ActivateHazard(DarkestMinion::Hazards::Dash, false);
    EXPECT_TRUE(hurtBox->Enabled());
    EXPECT_EQ(sprite->color, Engine::Color::White());
}

TEST_F(Boss, LookingTurnsTheBossWithZeroCountingAsRight) {
    // The argument is a world position, not a direction: -10 minus the boss's -6 is negative, so
    // it faces left. Its own x gives a difference of 0, which counts as right.
    boss->LookAt(-10);
    EXPECT_EQ(boss->GetTransform().LocalScale().x, -1);
    boss->LookAt(BossX());
    EXPECT_EQ(boss->GetTransform().LocalScale().x, 1);
}

TEST_F(Boss, TheTransformationRaisesTheStoneAndGrowsTheSprite) {
    SceneObject* stone = world->CreateObject("Stone", &boss->GetTransform());
    stone->GetTransform().SetLocalScale({0, 0, 0});
    looks->darkstone = stone;
    // Short durations set by hand let the waits below be worked out from them.
    looks->showingTime = 0.5f;
    looks->darkStoneScaleDuration = 0.5f;
    looks->scaleTarget = 2;
    looks->timeToScale = 0.5f;
    bool done = false;
    boss->InitialBossAnimation().Then([&done] { done = true; });
    StepSeconds(0.6f);
    EXPECT_NEAR(stone->GetTransform().LocalPosition().y, looks->darkStoneOffsetTarget, 1e-3);
    EXPECT_NEAR(stone->GetTransform().LocalScale().x, 1, 1e-3);
    StepSeconds(0.5f + 2 + 0.5f + 0.2f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(stone->GetTransform().LocalScale().x, 0, 1e-3);
    EXPECT_NEAR(looks->GetTransform().LocalScale().x, 2, 1e-3);
    EXPECT_NEAR(looks->GetTransform().LocalPosition().y, 2, 1e-3) << "y0 1 moves to 2 y0";
}

TEST_F(Boss, TheContactBoxKnocksBackOnlyTheHeroOnceInHalfASecond) {
    SceneObject* o = world->CreateObject("Contact", &boss->GetTransform());
    auto* box = o->AddComponent<DarkestMinionHitBox>();
    // Another character touching the box is left alone.
    SceneObject* other = world->CreateObject("Other");
    // The other object has health and a collider, so neither of these may be enough to pass for
    // the hero.
    other->AddComponent<Stridekit::CharacterHealth>();
    auto* otherBody = other->AddComponent<Engine::BoxCollider2D>();
    // The trigger callback is called directly, so the test needs no overlap in the physics world.
    box->OnTriggerEnter2D(*otherBody);
    EXPECT_FALSE(box->hit);
    auto* heroBody = heroObject->GetComponent<Engine::BoxCollider2D>();
    box->OnTriggerEnter2D(*heroBody);
    EXPECT_TRUE(box->hit);
    // Two waits of 0.3 seconds fall on either side of the half second: 0.3 is too early, 0.6 is
    // past it.
    StepSeconds(0.3f);
    EXPECT_TRUE(box->hit) << "still re-arming";
    StepSeconds(0.3f);
    EXPECT_FALSE(box->hit);
    box->OnTriggerEnter2D(*heroBody);
    // No step runs between off and on, so the flag can be cleared by the switch alone and not by
    // the timer.
    box->SetEnabled(false);
    box->SetEnabled(true);
    EXPECT_FALSE(box->hit) << "switching the box off re-arms it at once";
}

}  // namespace
