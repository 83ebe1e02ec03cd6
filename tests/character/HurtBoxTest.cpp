/*
 * Checks how a hit on a hurt box becomes lost health, or is dropped because the box is disabled,
 * has no health to pass it to, or blocks it. MakeHero puts the health on the character and the
 * box, with an optional blocking attack, on child objects, so the box has to search up and down
 * the hierarchy. The tests then set input and box fields, call Damage and read the health
 * component. The last test skips the scene and feeds angles straight to the direction rule, whose
 * results explain the blocking table before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "character/core/Character.hpp"
#include "character/health/BlockDirection.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "character/health/HealthTypes.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "fakes/FakeInput.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::PlayableCharacter;
using Engine::ConsoleLevel;

namespace {

/// A blocking attack whose answer the test sets; it counts the questions.
class FakeBlock : public Engine::Component, public IBlockAttack {
public:
    bool blocking = true;
    int asked = 0;
    bool IsBlocking(DamageInfo*) override {
        ++asked;
        return blocking;
    }
};

/// The source of a hit at `degrees` from straight above, on the side the character faces for
/// positive angles (the direction points from the character towards the source).
Engine::Vec2 From(float degrees) {
    // Converts degrees to radians. Sine goes to x and cosine to y because the angle starts at
    // straight up: 0 gives {0, 1}, 90 gives about {1, 0} and -90 about {-1, 0}.
    const float r = degrees / 57.29578f;
    return {std::sin(r), std::cos(r)};
}

class HurtBoxTest : public TestSupport::EngineFixture {
protected:
    HurtBoxTest() { RegisterHealthTypes(); }

    /// A hero with 10 health, no invulnerability window, and a hurt box of the given kind on a
    /// child object; `shield` adds a blocking attack on another child.
    template <class Box> Box* MakeHero(bool shield = false) {
        CharacterTests::FlatFloor(*world);
        hero = PlayableCharacter::Make(*world, {0, 0}, [&](Engine::SceneObject& o) {
            health = o.AddComponent<CharacterHealth>();
            // With 10 health, the expected values in the tests can be read off directly: a hit of
            // 3 leaves 7, a hit of 2 leaves 8.
            health->startingHealth = health->maxHealth = 10;
            health->startingLives = health->maxLives = 3;
        });
        // The box sits on a child object, so it can only reach the health by looking through its
        // parents.
        Engine::SceneObject* boxObject = world->CreateObject("HurtBox", &hero.character->GetTransform());
        boxObject->SetLayer(8);  // off the rays' layer
        // The shield is added after the box, yet the box is expected to find it. Both therefore
        // stay inside one batch and ahead of the first Step.
        world->BeginBatch();
        boxObject->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 2});
        Box* box = boxObject->AddComponent<Box>();
        if (shield) block = world->CreateObject("Shield", &hero.character->GetTransform())->AddComponent<FakeBlock>();
        world->EndBatch();
        // One frame passes before the box is returned, since tests read its health and blocking
        // attack straight away.
        Step();
        return box;
    }

    // MakeHero overwrites these on each call. The pointers belong to the newest hero, and block
    // stays null unless a shield was asked for.
    PlayableCharacter hero;
    CharacterHealth* health = nullptr;
    FakeBlock* block = nullptr;
};

// Both Damage overloads are followed through: 10 - 3 = 7 for the described hit, then 7 - 2 = 5 for
// the bare amount.
TEST_F(HurtBoxTest, HitsGoToTheHealthFoundInTheParentsWhileTheBoxIsEnabled) {
    auto* box = MakeHero<CharacterHurtBox>();
    EXPECT_EQ(box->health.Get(), health);
    EXPECT_EQ(box->GetCharacter(), hero.character);
    EXPECT_EQ(box->Mob(), static_cast<IMob*>(hero.character));

    DamageInfo hit(3, DamageType::PHYSICAL, {1, 0});
    box->Damage(&hit);
    EXPECT_EQ(health->CurrentHealth(), 7);
    box->Damage(2);
    EXPECT_EQ(health->CurrentHealth(), 5);

    box->SetEnabled(false);
    // AUTO_KILL is included because it kills at full health through an enabled box, so it is the
    // strongest hit the disabled box has to ignore.
    DamageInfo kill(0, DamageType::AUTO_KILL, {1, 0});
    box->Damage(&hit);
    box->Damage(2);
    box->Damage(&kill);
    EXPECT_EQ(health->CurrentHealth(), 5) << "a disabled hurt box ignores every hit";
    EXPECT_FALSE(health->IsDying());
}

TEST_F(HurtBoxTest, AutoKillKillsAtFullHealthAndThroughInvulnerabilityWithNoCauser) {
    for (bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "blocking hurt box" : "plain hurt box");
        CharacterHurtBox* box = blocking ? MakeHero<CharacterBlockingHurtBox>() : MakeHero<CharacterHurtBox>();
        if (auto* b = dynamic_cast<CharacterBlockingHurtBox*>(box)) b->actionButton = -1;  // no block attack: taken
        // Set before the hit so that the death below shows AUTO_KILL passing through
        // invulnerability.
        health->SetInvulnerable();
        // Starts as the hero, not null, so the null expected below can only come from the event
        // handler having run and read a cleared causer.
        IMob* causer = hero.character;
        int died = 0;
        // The handler holds references to locals of this iteration. The hero is destroyed at the
        // end of the same iteration, while they still exist.
        health->Died.Add([&](Engine::Component&, const DamageInfoEventArgs& e) {
            ++died;
            causer = e.GetDamageInfo()->DamageCauser;
        });
        // The amount is 1 against 10 health, so the death has to come from the damage type. The
        // hero is named as causer to show that the event reports none.
        DamageInfo kill(1, DamageType::AUTO_KILL, {1, 0}, hero.character);
        box->Damage(&kill);
        EXPECT_EQ(died, 1);
        EXPECT_EQ(causer, nullptr);
        // One of the three lives set by MakeHero is gone.
        EXPECT_EQ(health->CurrentLives(), 2);
        // Clears the hero away so the next box kind is tested on a new one; health and box must
        // not be used after this.
        world->DestroyImmediate(&hero.character->Owner());
    }
}

TEST_F(HurtBoxTest, AHurtBoxWithoutHealthReportsItAndDropsHits) {
    Engine::SceneObject* o = world->CreateObject("Stray");
    world->BeginBatch();
    o->AddComponent<Engine::BoxCollider2D>();
    auto* box = o->AddComponent<CharacterHurtBox>();
    world->EndBatch();
    Step();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Unable to find CharacterHealth for CharacterHurtBox"));
    // Neither call has a health to reach, and the test only needs both to return normally. The
    // neutral answers below cover the queries.
    DamageInfo hit(3, DamageType::PHYSICAL, {1, 0});
    box->Damage(&hit);
    box->Damage(3);
    EXPECT_EQ(box->Mob(), nullptr);
    EXPECT_FALSE(box->IsInvulnerable());
}

// Each row changes one condition for a block: direction, facing, button, the attack's answer or
// the damage type. A hit loses its 2 points as soon as one of them fails.
TEST_F(HurtBoxTest, BlockingFollowsTheButtonTheDirectionAndTheBlockingAttack) {
    struct Case {
        const char* name;
        BlockDirection direction;
        // Measured in the world, not relative to the facing. The two agree only when facing is 1;
        // with facing -1 a source at -90 counts as 90, which is in front.
        float angle;
        bool taken;
        int facing = 1;    // the input's digital horizontal axis
        int vertical = 0;  // the input's digital vertical axis
        ButtonState button = ButtonState::HELD;
        // An index into the input's actions; -1 skips the button test, leaving the decision to the
        // direction and the attack.
        int actionButton = 0;
        bool attackBlocks = true;
        DamageType type = DamageType::PHYSICAL;
    };
    // FRONT_WITH_LOW_HIGH depends on the vertical axis. With down held, 140 is blocked and 10 gets
    // through; standing, or with up held, the low hit at 140 gets through.
    const std::vector<Case> cases = {
        {"not high: level in front", BlockDirection::FRONT_NOT_HIGH, 90, false},
        {"not high: from above", BlockDirection::FRONT_NOT_HIGH, 10, true},
        {"not high: from behind", BlockDirection::FRONT_NOT_HIGH, -90, true},
        {"not low: low in front", BlockDirection::FRONT_NOT_LOW, 140, true},
        {"not low: high in front", BlockDirection::FRONT_NOT_LOW, 60, false},
        {"front: in front", BlockDirection::FRONT, 90, false},
        {"front: behind", BlockDirection::FRONT, -90, true},
        {"front: straight above is no side", BlockDirection::FRONT, 0, true},
        {"back: behind", BlockDirection::BACK, -90, false},
        {"back: in front", BlockDirection::BACK, 90, true},
        {"all: from below", BlockDirection::ALL, 180, false},
        {"low-high, down held: low", BlockDirection::FRONT_WITH_LOW_HIGH, 140, false, 1, -1},
        {"low-high, down held: high", BlockDirection::FRONT_WITH_LOW_HIGH, 10, true, 1, -1},
        {"low-high, standing: high", BlockDirection::FRONT_WITH_LOW_HIGH, 10, false, 1, 0},
        {"low-high, standing: low", BlockDirection::FRONT_WITH_LOW_HIGH, 140, true, 1, 0},
        {"low-high, up held: like standing", BlockDirection::FRONT_WITH_LOW_HIGH, 140, true, 1, 1},
        {"facing left, source on the left", BlockDirection::FRONT, -90, false, -1},
        {"facing left, source on the right", BlockDirection::FRONT, 90, true, -1},
        {"button not pressed", BlockDirection::ALL, 90, true, 1, 0, ButtonState::NONE},
        {"button released this frame counts", BlockDirection::ALL, 90, false, 1, 0, ButtonState::UP},
        {"button pressed this frame counts", BlockDirection::ALL, 90, false, 1, 0, ButtonState::DOWN},
        {"no button test: the attack decides", BlockDirection::FRONT, -90, false, 1, 0, ButtonState::NONE, -1},
        {"the attack does not block", BlockDirection::ALL, 90, true, 1, 0, ButtonState::HELD, 0, false},
        {"unblockable kind", BlockDirection::ALL, 90, true, 1, 0, ButtonState::HELD, 0, true, DamageType::FIRE},
    };
    auto* box = MakeHero<CharacterBlockingHurtBox>(true);
    ASSERT_EQ(box->BlockingAttack(), block) << "found among the character's children";
    box->unblockableTypes = {DamageType::FIRE, DamageType::HOLY};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilled for each case, so a hit taken earlier does not shift the expected 8 or 10.
        health->SetCurrentHealth(10);
        box->blockDirection = c.direction;
        box->actionButton = c.actionButton;
        // No Step runs between these settings and the hit, so the box has to read facing, height
        // and button during Damage itself.
        hero.input->horizontalDigital = c.facing;
        hero.input->verticalDigital = c.vertical;
        hero.input->actions = {c.button};
        block->blocking = c.attackBlocks;
        // The factor 3 makes the direction longer than a unit vector; the angle must not depend on
        // its length.
        DamageInfo hit(2, c.type, From(c.angle) * 3.0f);
        box->Damage(&hit);
        EXPECT_EQ(health->CurrentHealth(), c.taken ? 8 : 10);
    }
}

// The source is on the left of a hero facing right, so the angle has to carry the minus sign of a
// hit from behind. The length 2 of the direction has no effect on it.
TEST_F(HurtBoxTest, BlockingLogsTheAngleOfTheHit) {
    auto* box = MakeHero<CharacterBlockingHurtBox>(true);
    box->blockDirection = BlockDirection::FRONT;
    hero.input->actions = {ButtonState::HELD};
    DamageInfo hit(2, DamageType::PHYSICAL, {-2, 0});
    box->Damage(&hit);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Info, "Angle:-90"));
}

// Direction and button both allow a block here, so the missing blocking attack is the only reason
// the hit lands, with the button test (0) and without it (-1).
TEST_F(HurtBoxTest, WithoutABlockingAttackEveryHitIsTaken) {
    auto* box = MakeHero<CharacterBlockingHurtBox>(false);
    box->blockDirection = BlockDirection::ALL;
    for (int actionButton : {0, -1}) {
        health->SetCurrentHealth(10);
        box->actionButton = actionButton;
        hero.input->actions = {ButtonState::HELD};
        DamageInfo hit(2, DamageType::PHYSICAL, {1, 0});
        box->Damage(&hit);
        EXPECT_EQ(health->CurrentHealth(), 8) << "action button " << actionButton;
    }
}

// The ranges leave out their end points: FRONT covers angles between 0 and 180, BACK between -180
// and 0, FRONT_NOT_HIGH between 50 and 180, FRONT_NOT_LOW between 0 and 130. The rows at -0.5,
// 50.5 and 129.5 lie just inside.
TEST_F(HurtBoxTest, TheDirectionRuleIsStrictAtItsBounds) {
    struct Case {
        BlockDirection direction;
        float angle;
        int vertical;
        // True means the direction allows a block, the reverse of `taken` in the blocking table.
        bool covered;
    };
    const std::vector<Case> cases = {
        {BlockDirection::FRONT, 0, 0, false},
        {BlockDirection::FRONT, 180, 0, false},
        {BlockDirection::BACK, -180, 0, false},
        {BlockDirection::BACK, -0.5f, 0, true},
        {BlockDirection::FRONT_NOT_HIGH, 50, 0, false},
        {BlockDirection::FRONT_NOT_HIGH, 50.5f, 0, true},
        {BlockDirection::FRONT_NOT_LOW, 130, 0, false},
        {BlockDirection::FRONT_NOT_LOW, 129.5f, 0, true},
        {BlockDirection::FRONT_WITH_LOW_HIGH, 50, -1, false},
        {BlockDirection::FRONT_WITH_LOW_HIGH, 130, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockDirectionRule::Covers(c.direction, c.angle, c.vertical), c.covered)
            << static_cast<int>(c.direction) << " at " << c.angle;
    // The second argument is the facing, and turning round flips the sign: {1, 0} is 90 when
    // facing right and -90 when facing left.
    EXPECT_FLOAT_EQ(BlockDirectionRule::HitAngle({0, 1}, 1), 0);
    EXPECT_FLOAT_EQ(BlockDirectionRule::HitAngle({1, 0}, 1), 90);
    EXPECT_FLOAT_EQ(BlockDirectionRule::HitAngle({1, 0}, -1), -90);
    // Straight below has to come out as 180 and not -180; the tolerance allows for floating-point
    // rounding.
    EXPECT_NEAR(BlockDirectionRule::HitAngle({0, -1}, 1), 180, 1e-3);
}

}  // namespace
