/*
 * Checks the movement that stomps on enemies from above and kicks hiding ones, using a live
 * character rig in a small physics world. The fixture builds the character with that movement
 * attached and places boxes whose hurt box records what it receives. Tests then either step the
 * world until the movement acts by itself, or disable it, set a velocity and call it directly.
 * Outcomes are read from the recorded hits and from the jumps logged by the rig's air movement.
 * Build has to run before anything else touches the rig or the movement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/health/IHurtable.hpp"
#include "character/movements/special/SpecialMovement_JumpOnHead.hpp"
#include "character/worldkit/SpecialMovementHooks.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "fakes/BridgeRig.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/LiveCharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

// The character's rays are cast against layers 0, 4 and 8 to 15 only.
constexpr int kEnemyLayer = 8;
// Also within the layers the rays are cast against, so a box here can be detected and the enemy
// mask alone decides whether it counts.
constexpr int kOtherLayer = 9;

/// A world-kit enemy as the stomp sees it.
class FakeEnemy : public FakeMob, public IEnemy {
public:
    bool hiding = false;
    bool IsHiding() const override { return hiding; }
};

/// A hurt box that records the hits it takes; its owner is the mob the test gives.
class RecordingHurtBox : public Engine::Component, public IHurtable {
public:
    // Stays null for a box that belongs to no enemy, and Mob() then reports null.
    IMob* owner = nullptr;
    std::vector<DamageInfo> hits;
    // Stores a copy, so each entry keeps the values of its own hit even if the caller changes or
    // reuses the object behind the pointer.
    void Damage(DamageInfo* info) override { hits.push_back(*info); }
    IMob* Mob() override { return owner; }
};

class HeadBounce : public TestSupport::EngineFixture {
protected:
    void Build(Vec2 position = {0, 0}) {
        rig = LiveCharacterRig::Make(*world, position, [&](Engine::SceneObject& o) {
            auto* c = o.GetComponent<Character>();
            // Bits 0, 8 and 9 are set: 1 + 256 + 512 = 769.
            c->layerMask = 1 | (1 << kEnemyLayer) | (1 << kOtherLayer);  // enemies are seen, not stood on
            stomp = o.AddComponent<SpecialMovement_JumpOnHead>();
        });
        stomp->damageAmount = 2;
        stomp->bobbleHeight = 1.5f;
    }

    /// A box on a layer carrying a recording hurt box; with `enemy` its owner is a world-kit enemy.
    RecordingHurtBox* AddHurtBox(Vec2 center, Vec2 size, int layer, bool enemy = true) {
        Engine::BoxCollider2D* box = MakeBox(*world, center, size, layer, "Enemy");
        auto* hurtBox = box->Owner().AddComponent<RecordingHurtBox>();
        if (enemy) {
            // The parameter hides the member of the same name, so `this->` is needed to reach the
            // pointer that tests use later.
            this->enemy = box->Owner().AddComponent<FakeEnemy>();
            hurtBox->owner = this->enemy;
        }
        return hurtBox;
    }

    /// Standing on a floor with an enemy's top just under the feet; the rays have been cast.
    RecordingHurtBox* StandOverEnemy(int layer) {
        Build();
        MakeFloor(*world, 0.0f);
        // The box spans x -1 to 1 and y 0 to 0.2, so its lower edge is at the height given to the
        // floor.
        RecordingHurtBox* hurtBox = AddHurtBox({0, 0.1f}, {2, 0.2f}, layer);
        stomp->SetEnabled(false);  // asked directly
        Step(3);
        return hurtBox;
    }

    // The rig and both pointers refer to objects in the current world. Replacing `world` leaves
    // them stale until Build and AddHurtBox have run again.
    LiveCharacterRig rig;
    SpecialMovement_JumpOnHead* stomp = nullptr;
    FakeEnemy* enemy = nullptr;
};

TEST_F(HeadBounce, EnemyLayersAreTestedByMembershipSoMasksOfSeveralLayersStomp) {
    struct Case {
        const char* name;
        int32_t mask;
        int enemyLayer;
        bool stomps;
    };
    const Case cases[] = {
        {"one layer, the enemy's", 1 << kEnemyLayer, kEnemyLayer, true},
        {"two layers, the first the enemy's", (1 << kEnemyLayer) | (1 << kOtherLayer), kEnemyLayer, true},
        {"two layers, the second the enemy's", (1 << kEnemyLayer) | (1 << kOtherLayer), kOtherLayer, true},
        {"another layer", 1 << kOtherLayer, kEnemyLayer, false},
        {"no mask: any layer", 0, kEnemyLayer, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world, so no character or enemy box from the previous case can be
        // found by the rays.
        world = std::make_unique<Engine::World>();
        StandOverEnemy(c.enemyLayer);
        stomp->enemyLayerMask = c.mask;
        // Without a downward velocity no stomp is looked for, and the mask would have no influence
        // on the answer.
        rig.character->SetVelocity({0, -1});
        EXPECT_EQ(stomp->WantsSpecialMove(), c.stomps);
        EXPECT_EQ(stomp->WaitingToJump(), c.stomps);
        EXPECT_EQ(stomp->CountsLayer(c.enemyLayer), c.stomps);
    }
}

TEST_F(HeadBounce, AStompIsOnlyLookedForWhileMovingDown) {
    StandOverEnemy(kEnemyLayer);
    // Position and enemy stay the same for all three velocities, so only the vertical speed
    // changes the answer: 2 and exactly 0 are refused, -0.1 is enough.
    for (float vy : {0.0f, 2.0f}) {
        rig.character->SetVelocity({0, vy});
        EXPECT_FALSE(stomp->WantsSpecialMove()) << vy;
    }
    rig.character->SetVelocity({0, -0.1f});
    EXPECT_TRUE(stomp->WantsSpecialMove());
    EXPECT_NE(stomp->EnemyHurtBox(), nullptr);
}

TEST_F(HeadBounce, FallingOnAnEnemyDamagesItOnceAndBouncesAsHighAsSet) {
    Build({0, 0.5f});
    // The box spans y -1 to 0, so its top lies 0.5 below the starting point and the character has
    // to fall onto it.
    RecordingHurtBox* hurtBox = AddHurtBox({0, -0.5f}, {2, 1}, kEnemyLayer);
    int frames = 0;
    // The frame limit makes a stomp that never happens end in a failed assertion instead of an
    // endless loop.
    while (hurtBox->hits.empty() && frames < 30) {
        Step();
        ++frames;
    }
    ASSERT_EQ(hurtBox->hits.size(), 1u);
    // This refers into the vector, so it must not be used after the later Step(5): another
    // recorded hit could move the storage.
    const DamageInfo& hit = hurtBox->hits[0];
    EXPECT_EQ(hit.GetDamageType(), DamageType::HEAD_STOMP);
    EXPECT_EQ(hit.Amount(), 2);
    EXPECT_EQ(hit.DamageCauser, static_cast<IMob*>(rig.character));
    EXPECT_GT(hit.Direction().y, 0.0f) << "from the enemy towards the character above it";
    ASSERT_EQ(rig.air->jumps.size(), 1u);
    EXPECT_FLOAT_EQ(rig.air->jumps[0].height, 1.5f);
    EXPECT_EQ(rig.air->jumps[0].count, 1) << "the bounce counts as the first jump";
    EXPECT_EQ(rig.character->ActiveMovement(), stomp);
    Step(5);
    EXPECT_EQ(hurtBox->hits.size(), 1u) << "rising, no second stomp";
    EXPECT_NE(rig.character->ActiveMovement(), stomp) << "control lasts the one frame";
}

TEST_F(HeadBounce, NoBobbleHeightNoBounce) {
    Build({0, 0.5f});
    // Zero height switches off only the bounce; the enemy is still expected to take its one hit.
    stomp->bobbleHeight = 0;
    RecordingHurtBox* hurtBox = AddHurtBox({0, -0.5f}, {2, 1}, kEnemyLayer);
    for (int i = 0; i < 30 && hurtBox->hits.empty(); ++i) Step();
    EXPECT_EQ(hurtBox->hits.size(), 1u);
    EXPECT_TRUE(rig.air->jumps.empty());
}

TEST_F(HeadBounce, AHurtBoxThatIsNoEnemysIsBouncedOnButNotDamaged) {
    Build({0, 0.5f});
    RecordingHurtBox* hazard = AddHurtBox({0, -0.5f}, {2, 1}, kEnemyLayer, false);
    // Waits for the bounce rather than for a hit, because with a null owner no hit is expected and
    // a loop on `hits` would run to its limit.
    for (int i = 0; i < 30 && rig.air->jumps.empty(); ++i) Step();
    EXPECT_EQ(rig.air->jumps.size(), 1u);
    EXPECT_TRUE(hazard->hits.empty());
}

TEST_F(HeadBounce, TheCharactersOwnHurtBoxIsNeverStomped) {
    Build();
    MakeFloor(*world, 0.0f);
    Engine::SceneObject* body = world->CreateObject("HurtBox");
    body->SetLayer(kEnemyLayer);
    body->GetTransform().SetParent(&rig.character->GetTransform(), false);
    // With a size of 1 by 2 this covers the character from its origin up to y 2. Layer and
    // downward velocity match those of a successful stomp, so what sets this box apart is its
    // owner.
    body->GetTransform().SetLocalPosition({0, 1, 0});
    body->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 2});
    body->AddComponent<RecordingHurtBox>()->owner = rig.character;
    stomp->SetEnabled(false);
    Step(3);
    rig.character->SetVelocity({0, -1});
    EXPECT_FALSE(stomp->WantsSpecialMove());
}

TEST_F(HeadBounce, HidingEnemiesAreKickedInTheDirectionOfMotion) {
    struct Case {
        const char* name;
        bool kickHiding;
        bool hiding;
        float vx;
        bool kicks;
    };
    // A kick needs all three at once: the option enabled, the enemy hiding, and motion towards it.
    // Each refused case breaks just one of them.
    const Case cases[] = {
        {"hiding, moving towards it", true, true, 2, true},
        {"not hiding", true, false, 2, false},
        {"moving away", true, true, -2, false},
        {"standing still", true, true, 0, false},
        {"kicks not enabled", false, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world = std::make_unique<Engine::World>();
        Build();
        MakeFloor(*world, 0.0f);
        // Just right of the character, in reach of its right ray at half height.
        RecordingHurtBox* hurtBox = AddHurtBox({1.05f, 1}, {1, 2}, kEnemyLayer);
        enemy->hiding = c.hiding;
        stomp->kickHidingEnemies = c.kickHiding;
        stomp->SetEnabled(false);
        Step(3);
        // The vertical speed is 0, which rules out a stomp, so a wish to move can only mean a
        // kick.
        rig.character->SetVelocity({c.vx, 0});
        ASSERT_EQ(stomp->WantsSpecialMove(), c.kicks);
        EXPECT_EQ(stomp->WaitingToKick(), c.kicks);
        if (!c.kicks) continue;
        stomp->DoMove();
        ASSERT_EQ(hurtBox->hits.size(), 1u);
        EXPECT_EQ(hurtBox->hits[0].GetDamageType(), DamageType::HEAD_STOMP);
        EXPECT_LT(hurtBox->hits[0].Direction().x, 0.0f) << "towards the character on its left";
        EXPECT_FALSE(stomp->WaitingToKick());
        EXPECT_FLOAT_EQ(stomp->KickAnimationTimer(), SpecialMovement_JumpOnHead::KickTime);
        EXPECT_EQ(stomp->GetAnimationState(), AnimationState::ATTACK_KICK);
        EXPECT_TRUE(rig.air->jumps.empty()) << "a kick does not bounce";
        // Standing still keeps the re-enabled movement from starting another kick at the enemy,
        // which is still in reach and hiding.
        rig.character->SetVelocity({0, 0});
        stomp->SetEnabled(true);  // its own frame counts the kick down
        // The cast drops the fraction of a frame, and the extra frame makes up for it so that the
        // timer runs out.
        Step(static_cast<int>(SpecialMovement_JumpOnHead::KickTime / dt) + 1);
        EXPECT_EQ(stomp->GetAnimationState(), AnimationState::FALL) << "then the air movement's state";
    }
}

TEST_F(HeadBounce, MovementDataIsReadAtItsIndices) {
    Build();
    Step();
    MovementData data = {MovementVariable(int32_t{3}), MovementVariable(2.5f), MovementVariable(true),
                         MovementVariable(int32_t{1 << kEnemyLayer})};
    stomp->Init(*rig.character, data);
    EXPECT_EQ(stomp->damageAmount, 3);
    EXPECT_EQ(stomp->bobbleHeight, 2.5f);
    EXPECT_TRUE(stomp->kickHidingEnemies);
    EXPECT_EQ(stomp->enemyLayerMask, 1 << kEnemyLayer);
    EXPECT_EQ(stomp->HitRecord().Amount(), 3);
    EXPECT_EQ(stomp->HitRecord().GetDamageType(), DamageType::HEAD_STOMP);
    data.pop_back();
    // The list is now one entry short. The changed first entry would show up as a damage of 9 if
    // the remaining values were applied in part; the expected result is an error and the old 3.
    data[0].intValue = 9;
    stomp->Init(*rig.character, data);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Invalid movement data."));
    EXPECT_EQ(stomp->damageAmount, 3);
}

}  // namespace
