/*
 * Plays knock-backs frame by frame and checks how far the hero is thrown and when control returns
 * to the ground movement. MakeHero configures the movement and lets the hero settle, Hit delivers
 * the damage, and the tests then step for as long as the knock-back is the active movement. Times
 * in seconds turn into frame counts through the fixture's dt, so changing it shifts the expected
 * numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>

#include "character/core/Character.hpp"
#include "character/health/HealthTypes.hpp"
#include "character/movements/damage/DamageMovementTypes.hpp"
#include "character/movements/damage/DamageMovement_ExplosiveForce.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::PlayableCharacter;

namespace {

// Knock-backs as a player takes them: standing on the floor, hit from the side, at 60 frames a
// second.
class KnockBackTest : public TestSupport::EngineFixture {
protected:
    KnockBackTest() {
        dt = 1.0f / 60.0f;
        RegisterHealthTypes();
        RegisterDamageMovementTypes();
    }

    DamageMovement_ExplosiveForce* MakeHero(const std::function<void(DamageMovement_ExplosiveForce&)>& setUp) {
        CharacterTests::FlatFloor(*world);
        DamageMovement_ExplosiveForce* knock = nullptr;
        hero = PlayableCharacter::Make(*world, {0, 0}, [&](Engine::SceneObject& o) {
            knock = o.AddComponent<DamageMovement_ExplosiveForce>();
            // The settings are applied while the hero is being built, ahead of the first Step.
            setUp(*knock);
        });
        // A few frames to settle, so that the ground movement is in control when the hit arrives.
        Step(5);
        return knock;
    }
    void Hit(DamageInfo info) {
        hits.push_back(info);
        hero.character->Damage(&hits.back());
    }
    /// Frames until the knock-back gives control back (at most `limit`).
    int FramesInControl(const Movement* knock, int limit = 300) {
        int frames = 0;
        while (frames < limit) {
            Step();
            // Checked after the Step, so the frame in which control passes on is not counted.
            if (hero.character->ActiveMovement() != knock) break;
            ++frames;
        }
        return frames;
    }

    PlayableCharacter hero;
    // Damage receives a pointer to the stored copy. Adding to the end of a deque leaves existing
    // elements where they are, so pointers to earlier hits stay valid.
    std::deque<DamageInfo> hits;
};

TEST_F(KnockBackTest, AHitTakenStandingThatCancelsOnGroundedPushesUntilTheLanding) {
    struct Case {
        const char* what;
        bool useAirMovement;
    };
    for (const Case& c : {Case{"moving itself", false}, Case{"falling as the air movement", true}}) {
        SCOPED_TRACE(c.what);
        // A new world for each case drops the earlier floor and hero; MakeHero then replaces the
        // pointers into the old one.
        world = std::make_unique<Engine::World>();
        auto* knock = MakeHero([&](DamageMovement_ExplosiveForce& k) {
            k.forceMultiplier = {5, 7};  // the shipped hero's
            k.explosionTime = 3;         // far longer than the hop
            k.drag = 4;
            k.fixedForce = true;
            k.cancelOnGrounded = true;
            k.useAirMovement = c.useAirMovement;
        });
        ASSERT_TRUE(hero.GroundInControl());
        // The direction points at the source, so the push goes the other way, towards negative x.
        Hit(DamageInfo(1, DamageType::PHYSICAL, {1, 0}));  // from the right
        float highest = 0;
        int frames = 0;
        for (; frames < 300 && hero.character->ActiveMovement() == knock; ++frames) {
            Step();
            highest = std::max(highest, hero.Position().y);
        }
        // Up at 7 and back under gravity: about half a second, not none and not the whole 3 s.
        EXPECT_GT(frames, 15) << "the push plays out in the air";
        // The full 3 seconds would take 180 frames, so an end before 60 shows that the landing
        // stopped the push.
        EXPECT_LT(frames, 60) << "and ends as the hero lands";
        EXPECT_GT(highest, 0.5f);
        EXPECT_LT(hero.Position().x, -0.8f) << "pushed away from the source";
        EXPECT_NEAR(hero.Position().y, 0, 0.05f);
        EXPECT_TRUE(hero.GroundInControl());
    }
}

// At 60 frames a second, 0.5 seconds is 30 frames; a margin of 2 covers the frames at either end.
TEST_F(KnockBackTest, APushAlongTheFloorThatCancelsOnGroundedRunsItsTime) {
    // Never off the ground, never a landing: the explosion time ends it.
    auto* knock = MakeHero([&](DamageMovement_ExplosiveForce& k) {
        // No vertical force, which keeps the hero on the floor throughout.
        k.forceMultiplier = {5, 0};
        k.explosionTime = 0.5f;
        k.drag = 4;
        k.fixedForce = true;
        k.cancelOnGrounded = true;
    });
    Hit(DamageInfo(1, DamageType::PHYSICAL, {-1, 0}));
    const int frames = FramesInControl(knock);
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_GT(hero.Position().x, 0.5f) << "slid away from the source on the left";
}

// A zero vector has no direction to scale or to fix at a set strength, so both force modes must
// give exactly zero. The movement still takes over and shows the hurt animation.
TEST_F(KnockBackTest, AHitWithoutADirectionPushesNowhere) {
    for (bool fixedForce : {true, false}) {
        SCOPED_TRACE(fixedForce ? "fixed force" : "scaled force");
        world = std::make_unique<Engine::World>();
        auto* knock = MakeHero([&](DamageMovement_ExplosiveForce& k) {
            k.forceMultiplier = {5, 7};
            k.explosionTime = 0.45f;
            k.drag = 4;
            k.fixedForce = fixedForce;
        });
        const Engine::Vec2 start = hero.Position();
        Hit(DamageInfo(1, DamageType::NONE, {0, 0}));  // out of breath, or an amount of damage only
        EXPECT_EQ(hero.character->Velocity(), Engine::Vec2(0, 0));
        EXPECT_EQ(knock->ExplosionForce(), Engine::Vec2(0, 0));
        // Lets the reaction play out before the position is compared; the frame count itself does
        // not matter here.
        FramesInControl(knock);
        EXPECT_NEAR(hero.Position().x, start.x, 1e-4f);
        EXPECT_NEAR(hero.Position().y, start.y, 1e-3f);
        EXPECT_EQ(knock->GetAnimationState(), AnimationState::HURT_NORMAL) << "the hurt reaction still plays";
    }
}

}  // namespace
