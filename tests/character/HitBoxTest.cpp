/*
 * Checks the timed hit boxes with which a character's attack hurts others: whom they hit, how
 * often, with what damage, and in which frames their collider is on. The fixture keeps an attacker
 * at the origin, adds targets with 10 health beside it, and attaches a hit box whose collider
 * stays off until Enable opens a window. Tests then step the world and read the target's health,
 * the raised events or the collider's state. Window times are counted in frame time, so several
 * tests set `dt` first and count frames from the call of Enable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/health/CharacterHitBox.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "fakes/CharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::CharacterRig;
using Engine::ConsoleLevel;

namespace {

/// A character with 10 health and a hurt box 1 wide and 2 tall above its origin.
struct Target {
    Character* character = nullptr;
    CharacterHealth* health = nullptr;
    CharacterHurtBox* hurtBox = nullptr;
    Engine::BoxCollider2D* collider = nullptr;

    // The 10 is the starting health MakeTarget assigns, so the two have to change together.
    bool Hurt() const { return health->CurrentHealth() < 10; }
};

class HitBoxTest : public TestSupport::EngineFixture {
protected:
    Target MakeTarget(Engine::Vec2 position) {
        Target t;
        t.character = CharacterRig::Make(*world, position).character;
        world->BeginBatch();
        t.health = t.character->Owner().AddComponent<CharacterHealth>();
        t.health->startingHealth = t.health->maxHealth = 10;
        t.health->startingLives = t.health->maxLives = 3;
        Engine::SceneObject* box = world->CreateObject("HurtBox", &t.character->GetTransform());
        box->GetTransform().SetLocalPosition({0, 1, 0});
        t.collider = box->AddComponent<Engine::BoxCollider2D>();
        t.collider->SetSize({1, 2});
        t.hurtBox = box->AddComponent<CharacterHurtBox>();
        world->EndBatch();
        return t;
    }

    /// A hit box 1 by 1 on a child of `owner` (or on its own object), its collider off until a
    /// window opens, initialised with a hit of 2 PHYSICAL.
    template <class Box = CharacterHitBox>
    Box* MakeHitBox(Character* owner, Engine::Vec2 local, bool withCollider = true) {
        // Without an owner the object has no parent, and the local position given below is then
        // its position in the world.
        Engine::SceneObject* o = world->CreateObject("HitBox", owner ? &owner->GetTransform() : nullptr);
        o->GetTransform().SetLocalPosition({local.x, local.y, 0});
        world->BeginBatch();
        if (withCollider) {
            auto* collider = o->AddComponent<Engine::BoxCollider2D>();
            collider->SetSize({1, 1});
            collider->SetIsTrigger(true);
            collider->SetEnabled(false);
        }
        Box* box = o->AddComponent<Box>();
        world->EndBatch();
        DamageInfo hit(2, DamageType::PHYSICAL, {});
        box->Init(&hit);
        return box;
    }

    void SetUp() override {
        // The attacker stands at the origin; its hit box reaches over its own hurt box and to
        // the right, where the targets stand.
        attacker = MakeTarget({0, 0});
        Step();
    }

    Target attacker;
};

TEST_F(HitBoxTest, ASingleHitWindowHurtsOnlyTheFirstAndAMultiHitWindowEachOnce) {
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multi-hit" : "single hit");
        // The hit box covers x -0.1 to 0.9. The targets begin at 0.5 and 0.7 and the attacker's
        // own hurt box ends at 0.5, so all three overlap it.
        Target a = MakeTarget({1.0f, 0});
        Target b = MakeTarget({1.2f, 0});
        CharacterHitBox* box = multi ? MakeHitBox<CharacterHitBoxWithMultiHit>(attacker.character, {0.4f, 1})
                                     : MakeHitBox<CharacterHitBox>(attacker.character, {0.4f, 1});
        int told = 0;
        const int id = attacker.character->AttackCausedDamage.Add(
            [&](Engine::Component&, const ExtraDamageInfoEventArgs&) { ++told; });
        Step();
        box->Enable(0, 10);
        // The overlap lasts for many frames, yet a target that was hit must lose 2 only once and
        // end at 8.
        Step(20);
        EXPECT_FALSE(attacker.Hurt()) << "its own hurt box is inside too";
        // Counts the hurt targets without fixing which one a single-hit box finds first.
        const int hurt = (a.Hurt() ? 1 : 0) + (b.Hurt() ? 1 : 0);
        EXPECT_EQ(hurt, multi ? 2 : 1);
        EXPECT_EQ(a.health->CurrentHealth(), a.Hurt() ? 8 : 10);
        EXPECT_EQ(b.health->CurrentHealth(), b.Hurt() ? 8 : 10);
        EXPECT_EQ(told, hurt);
        EXPECT_TRUE(box->HasHit());
        if (auto* m = dynamic_cast<CharacterHitBoxWithMultiHit*>(box)) {
            EXPECT_TRUE(m->HasHitMob(a.character));
            EXPECT_TRUE(m->HasHitMob(b.character));
            EXPECT_FALSE(m->HasHitMob(attacker.character));
        }
        // The handler holds a reference to `told`, which ends with this pass of the loop, so it
        // has to be removed before then.
        attacker.character->AttackCausedDamage.Remove(id);
        box->ForceStop();
        // Targets and box are removed at once, so the second pass starts with the attacker alone.
        world->DestroyImmediate(&a.character->Owner());
        world->DestroyImmediate(&b.character->Owner());
        world->DestroyImmediate(&box->Owner());
    }
}

TEST_F(HitBoxTest, AHitBoxNeverHurtsItsOwnCharacter) {
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multi-hit" : "single hit");
        // Centred on the attacker, the box lies wholly within its owner's hurt box, and that
        // overlap must not use up the single hit.
        CharacterHitBox* box = multi ? MakeHitBox<CharacterHitBoxWithMultiHit>(attacker.character, {0, 1})
                                     : MakeHitBox<CharacterHitBox>(attacker.character, {0, 1});
        Step();
        box->Enable(0, 10);
        Step(5);
        EXPECT_FALSE(attacker.Hurt());
        EXPECT_FALSE(box->HasHit()) << "the window is still open for somebody else";
        world->DestroyImmediate(&box->Owner());
    }
}

TEST_F(HitBoxTest, TheHitAimsFromTheTargetTowardsTheBoxAndNamesTheOwner) {
    Target a = MakeTarget({1.0f, 0});
    auto* box = MakeHitBox(attacker.character, {0.4f, 1});
    Engine::Vec2 direction;
    IMob* causer = nullptr;
    int amount = 0;
    // The values are copied out during the event. Their starting values of null and 0 make the
    // checks below fail if the event never comes.
    a.health->Damaged.Add([&](Engine::Component&, const DamageInfoEventArgs& e) {
        direction = e.GetDamageInfo()->Direction();
        causer = e.GetDamageInfo()->DamageCauser;
        amount = e.GetDamageInfo()->Amount();
    });
    // Replaces the 2 PHYSICAL given by MakeHitBox before the window opens, so the hit must carry
    // the later values.
    box->UpdateDamageInfo(4, DamageType::FIRE);
    Step();
    box->Enable(0, 1);
    Step(2);
    EXPECT_EQ(amount, 4);
    EXPECT_EQ(box->GetDamageInfo().GetDamageType(), DamageType::FIRE);
    // The box at (0.4, 1), the target's hurt box object at (1, 1).
    EXPECT_NEAR(direction.x, -0.6f, 1e-5);
    EXPECT_NEAR(direction.y, 0.0f, 1e-5);
    EXPECT_EQ(causer, static_cast<IMob*>(attacker.character));
    EXPECT_EQ(box->GetCharacter(), attacker.character);
}

TEST_F(HitBoxTest, AWindowIsLiveExactlyBetweenItsTimesInFrameTime) {
    struct Case {
        float dt, enable, disable;
        int firstLive, firstOff;  // frames after the call
    };
    // The frame numbers are the first multiples of dt that reach each time. At 1/16, 0.1 is
    // reached after 2 frames (0.125) and 0.3 after 5 (0.3125); at 1/32 it takes 4 and 10. Both
    // steps are powers of two, so their sums are exact and the case of equality is reliable.
    const std::vector<Case> cases = {
        {1.0f / 16, 0.1f, 0.3f, 2, 5},
        {1.0f / 32, 0.1f, 0.3f, 4, 10},
        {1.0f / 16, 0.125f, 0.25f, 2, 4},  // reaching a time exactly counts
        {1.0f / 16, 0.0f, 0.125f, 0, 2},   // 0 switches on in the calling frame
    };
    // Placed at x 3, away from the attacker and with no target near, so nothing but time affects
    // the collider.
    auto* box = MakeHitBox(attacker.character, {3, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " window (" << c.enable << ", " << c.disable << ")");
        dt = c.dt;
        Step();  // the frame of the call lasts dt too
        box->Enable(c.enable, c.disable);
        // Frame 0 looks at the state right after the call, before any step, and the two frames
        // past the end show that the collider stays off.
        for (int n = 0; n <= c.firstOff + 2; ++n) {
            if (n > 0) Step();
            EXPECT_EQ(box->Collider()->Enabled(), n >= c.firstLive && n < c.firstOff) << "frame " << n;
        }
    }
}

TEST_F(HitBoxTest, APauseFreezesTheWindow) {
    dt = 1.0f / 16;
    Step();
    auto* box = MakeHitBox(attacker.character, {3, 1});
    box->Enable(0.1f, 0.3f);
    Step(3);
    ASSERT_TRUE(box->Collider()->Enabled());
    TimeManager::Instance()->Pause(false);
    Step(50);
    EXPECT_TRUE(box->Collider()->Enabled());
    // Four frames of 1/16 have been counted. Had the paused frames counted as well, the timer
    // would be more than 3 seconds further on.
    EXPECT_FLOAT_EQ(box->HitTimer(), 0.25f);
    TimeManager::Instance()->UnPause(false);
    // One more counted frame gives 0.3125, which is past the closing time of 0.3.
    Step(2);
    EXPECT_FALSE(box->Collider()->Enabled());
}

TEST_F(HitBoxTest, EnablingAgainRestartsTheWindowAndAllowsANewHit) {
    dt = 1.0f / 16;
    Target a = MakeTarget({1.0f, 0});
    auto* box = MakeHitBox(attacker.character, {0.4f, 1});
    Step();
    box->Enable(0.1f, 0.3f);
    // The window opens at frame 2 and would close at frame 5, so it is still open when Enable is
    // called again.
    Step(4);
    ASSERT_EQ(a.health->CurrentHealth(), 8);
    ASSERT_TRUE(box->HasHit());
    box->Enable(0.1f, 0.3f);
    EXPECT_FALSE(box->Collider()->Enabled()) << "off at once";
    EXPECT_FALSE(box->HasHit());
    Step(1);
    EXPECT_FALSE(box->Collider()->Enabled());
    // Four frames after the second call the timer is again past 0.1. The target has not moved, so
    // it takes another 2 and drops from 8 to 6.
    Step(3);
    EXPECT_EQ(a.health->CurrentHealth(), 6);
}

TEST_F(HitBoxTest, ForceStopAndTheOpenEndedWindow) {
    auto* box = MakeHitBox(attacker.character, {3, 1});
    box->Enable(0, 0.5f);
    Step(3);
    box->ForceStop();
    EXPECT_FALSE(box->Collider()->Enabled());
    EXPECT_EQ(box->HitTimer(), 0);
    // Long enough to pass the original closing time, so a routine that was still running would
    // have had its chance to act.
    Step(40);
    EXPECT_FALSE(box->Collider()->Enabled()) << "the stopped routine does not come back";

    box->Enable();
    Step(100);
    EXPECT_TRUE(box->Collider()->Enabled()) << "on until stopped";
    box->ForceStop();
    EXPECT_FALSE(box->Collider()->Enabled());
}

TEST_F(HitBoxTest, AHitBoxWithoutOwnerWarnsAndStillHurts) {
    Target a = MakeTarget({5.0f, 0});
    // With no parent the box stands at (5, 1) in the world, the centre of the target's hurt box.
    auto* box = MakeHitBox(nullptr, {5, 1});
    EXPECT_EQ(box->OwnerMob(), nullptr);
    Step();
    box->Enable(0, 1);
    Step(2);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "Tried to DoHit() but no character has been set"));
    EXPECT_EQ(a.health->CurrentHealth(), 8);
}

TEST_F(HitBoxTest, AHitBoxWithoutColliderReportsItAndCannotBeSwitchedOn) {
    auto* box = MakeHitBox(attacker.character, {3, 1}, false);
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Error, "A CharacterHitBox must be on the same SceneObject as a Collider2D"));
    // There is nothing to switch on here; both forms of Enable and ForceStop have to cope with a
    // null collider.
    box->Enable();
    box->Enable(0, 1);
    Step(3);
    box->ForceStop();
    EXPECT_EQ(box->Collider(), nullptr);
}

TEST_F(HitBoxTest, AnOwnerThatIsGoneReadsAsNone) {
    Target a = MakeTarget({8.0f, 0});
    auto* box = MakeHitBox(a.character, {0, 1});
    ASSERT_EQ(box->OwnerMob(), static_cast<IMob*>(a.character));
    // Detached first, so that the box is not removed together with the character and can still be
    // asked for its owner.
    box->Owner().GetTransform().SetParent(nullptr);
    world->DestroyImmediate(&a.character->Owner());
    EXPECT_EQ(box->OwnerMob(), nullptr);
    EXPECT_EQ(box->GetCharacter(), nullptr);
}

}  // namespace
