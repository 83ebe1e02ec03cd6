/*
 * Runs the damage reactions on a hero in a small simulated world and checks velocity, position,
 * animation state and who is in control. A test builds the hero with its reaction, hurts it either
 * through the character or by calling the reaction directly, then steps the world and looks again.
 * Reactions are placed as components, or made by the family component from a class name and a list
 * of values. The tests share one world per fixture, so loops over cases destroy their hero before
 * building the next. Times are counted in frames of 0.02 s: 75 steps are 1.5 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "character/core/Character.hpp"
#include "character/core/DamageMovement.hpp"
#include "character/core/Platform.hpp"
#include "character/health/HealthTypes.hpp"
#include "character/movements/damage/DamageMovementTypes.hpp"
#include "character/movements/damage/DamageMovement_AnimationOnly.hpp"
#include "character/movements/damage/DamageMovement_AnimationPerDamageType.hpp"
#include "character/movements/damage/DamageMovement_AnimationWithBobble.hpp"
#include "character/movements/damage/DamageMovement_ExplosiveForce.hpp"
#include "character/movements/damage/DamageMovement_RandomAnimation.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::PlayableCharacter;
using Engine::ConsoleLevel;

namespace {

// Holds the hero under test and the damage records dealt to it. Building another hero overwrites
// the field, so a loop has to destroy the old one first, while it can still be reached.
class DamageMovementTest : public TestSupport::EngineFixture {
protected:
    // Registration comes before any hero is built, because the family component finds its reaction
    // by class name.
    DamageMovementTest() {
        RegisterHealthTypes();
        RegisterDamageMovementTypes();
    }

    /// A hero at `start` above the floor with a reaction of type T placed directly, set up by
    /// `setUp` before it starts.
    template <class T> T* MakeHero(const std::function<void(T&)>& setUp = {}, Engine::Vec2 start = {0, 0}) {
        CharacterTests::FlatFloor(*world);
        T* reaction = nullptr;
        hero = PlayableCharacter::Make(*world, start, [&](Engine::SceneObject& o) {
            reaction = o.AddComponent<T>();
            // The set-up is optional, and calling an empty std::function throws, hence the check.
            if (setUp) setUp(*reaction);
        });
        // One frame has already run when the reaction is handed back, so the steps a test takes
        // are counted after it.
        Step();
        return reaction;
    }

    /// A hero whose reaction is made by the family component from `type` and `data`.
    DamageMovement* MakeHeroWithFamily(const std::string& type, MovementData data) {
        CharacterTests::FlatFloor(*world);
        DamageMovement* family = nullptr;
        hero = PlayableCharacter::Make(*world, {0, 0}, [&](Engine::SceneObject& o) {
            family = o.AddComponent<DamageMovement>();
            family->movementType = type;
            // The data came in by value, so moving it out leaves the caller's case table
            // untouched.
            family->movementData = std::move(data);
        });
        Step();
        // Returns the reaction that the family component made, not the family component itself.
        // The cast gives null when there is no such reaction, so callers check the result before
        // using it.
        return dynamic_cast<DamageMovement*>(family->Implementation());
    }

    void Hit(DamageInfo info) {
        // The character gets a pointer, so it is given the stored copy and not the parameter,
        // which is gone when this function returns.
        hits.push_back(info);
        hero.character->Damage(&hits.back());
    }

    PlayableCharacter hero;
    // A deque and not a vector: adding at the end of a deque does not move the records already in
    // it, so pointers from earlier hits stay valid.
    std::deque<DamageInfo> hits;
};

// --- knock-back ---

TEST_F(DamageMovementTest, AKnockBackPushesAwayFromTheSourcesSide) {
    struct Case {
        const char* name;
        bool fixedForce;
        Engine::Vec2 direction;  // towards the source
        Engine::Vec2 velocity;
    };
    // The numbers follow from a force of {5, 10}. A fixed force takes only the side from the
    // direction: a source on the right gives {-5, 10}, and x = 0 counts as a push to the right. A
    // scaled force multiplies each axis by the negated direction: {1, 0.5} gives {-1 * 5, -0.5 *
    // 10} = {-5, -5}, so a source above pushes down.
    const std::vector<Case> cases = {
        {"fixed, source on the right", true, {2, 0}, {-5, 10}},
        {"fixed, source on the left", true, {-2, 0}, {5, 10}},
        {"fixed, source straight above", true, {0, 1}, {5, 10}},
        {"scaled, source straight above pushes down", false, {0, 1}, {0, -10}},
        {"scaled, source up and right", false, {1, 0.5f}, {-5, -5}},
        {"scaled, source down and left", false, {-2, -1}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No movement data is loaded for a reaction placed directly, so the default force, time
        // and drag are set by hand.
        auto* knock = MakeHero<DamageMovement_ExplosiveForce>([&](DamageMovement_ExplosiveForce& k) {
            k.forceMultiplier = DamageMovement_ExplosiveForce::DefaultExplosionForce;
            k.explosionTime = DamageMovement_ExplosiveForce::DefaultExplosionTime;
            k.drag = DamageMovement_ExplosiveForce::DefaultDrag;
            k.fixedForce = c.fixedForce;
        });
        Hit(DamageInfo(1, DamageType::PHYSICAL, c.direction));
        EXPECT_EQ(hero.character->ActiveMovement(), knock);
        // Read before any step, so neither drag nor gravity has touched the velocity and it can be
        // compared exactly.
        EXPECT_EQ(hero.character->Velocity(), c.velocity);
        EXPECT_EQ(knock->ExplosionForce(), c.velocity);
        EXPECT_EQ(knock->GetAnimationState(), AnimationState::HURT_NORMAL);
        // A hurt ranks at 50; the death test for the bobble expects 100.
        EXPECT_EQ(knock->AnimationPriority(), 50);
        world->DestroyImmediate(&hero.character->Owner());
    }
}

TEST_F(DamageMovementTest, DragSlowsTheSlideWithoutTurningIt) {
    // The two drags take the two paths: 5 brakes little by little, while 100 would take away more
    // than the whole speed within one frame.
    for (float drag : {5.0f, 100.0f}) {
        SCOPED_TRACE(drag);
        MakeHero<DamageMovement_ExplosiveForce>([&](DamageMovement_ExplosiveForce& k) {
            k.forceMultiplier = {5, 0};
            // One second is longer than the 10 frames looked at, so the reaction does not run out
            // while the speeds are being collected.
            k.explosionTime = 1;
            k.drag = drag;
            k.fixedForce = true;
        });
        // The source is on the left, so the slide starts at +5 and a drag that turned it round
        // would show as a negative speed.
        Hit(DamageInfo(1, DamageType::PHYSICAL, {-1, 0}));
        std::vector<float> vx;
        for (int i = 0; i < 10; ++i) {
            Step();
            vx.push_back(hero.character->Velocity().x);
        }
        for (size_t i = 0; i < vx.size(); ++i) {
            EXPECT_GE(vx[i], 0) << "frame " << i;
            // Equal speeds are allowed, since a stopped slide stays at 0 from frame to frame.
            if (i > 0) { EXPECT_LE(vx[i], vx[i - 1]); }
        }
        if (drag > 50) {
            EXPECT_EQ(vx[0], 0) << "a drag that would turn the slide stops it";
        } else {
            EXPECT_GT(vx.back(), 0);
            EXPECT_GT(hero.Position().x, 0) << "slid away from the source on the left";
        }
        world->DestroyImmediate(&hero.character->Owner());
    }
}

TEST_F(DamageMovementTest, LandingEndsTheKnockBackOnlyWhenItCancelsOnGrounded) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancels on grounded" : "runs its time");
        auto* knock = MakeHero<DamageMovement_ExplosiveForce>(
            [&](DamageMovement_ExplosiveForce& k) {
                k.forceMultiplier = {3, 0};
                // Three seconds are 150 frames. The check after 75 frames falls inside that time,
                // so only the landing can have ended the reaction by then.
                k.explosionTime = 3;
                k.drag = 1;
                k.fixedForce = true;
                k.cancelOnGrounded = cancel;
            },
            {0, 2});
        // The hero starts 2 units up and must be airborne before the hit, otherwise there would be
        // no landing during the knock-back.
        ASSERT_TRUE(hero.AirInControl());
        Hit(DamageInfo(1, DamageType::PHYSICAL, {1, 0}));
        Step(75);  // 1.5 s: long landed, the explosion time not yet over
        EXPECT_NEAR(hero.Position().y, 0, 0.05f) << "the knock-back falls under gravity";
        // One comparison serves both cases: the knock-back is still active exactly when it does
        // not cancel on landing.
        EXPECT_EQ(hero.character->ActiveMovement() == knock, !cancel);
        // 75 + 80 = 155 frames are 3.1 s, just past the 3 s of the reaction, so control is back in
        // both cases.
        Step(80);
        EXPECT_TRUE(hero.GroundInControl());
        EXPECT_LE(knock->ExplosionTimer(), 0);
        world->DestroyImmediate(&hero.character->Owner());
    }
}

TEST_F(DamageMovementTest, UnderTheAirMovementTheKnockBackFallsAsTheAirMovementSays) {
    auto* knock = MakeHero<DamageMovement_ExplosiveForce>(
        [&](DamageMovement_ExplosiveForce& k) {
            // The push has no sideways part, so the height alone shows what gravity does.
            k.forceMultiplier = {0, 6};
            k.explosionTime = 2;
            k.useAirMovement = true;
            k.fixedForce = true;
        },
        {0, 3});
    Hit(DamageInfo(1, DamageType::PHYSICAL, {1, 0}));
    // Compares with the air movement's own answer instead of a fixed value, so the test holds
    // whichever answer that movement gives.
    EXPECT_EQ(knock->ShouldApplyGravity(), hero.air->ShouldApplyGravity());
    const float start = hero.Position().y;
    float highest = start;
    // Keeps the highest point over the 10 frames, so the check does not depend on whether the hero
    // is still rising at the last one.
    for (int i = 0; i < 10; ++i) {
        Step();
        highest = std::max(highest, hero.Position().y);
    }
    EXPECT_GT(highest, start) << "rising from the push";
    Step(90);
    EXPECT_NEAR(hero.Position().y, 0, 0.05f) << "landed";
}

// --- movement data ---

TEST_F(DamageMovementTest, MovementDataOfAnotherLengthIsReportedAndLeavesTheDefaults) {
    // The entries are read by position. The second is useAirMovement, the only flag that is false
    // here and the only one read back as false below; then come the time, the drag and two more
    // flags.
    const MovementData knockData = {MovementVariable(Engine::Vec2{5, 10}),
                                    MovementVariable(false),
                                    MovementVariable(1.5f),
                                    MovementVariable(4.0f),
                                    MovementVariable(true),
                                    MovementVariable(true)};
    struct Case {
        const char* type;
        MovementData data;
        bool valid;
        std::function<void(DamageMovement&)> check;  // with valid data
    };
    const std::vector<Case> cases = {
        {"DamageMovement_AnimationOnly",
         {MovementVariable(0.5f), MovementVariable(true)},
         true,
         [](DamageMovement& m) {
             // A cast to a reference throws when the object is of another class, so this also
             // shows that the name made the right reaction.
             auto& a = dynamic_cast<DamageMovement_AnimationOnly&>(m);
             EXPECT_FLOAT_EQ(a.animationLength, 0.5f);
             EXPECT_TRUE(a.applyGravity);
         }},
        {"DamageMovement_AnimationOnly", {MovementVariable(0.5f)}, false, {}},
        {"DamageMovement_AnimationOnly",
         {MovementVariable(0.5f), MovementVariable(true), MovementVariable(1.0f)},
         false,
         {}},
        {"DamageMovement_RandomAnimation",
         {MovementVariable(0.25f), MovementVariable(false)},
         true,
         [](DamageMovement& m) {
             EXPECT_FLOAT_EQ(dynamic_cast<DamageMovement_RandomAnimation&>(m).animationLength, 0.25f);
         }},
        {"DamageMovement_AnimationWithBobble",
         {MovementVariable(1.0f)},
         true,
         [](DamageMovement& m) {
             // The hero's gravity is -20: the hop speed that reaches 1 unit is the root of 40.
             EXPECT_FLOAT_EQ(dynamic_cast<DamageMovement_AnimationWithBobble&>(m).InitialVelocity(), std::sqrt(40.0f));
         }},
        {"DamageMovement_AnimationWithBobble", {}, false, {}},
        {"DamageMovement_ExplosiveForce", knockData, true,
         [](DamageMovement& m) {
             auto& k = dynamic_cast<DamageMovement_ExplosiveForce&>(m);
             EXPECT_EQ(k.forceMultiplier, (Engine::Vec2{5, 10}));
             EXPECT_FLOAT_EQ(k.explosionTime, 1.5f);
             EXPECT_FLOAT_EQ(k.drag, 4.0f);
             EXPECT_TRUE(k.fixedForce);
             EXPECT_TRUE(k.cancelOnGrounded);
             EXPECT_FALSE(k.useAirMovement);
         }},
        {"DamageMovement_ExplosiveForce", MovementData(knockData.begin(), knockData.begin() + 5), false, {}},
        {"DamageMovement_AnimationPerDamageType", {}, true, {}},
        {"DamageMovement_AnimationPerDamageType", {MovementVariable(1.0f)}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " with " << c.data.size() << " entries");
        // Clears messages of the previous case, which would otherwise count as an error of this
        // one.
        console.Clear();
        DamageMovement* made = MakeHeroWithFamily(c.type, c.data);
        // The reaction must exist even when its data is refused; bad data costs only the values,
        // not the component.
        ASSERT_NE(made, nullptr);
        // Checks both directions at once: the error appears for invalid data and stays away for
        // valid data.
        EXPECT_EQ(console.Contains(ConsoleLevel::Error, "Invalid movement data."), !c.valid);
        // Some valid rows have no check, and calling an empty function would throw.
        if (c.valid && c.check) c.check(*made);
        auto* knock = dynamic_cast<DamageMovement_ExplosiveForce*>(made);
        // The short list has five of six entries and begins with a good force. A force still at
        // zero shows that the entries were not applied up to the missing one. For other classes
        // the cast gives null and this is skipped.
        if (!c.valid && knock) { EXPECT_EQ(knock->forceMultiplier, Engine::Vec2{}); }
        world->DestroyImmediate(&hero.character->Owner());
    }
}

// --- animation only and random ---

TEST_F(DamageMovementTest, AnAnimationOnlyReactionHoldsForItsLengthThenGivesControlBack) {
    auto* reaction =
        MakeHero<DamageMovement_AnimationOnly>([](DamageMovement_AnimationOnly& r) { r.animationLength = 0.2f; });
    Hit(DamageInfo(1, DamageType::PHYSICAL, {1, 0}));
    Step();
    EXPECT_EQ(hero.character->ActiveMovement(), reaction);
    EXPECT_EQ(hero.character->GetAnimationState(), AnimationState::HURT_NORMAL);
    // The set-up leaves applyGravity alone, and its default keeps gravity off.
    EXPECT_FALSE(reaction->ShouldApplyGravity());
    Step(8);
    EXPECT_EQ(hero.character->ActiveMovement(), reaction) << "0.18 s of 0.2";
    // 1 + 8 + 3 = 12 frames are 0.24 s, past the 0.2 s of the reaction.
    Step(3);
    EXPECT_TRUE(hero.GroundInControl());
}

TEST_F(DamageMovementTest, ARandomReactionPlaysAStateFromItsListOrThePlainOne) {
    struct Case {
        std::vector<AnimationState> damaged, death;
        bool isDeath;
        std::set<AnimationState> allowed;
    };
    // An empty list falls back to the plain state, HURT_NORMAL or DEATH. The last two cases fill
    // both lists, so drawing from the wrong one would show up.
    const std::vector<Case> cases = {
        {{}, {}, false, {AnimationState::HURT_NORMAL}},
        {{}, {}, true, {AnimationState::DEATH}},
        {{AnimationState::HURT_HIGH, AnimationState::HURT_LOW},
         {AnimationState::CUSTOM_1},
         false,
         {AnimationState::HURT_HIGH, AnimationState::HURT_LOW}},
        {{AnimationState::HURT_HIGH},
         {AnimationState::CUSTOM_1, AnimationState::CUSTOM_2},
         true,
         {AnimationState::CUSTOM_1, AnimationState::CUSTOM_2}},
    };
    for (const Case& c : cases) {
        auto* reaction = MakeHero<DamageMovement_RandomAnimation>([&](DamageMovement_RandomAnimation& r) {
            r.damagedStates = c.damaged;
            r.deathStates = c.death;
            r.animationLength = 1;
        });
        std::set<AnimationState> seen;
        DamageInfo hit(1, DamageType::PHYSICAL, {1, 0});
        // With two states drawn equally often, missing one in 200 draws has a chance of about 2 /
        // 2^200, so the test is steady without a fixed seed.
        for (int i = 0; i < 200; ++i) {
            // Calls the reaction directly, so no health, steps or change of control are needed
            // between draws.
            reaction->Damage(&hit, c.isDeath);
            seen.insert(reaction->GetAnimationState());
        }
        EXPECT_EQ(seen, c.allowed) << "every state of the list, and only those, is played";
        world->DestroyImmediate(&hero.character->Owner());
    }
}

// --- per damage type ---

TEST_F(DamageMovementTest, APerTypeReactionPlaysTheRowOfTheKindElseTheNoneRowElseTheFirst) {
    // The rows differ in state and time, and fire and none also in gravity and collisions, so
    // reading the wrong row is noticed. fire and burnt share a kind on purpose, to show that the
    // earlier row wins.
    const DamageTypeToDamageAnimation fire{DamageType::FIRE, AnimationState::HURT_HIGH, 0.5f, true, RaycastType::FOOT};
    const DamageTypeToDamageAnimation none{DamageType::NONE, AnimationState::HURT_LOW, 0.3f, false, RaycastType::ALL};
    const DamageTypeToDamageAnimation burnt{DamageType::FIRE, AnimationState::CUSTOM_3, 1, false, RaycastType::ALL};
    struct Case {
        const char* name;
        std::vector<DamageTypeToDamageAnimation> rows;
        DamageType hit;
        AnimationState expected;
    };
    const std::vector<Case> cases = {
        {"the row of the kind", {none, fire}, DamageType::FIRE, AnimationState::HURT_HIGH},
        {"the NONE row for another kind", {fire, none}, DamageType::COLD, AnimationState::HURT_LOW},
        {"the first row without a NONE row", {fire}, DamageType::COLD, AnimationState::HURT_HIGH},
        {"the first row of the kind", {fire, burnt}, DamageType::FIRE, AnimationState::HURT_HIGH},
        {"no rows", {}, DamageType::FIRE, AnimationState::HURT_NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* reaction = MakeHero<DamageMovement_AnimationPerDamageType>([&](DamageMovement_AnimationPerDamageType& r) {
            r.damageAnimations = c.rows;
            r.deathAnimations = {burnt};
        });
        // The hit that follows must also replace whatever row this call has picked.
        reaction->Damage(nullptr, false);  // a missing record counts as NONE
        DamageInfo hit(1, c.hit, {1, 0});
        reaction->Damage(&hit, false);
        EXPECT_EQ(reaction->GetAnimationState(), c.expected);
        // Null when the list is empty. The checks below then expect the fallbacks: no gravity, all
        // collisions, a timer of 0 and no hold on control.
        const DamageTypeToDamageAnimation* row = reaction->CurrentRow();
        EXPECT_EQ(reaction->ShouldApplyGravity(), row ? row->applyGravity : false);
        EXPECT_EQ(reaction->ShouldDoBaseCollisions(), row ? row->collisionsToApply : RaycastType::ALL);
        EXPECT_FLOAT_EQ(reaction->AnimationTimer(), row ? row->animationTime : 0);
        EXPECT_EQ(reaction->ForceMaintainControl(), row != nullptr);
        // The same hit as a death must give CUSTOM_3, a state found in no expected hurt result, so
        // it can only come from the death rows.
        reaction->Damage(&hit, true);
        EXPECT_EQ(reaction->GetAnimationState(), AnimationState::CUSTOM_3) << "deaths read their own rows";
        world->DestroyImmediate(&hero.character->Owner());
    }
}

TEST_F(DamageMovementTest, APerTypeReactionWithoutDeathRowsWarnsAndPlaysTheDeathState) {
    auto* reaction = MakeHero<DamageMovement_AnimationPerDamageType>();
    // No set-up is passed, so both lists are empty, and the warning is already there after the one
    // step in MakeHero.
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "No death animations specified."));
    DamageInfo hit(1, DamageType::FIRE, {1, 0});
    reaction->Damage(&hit, true);
    EXPECT_EQ(reaction->GetAnimationState(), AnimationState::DEATH);
    // Unlike a hurt without rows, a death without rows still holds control.
    EXPECT_TRUE(reaction->ForceMaintainControl());
}

// --- bobble ---

TEST_F(DamageMovementTest, ABobbleHopsToItsHeightAndComesBackToWhereItStarted) {
    auto* bobble =
        MakeHero<DamageMovement_AnimationWithBobble>([](DamageMovement_AnimationWithBobble& b) { b.bobbleHeight = 1; });
    // Lets the hero settle on the floor first, so that start is its resting height.
    Step(5);
    ASSERT_TRUE(hero.GroundInControl());
    const float start = hero.Position().y;
    Hit(DamageInfo(1, DamageType::PHYSICAL, {1, 0}));
    float peak = start;
    int frames = 0;
    // The limit keeps a reaction that does not end from hanging the test. A hop of 1 unit under
    // gravity 20 starts at about 6.32 units/s and lasts 2 * 6.32 / 20 = 0.63 s, about 32 frames,
    // far below 200.
    while (hero.character->ActiveMovement() == bobble && frames < 200) {
        Step();
        ++frames;
        peak = std::max(peak, hero.Position().y);
        EXPECT_GE(hero.Position().y, start - 1e-5f) << "never below where it started";
    }
    // The tolerance is wide because positions are only seen once a frame and the exact top may
    // fall between two frames.
    EXPECT_NEAR(peak - start, 1.0f, 0.1f);
    EXPECT_LT(frames, 200) << "control comes back";
    EXPECT_NEAR(hero.Position().y, start, 0.01f);
    // With base collisions off the floor does not catch the hero, so the reaction itself has to
    // stop at the starting height.
    EXPECT_EQ(bobble->ShouldDoBaseCollisions(), RaycastType::NONE);
}

TEST_F(DamageMovementTest, ADeathBobbleFallsThroughEverythingAndKeepsControl) {
    auto* bobble =
        MakeHero<DamageMovement_AnimationWithBobble>([](DamageMovement_AnimationWithBobble& b) { b.bobbleHeight = 1; });
    Step(5);
    // Stored in hits as well, so the record outlives the steps that follow the kill.
    hits.emplace_back(1, DamageType::PHYSICAL, Engine::Vec2{1, 0});
    hero.character->Kill(&hits.back());
    // Two seconds of free fall after the hop would end near 6.32 * 2 - 10 * 4 = -27, so the bound
    // of -5 leaves ample room.
    Step(100);
    EXPECT_EQ(hero.character->ActiveMovement(), bobble);
    EXPECT_LT(hero.Position().y, -5) << "through the floor";
    EXPECT_EQ(hero.character->GetAnimationState(), AnimationState::DEATH);
    EXPECT_EQ(bobble->AnimationPriority(), 100);
}

TEST_F(DamageMovementTest, ABobbleLeavesItsPlatformOnlyWhenThisReactionIsADeath) {
    struct Case {
        const char* name;
        std::vector<bool> reactions;  // isDeath of each reaction in turn; the last is looked at
        bool keepsPlatform;
    };
    // The two mixed cases show that the latest reaction decides: a death flag left over from an
    // earlier one must not count.
    const std::vector<Case> cases = {
        {"a hurt keeps the platform", {false}, true},
        {"a death leaves it", {true}, false},
        {"a death after a hurt leaves it", {false, true}, false},
        {"a hurt after a death keeps it", {true, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* bobble = MakeHero<DamageMovement_AnimationWithBobble>(
            [](DamageMovement_AnimationWithBobble& b) { b.bobbleHeight = 1; });
        auto* platform = world->CreateObject("Platform")->AddComponent<Platform>();
        DamageInfo hit(1, DamageType::PHYSICAL, {1, 0});
        for (bool death : c.reactions) {
            // The platform is set again before each reaction, so what is seen at the end was done
            // by the last one and not by an earlier death.
            hero.character->SetParentPlatform(platform);
            bobble->Damage(&hit, death);
        }
        EXPECT_EQ(hero.character->ParentPlatform() == platform, c.keepsPlatform);
        // Detaches the hero before both objects are destroyed, so it does not hold a platform that
        // is going away.
        hero.character->SetParentPlatform(nullptr);
        world->DestroyImmediate(&hero.character->Owner());
        world->DestroyImmediate(&platform->Owner());
    }
}

}  // namespace
