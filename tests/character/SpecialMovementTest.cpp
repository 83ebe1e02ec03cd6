/*
 * Steps a live character through its special movements frame by frame and checks which movement
 * holds control, which animation state is reported and where the character ends up. SpecialFixture
 * puts the movement under test on a character, with a floor and an animator if asked, and derived
 * fixtures add the platform, weapon or hook setup. Tests set input, velocity or platform flags,
 * call Step and read the outcome. The character merely reports an animation state; the test plays
 * it on the animator by hand. Build comes first, and again after a test replaces the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/core/Platform.hpp"
#include "character/movements/special/SpecialMovementPlatform.hpp"
#include "character/movements/special/SpecialMovementTypes.hpp"
#include "character/movements/special/SpecialMovement_AnimatorTargetted.hpp"
#include "character/movements/special/SpecialMovement_GrapplingHook.hpp"
#include "character/movements/special/SpecialMovement_HangFromCeiling.hpp"
#include "character/movements/special/SpecialMovement_JumpOnHead.hpp"
#include "character/movements/special/SpecialMovement_PlayAnimation.hpp"
#include "character/movements/special/SpecialMovement_Rail.hpp"
#include "character/movements/special/SpecialMovement_WeildWeapon.hpp"
#include "character/worldkit/SpecialMovementHooks.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "fakes/BridgeRig.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/LiveCharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

/// A character (with movement M first in its list) and, when asked, an animator on a child
/// that knows the given states, each one pass of half a second.
template <class M> class SpecialFixture : public TestSupport::EngineFixture {
protected:
    // The movement is added inside the callback, while Make is still putting the character
    // together, so it is part of the character before the first frame. An empty `states` list
    // builds no animator at all, which is how the tests for a missing animator get their setup.
    void Build(Vec2 position, const std::vector<std::string>& states, bool floor = true) {
        rig = LiveCharacterRig::Make(*world, position, [&](Engine::SceneObject& o) { movement = o.AddComponent<M>(); });
        if (floor) MakeFloor(*world, 0.0f);
        if (!states.empty()) {
            Engine::SceneObject* art = world->CreateObject("Art");
            art->GetTransform().SetParent(&rig.character->GetTransform(), false);
            animator = art->AddComponent<Engine::Animator>();
            animator->SetRuntimeController(MakeStates(states, 5, false));
        }
    }
    /// Steps until `done` holds, at most `frames` frames; the frames taken, or -1.
    template <class F> int StepUntil(F done, int frames = 100) {
        // `done` is tested after each step and not before the first, so the smallest success is 1
        // even if the condition already held. Callers can therefore write "greater than 0" for "it
        // happened", and the -1 for a timeout fails that check.
        for (int i = 1; i <= frames; ++i) {
            Step();
            if (done()) return i;
        }
        return -1;
    }

    // Build reassigns the rig and the movement, so after `world` is replaced they must not be
    // touched until Build has run again. The animator is reassigned only when states are given.
    LiveCharacterRig rig;
    M* movement = nullptr;
    Engine::Animator* animator = nullptr;
};

// ---------------------------------------------------------------- played animation

using PlayAnimation = SpecialFixture<SpecialMovement_PlayAnimation>;

// Control passes in the frame after Play, not inside the call. From there the movement waits for
// the animator to show the requested state, and then for that state to finish.
TEST_F(PlayAnimation, PlaysTheStateOnceThroughThenGivesControlBack) {
    Build({0, 0}, {"IDLE", "INTERACTION_0"});
    Step(2);
    EXPECT_EQ(movement->GetAnimationState(), AnimationState::IDLE) << "before any Play";
    movement->Play(AnimationState::INTERACTION_0);
    Step();
    ASSERT_EQ(rig.character->ActiveMovement(), movement);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::INTERACTION_0);
    Step(5);
    EXPECT_EQ(rig.character->ActiveMovement(), movement) << "waits for the animator to show the state";
    // Nothing in this setup forwards the character's reported state to the animator, so the test
    // starts the state itself. The frame count below runs from here.
    animator->Play("INTERACTION_0");
    const int frames = StepUntil([&] { return rig.character->ActiveMovement() != movement; });
    // The state lasts half a second: with a frame of 0.02 s that is 0.5 / 0.02 = 25 frames. The
    // margin of 2 covers the frames spent noticing the end and handing over control.
    EXPECT_NEAR(frames, 0.5f / dt, 2);
    EXPECT_FALSE(movement->MoveStarted());
}

TEST_F(PlayAnimation, ALoopingAnimationKeepsControlUntilStopped) {
    Build({0, 0}, {"IDLE", "INTERACTION_0"});
    movement->loopUntilInterrupted = true;
    Step(2);
    movement->Play(AnimationState::INTERACTION_0);
    Step();
    animator->Play("INTERACTION_0");
    // Sixty frames are more than two lengths of the state, so a movement that ended with the first
    // pass would have lost control by now.
    Step(60);
    EXPECT_EQ(rig.character->ActiveMovement(), movement);
    movement->StopAnimation();
    Step();
    EXPECT_NE(rig.character->ActiveMovement(), movement);
}

// The one gravity flag decides three things together: which base collisions run, whether the
// character drops, and which state is reported while airborne. Without gravity the character hangs
// at y = 5 and keeps the played state; with it the feet collide and the fall state replaces the
// played one.
TEST_F(PlayAnimation, GravityAndCollisionsAsConfigured) {
    struct Case {
        bool gravity;
        RaycastType collisions;
        bool falls;
        AnimationState airborneState;
    };
    for (const Case& c : {Case{false, RaycastType::NONE, false, AnimationState::INTERACTION_0},
                          Case{true, RaycastType::FOOT, true, AnimationState::FALL}}) {
        SCOPED_TRACE(c.gravity);
        // A fresh world per case puts the second character back at y = 5, whatever the first one
        // did.
        world = std::make_unique<Engine::World>();
        Build({0, 5}, {"IDLE", "INTERACTION_0"}, false);
        movement->shouldApplyGravity = c.gravity;
        movement->fallAnimationState = AnimationState::FALL;
        Step();
        // The frame before this ran without the played animation in control and may have left a
        // downward speed. Clearing it keeps that speed from passing for the movement's own
        // gravity.
        rig.character->SetVelocity({0, 0});
        movement->Play(AnimationState::INTERACTION_0);
        Step(5);
        ASSERT_EQ(rig.character->ActiveMovement(), movement);
        EXPECT_EQ(movement->ShouldDoBaseCollisions(), c.collisions);
        // The limit of 4.9 leaves 0.1 of slack below the starting height, so a tiny drop in the
        // first frame does not count as falling.
        EXPECT_EQ(rig.Position().y < 4.9f, c.falls);
        EXPECT_EQ(movement->GetAnimationState(), c.airborneState);
    }
}

// LosingControl and GainControl are called directly, with no frame between, so the velocities read
// here are what those calls left and not the product of gravity or collisions.
TEST_F(PlayAnimation, LosingControlStopsAndHalts) {
    Build({0, 0}, {"IDLE"});
    Step();
    movement->Play(AnimationState::INTERACTION_1);
    rig.character->SetVelocity({3, 2});
    movement->LosingControl();
    EXPECT_FALSE(movement->MoveStarted());
    EXPECT_EQ(rig.character->Velocity(), Vec2(0, 0));
    // With gravity on, the vertical speed belongs to the fall and has to survive gaining control:
    // (3, 2) becomes (0, 2), where the case without gravity gives (0, 0).
    movement->shouldApplyGravity = true;
    rig.character->SetVelocity({3, 2});
    movement->GainControl();
    EXPECT_EQ(rig.character->Velocity(), Vec2(0, 2)) << "with gravity only x is stopped";
}

TEST_F(PlayAnimation, WarnsWithoutAnAnimatorAndReadsItsData) {
    Build({0, 0}, {});
    Step();
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Warning, "Play Animation special movement could not find an animator."));
    // The entries are read by position: loop, gravity, then the fall state as an integer, where
    // 220 comes out as FALL.
    movement->Init(*rig.character, {MovementVariable(true), MovementVariable(true), MovementVariable(int32_t{220})});
    EXPECT_TRUE(movement->loopUntilInterrupted);
    EXPECT_TRUE(movement->shouldApplyGravity);
    EXPECT_EQ(movement->fallAnimationState, AnimationState::FALL);
    // One entry is too short a list. It is refused as a whole, so the loop flag stays true
    // although the entry says false.
    movement->Init(*rig.character, {MovementVariable(false)});
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Invalid movement data."));
    EXPECT_TRUE(movement->loopUntilInterrupted);
}

// ---------------------------------------------------------------- weapon

using WeildWeapon = SpecialFixture<SpecialMovement_WeildWeapon>;

// Starts the character unarmed, with `walk` standing for the movements used without the weapon and
// `sword` for those used with it. Both sit on objects of their own, because the tests look at
// nothing but their enabled flags.
class WeildWeaponFlow : public WeildWeapon {
protected:
    void Build(bool withAnimator) {
        WeildWeapon::Build({0, 0}, withAnimator ? std::vector<std::string>{"IDLE", "ATTACK_WEILD0", "ATTACK_WEILD1"}
                                                : std::vector<std::string>{});
        walk = world->CreateObject("Walk")->AddComponent<TestMovement>();
        sword = world->CreateObject("Sword")->AddComponent<TestMovement>();
        sword->SetEnabled(false);
        movement->overrideName = "Armed";
        movement->actionButton = 1;
        movement->nonWeaponMovements = {walk};
        movement->weaponMovements = {sword};
        // Counts completed changes in either direction, so drawing and then sheathing gives 2.
        movement->WeildedWeapon.Add([&](Engine::Component&, const CharacterEventArgs& e) {
            ++wielded;
            EXPECT_EQ(e.GetCharacter(), rig.character);
        });
        // Two slots are needed because the movement listens to button 1 and Press writes to that
        // index directly.
        rig.input->actions = {ButtonState::NONE, ButtonState::NONE};
        Step(2);
    }
    // The button is down for exactly one frame and then released, so a single call cannot start
    // two changes.
    void Press() {
        rig.input->actions[1] = ButtonState::DOWN;
        Step();
        rig.input->actions[1] = ButtonState::NONE;
    }
    TestMovement* walk = nullptr;
    TestMovement* sword = nullptr;
    int wielded = 0;
};

// Between the press and the end of the animation neither set of movements is enabled. The override
// state and the event come with the end of the animation, not with the press.
TEST_F(WeildWeaponFlow, DrawingSwitchesTheOldSideOffAtOnceAndTheNewOnWhenTheAnimationEnds) {
    Build(true);
    Press();
    ASSERT_EQ(rig.character->ActiveMovement(), movement);
    EXPECT_TRUE(movement->WeildStarted());
    EXPECT_FALSE(walk->Enabled()) << "off at once";
    EXPECT_FALSE(sword->Enabled()) << "not yet";
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::ATTACK_WEILD0);
    // Thirty frames are longer than the 25 the state lasts, so a movement running on a timer of
    // its own would have finished here.
    Step(30);
    EXPECT_TRUE(movement->WeildStarted()) << "the animator has not shown the wield yet";
    animator->Play("ATTACK_WEILD0");
    // The bound of 20 shows that the change waited for most of the animation, and it also fails on
    // the -1 that StepUntil gives for a timeout.
    EXPECT_GT(StepUntil([&] { return !movement->WeildStarted(); }), 20);
    EXPECT_TRUE(sword->Enabled());
    EXPECT_TRUE(movement->WeildActive());
    ASSERT_NE(rig.character->OverrideState(), nullptr);
    EXPECT_EQ(*rig.character->OverrideState(), "Armed");
    EXPECT_EQ(wielded, 1);

    Step();  // the ground movement takes over again
    // The same button puts the weapon away: now the sword goes off at once, the other wield state
    // is shown, and the walk returns when that state ends.
    Press();
    EXPECT_FALSE(sword->Enabled());
    EXPECT_FALSE(walk->Enabled());
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::ATTACK_WEILD1);
    animator->Play("ATTACK_WEILD1");
    EXPECT_GT(StepUntil([&] { return !movement->WeildStarted(); }), 20);
    EXPECT_TRUE(walk->Enabled());
    EXPECT_FALSE(movement->WeildActive());
    EXPECT_EQ(rig.character->OverrideState(), nullptr);
    EXPECT_EQ(wielded, 2);
}

// With no animator there is no end to wait for, so the change completes in the frame after the
// press instead of leaving both sides switched off.
TEST_F(WeildWeaponFlow, WithoutAnAnimatorItWarnsAndFinishesAtOnce) {
    Build(false);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "WeildWeapon requires an animator to check for end of the weild weapon animation"));
    Press();
    Step();
    EXPECT_FALSE(movement->WeildStarted());
    EXPECT_TRUE(sword->Enabled());
    EXPECT_EQ(wielded, 1);
}

// WantsSpecialMove is asked without stepping, so no change starts and one setup serves every
// question.
TEST_F(WeildWeaponFlow, OnlyAPressOfItsOwnButtonStartsIt) {
    Build(false);
    for (ButtonState s : {ButtonState::HELD, ButtonState::UP, ButtonState::NONE}) {
        rig.input->actions[1] = s;
        EXPECT_FALSE(movement->WantsSpecialMove());
    }
    // Slot 1 still holds NONE from the last turn of the loop, so button 0 is the one pressed.
    rig.input->actions[0] = ButtonState::DOWN;
    EXPECT_FALSE(movement->WantsSpecialMove()) << "another button";
    rig.input->actions[1] = ButtonState::DOWN;
    EXPECT_TRUE(movement->WantsSpecialMove());
}

// ---------------------------------------------------------------- animator-driven acrobatics

using AnimatorTargetted = SpecialFixture<SpecialMovement_AnimatorTargetted>;

// Puts a platform component on the floor's own object, so the character finds it through the
// ground it stands on. The base Build is told to make no floor because this one needs the collider
// it gets back.
class AcrobaticsFlow : public AnimatorTargetted {
protected:
    void Build() {
        AnimatorTargetted::Build({0, 0}, {"IDLE", "ACRO_VAULT"}, false);
        Engine::BoxCollider2D* floor = MakeFloor(*world, 0.0f);
        platform = floor->Owner().AddComponent<SpecialMovementPlatform>();
        platform->movement = AnimationState::ACRO_VAULT;
        platform->targetPosition = {3, 1, 0};
        platform->requiredFacingDirection = 1;
        movement->animationState = AnimationState::ACRO_VAULT;
        movement->requiredSpeed = 1;
        // Both times are fractions of the animation's length. The character is moved between 0.2
        // and 0.8 of it, which is 0.1 s to 0.4 s of a half-second state.
        movement->targetStartTime = 0.2f;
        movement->targetEndTime = 0.8f;
        movement->SetEnabled(false);  // asked directly until the flow test switches it on
        // The character needs some frames on the floor before it reports the platform. A failing
        // ASSERT in this helper leaves Build alone; the calling test carries on.
        Step(3);
        ASSERT_EQ(rig.character->StoodOnPlatform(), platform);
    }
    SpecialMovementPlatform* platform = nullptr;
};

TEST_F(AcrobaticsFlow, ThePlatformsChecksAllHaveToPass) {
    Build();
    struct Case {
        const char* name;
        float vx;
        bool requiresJump;
        ButtonState jump;
        AnimationState offered;
        int facing;
        bool wants;
    };
    // Rows after the first change one condition or show that it still passes. The leftwards row
    // passes because the size of the speed counts, and 1 just meets the required 1. It also passes
    // the facing check, since setting a velocity without stepping does not turn the character.
    const Case cases[] = {
        {"all met", 2, false, ButtonState::NONE, AnimationState::ACRO_VAULT, 1, true},
        {"fast enough leftwards", -1, false, ButtonState::NONE, AnimationState::ACRO_VAULT, 1, true},
        {"too slow", 0.5f, false, ButtonState::NONE, AnimationState::ACRO_VAULT, 1, false},
        {"jump needed, not pressed", 2, true, ButtonState::HELD, AnimationState::ACRO_VAULT, 1, false},
        {"jump needed and pressed", 2, true, ButtonState::DOWN, AnimationState::ACRO_VAULT, 1, true},
        {"another move offered", 2, false, ButtonState::NONE, AnimationState::ACRO_DIVE, 1, false},
        {"facing the other way", 2, false, ButtonState::NONE, AnimationState::ACRO_VAULT, -1, false},
    };
    // Every input the check depends on is written again for each row, so rows do not affect one
    // another and can be reordered.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.character->SetVelocity({c.vx, 0});
        movement->requiresJumpButton = c.requiresJump;
        rig.input->jump = c.jump;
        platform->movement = c.offered;
        platform->requiredFacingDirection = c.facing;
        EXPECT_EQ(movement->WantsSpecialMove(), c.wants);
    }
}

TEST_F(AcrobaticsFlow, TheAnimationCarriesTheCharacterOntoTheTarget) {
    Build();
    // Root motion starts off so that switching it on for the move, and putting the old value back
    // afterwards, can both be seen.
    animator->applyRootMotion = false;
    movement->SetEnabled(true);
    rig.character->SetVelocity({2, 0});
    Step();
    ASSERT_EQ(rig.character->ActiveMovement(), movement);
    EXPECT_TRUE(animator->applyRootMotion);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::ACRO_VAULT);
    EXPECT_EQ(movement->ShouldDoBaseCollisions(), RaycastType::NONE);
    const Vec2 start = rig.Position();
    animator->Play("ACRO_VAULT");
    Step(5);  // normalised time 0.2: not moved yet
    EXPECT_NEAR(rig.Position().x, start.x, 0.05f);
    // Fifteen frames after Play the movement still acts on the animator as it stood after
    // fourteen: 14 x 0.02 / 0.5 = 0.56. Progress is then (0.56 - 0.2) / (0.8 - 0.2) = 0.6. One
    // frame covers about 0.2 units here, so a margin of 0.13 would catch a shift of a full frame.
    Step(10);  // seen at 0.56: 60% of the way from the start time to the end time
    EXPECT_NEAR(rig.Position().x, start.x + (3 - start.x) * 0.6f, 0.13f);
    StepUntil([&] { return !movement->MoveStarted(); });
    EXPECT_NEAR(rig.Position().x, 3, 1e-4f);
    EXPECT_NEAR(rig.Position().y, 1, 0.05f);
    // The move is over one frame before control is handed on, and the animator's setting is
    // checked after that handover.
    Step();
    EXPECT_NE(rig.character->ActiveMovement(), movement);
    EXPECT_FALSE(animator->applyRootMotion) << "the remembered setting is back";
}

// ---------------------------------------------------------------- rail

class FakeRail : public Platform, public IRailPlatform {
public:
    // Plain switches for the test. The lock answer ignores which character is asking.
    bool locked = true;
    bool moving = false;
    bool IsLocked(const IMob&) const override { return locked; }
    bool IsMoving() const override { return moving; }
};

using Rail = SpecialFixture<SpecialMovement_Rail>;

// The lock, not contact, starts and ends the ride: the character stands on the rail for three
// frames without being taken over. While riding, neither gravity nor base collisions run, yet the
// character still has to count as grounded.
TEST_F(Rail, RidesWhileLockedToTheRailUnderIt) {
    Build({0, 0}, {}, false);
    Engine::BoxCollider2D* track = MakeFloor(*world, 0.0f);
    auto* rail = track->Owner().AddComponent<FakeRail>();
    rail->locked = false;
    Step(3);
    EXPECT_NE(rig.character->ActiveMovement(), movement);
    rail->locked = true;
    Step();
    ASSERT_EQ(rig.character->ActiveMovement(), movement);
    EXPECT_EQ(movement->Rail(), rail);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::RAIL_IDLE);
    rail->moving = true;
    Step();
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::RAIL_MOVE);
    EXPECT_FALSE(movement->ShouldApplyGravity());
    EXPECT_EQ(movement->ShouldDoBaseCollisions(), RaycastType::NONE);
    EXPECT_TRUE(rig.character->Grounded());
    rail->locked = false;
    Step();
    EXPECT_NE(rig.character->ActiveMovement(), movement);
    EXPECT_EQ(movement->Rail(), nullptr);
}

// ---------------------------------------------------------------- grappling hook

class GrapplingHook : public SpecialFixture<SpecialMovement_GrapplingHook> {
protected:
    /// In the air at the origin; a ceiling with its underside at `ceilingY` unless 0.
    void Build(float ceilingY, GrapplingHookControlType control = GrapplingHookControlType::UP_ONLY) {
        // Built here instead of through the base class because the hook needs an aimer on the same
        // object. There is no floor and no animator.
        rig = LiveCharacterRig::Make(*world, {0, 0}, [&](Engine::SceneObject& o) {
            aimer = o.AddComponent<FakeAimer>();
            aimer->direction = {0, 1};
            movement = o.AddComponent<SpecialMovement_GrapplingHook>();
        });
        // The box is 1 high and centred half a unit above `ceilingY`, so for 4 it spans 4 to 5 and
        // its underside is exactly at 4.
        if (ceilingY != 0) MakeBox(*world, {0, ceilingY + 0.5f}, {20, 1}, 0, "Ceiling");
        hookTemplate = world->CreateObject("HookTemplate");
        ropeTemplate = world->CreateObject("RopeTemplate");
        movement->hookTemplate = hookTemplate;
        movement->ropeTemplate = ropeTemplate;
        movement->handOffset = {0, 1.5f};
        movement->controlType = control;
        movement->launchVelocityMultiplier = 1.5f;
        movement->launchVelocityBoost = 2;
        Step(10);  // long enough in the air to be no longer grounded
    }
    // Leaves the button held, as a player would. A test that needs a second press has to release
    // it for a frame first.
    void Fire() {
        rig.input->actions = {ButtonState::DOWN};
        Step();
        rig.input->actions = {ButtonState::HELD};
    }
    // Gives up after 60 frames with -1, so callers check that the result is above 0.
    int StepUntilState(GrapplingHookState s) {
        return StepUntil([&] { return movement->State() == s; }, 60);
    }

    FakeAimer* aimer = nullptr;
    Engine::SceneObject* hookTemplate = nullptr;
    Engine::SceneObject* ropeTemplate = nullptr;
};

TEST_F(GrapplingHook, TheHookFliesAlongTheAimLatchesAndTheRopeHoldsTheSwing) {
    Build(4);
    ASSERT_NE(movement->Hook(), nullptr);
    EXPECT_FALSE(movement->Hook()->ActiveSelf()) << "copied once, hidden until fired";
    Fire();
    ASSERT_EQ(rig.character->ActiveMovement(), movement);
    EXPECT_EQ(movement->State(), GrapplingHookState::LAUNCHING);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::GRAPPLE_THROW_90);
    EXPECT_TRUE(movement->Hook()->ActiveSelf());
    ASSERT_GT(StepUntilState(GrapplingHookState::CLINGING), 0);
    EXPECT_NEAR(movement->Anchor().y, 4, 1e-4f);
    EXPECT_NEAR(movement->Anchor().x, 0, 1e-4f);
    const float rope = movement->RopeLength();
    // The hand starts 1.5 above the origin, 2.5 below the ceiling, and the character drops before
    // and during the flight, so the rope cannot be much shorter than that.
    EXPECT_GT(rope, 2.4f);

    rig.character->SetVelocity({4, 0});
    // The rope is a limit, not a rod: the hand may come closer to the anchor than the rope's
    // length but not go beyond it, in any frame of the swing.
    for (int i = 0; i < 60; ++i) {
        Step();
        ASSERT_LE(Vec2::Distance(movement->HandPosition(), movement->Anchor()), rope + 1e-3f) << "frame " << i;
    }
    EXPECT_EQ(movement->State(), GrapplingHookState::CLINGING);
    EXPECT_NEAR(movement->Rope()->GetTransform().LocalScale().x,
                Vec2::Distance(movement->HandPosition(), movement->Anchor()), 0.2f)
        << "the rope is drawn from the hand to the hook";
}

TEST_F(GrapplingHook, AJumpLetsGoWithTheLaunchMultiplierAndBoost) {
    Build(4);
    Fire();
    ASSERT_GT(StepUntilState(GrapplingHookState::CLINGING), 0);
    Step(10);
    rig.input->jump = ButtonState::DOWN;
    rig.character->SetVelocity({2, -1});
    // The release happens before this frame's own gravity and collisions; read it in the movement.
    movement->DoMove();
    EXPECT_EQ(movement->State(), GrapplingHookState::NONE);
    // The multiplier applies to both parts and the boost to the upward one alone: 2 x 1.5 = 3
    // across, and -1 x 1.5 + 2 = 0.5 up.
    EXPECT_NEAR(rig.character->Velocity().x, 3, 1e-4f);
    EXPECT_NEAR(rig.character->Velocity().y, -1.5f + 2, 1e-4f);
    EXPECT_FALSE(movement->Hook()->ActiveSelf());
    rig.input->jump = ButtonState::NONE;
    Step();
    EXPECT_NE(rig.character->ActiveMovement(), movement);
}

TEST_F(GrapplingHook, AMissReturnsControl) {
    Build(0);
    Fire();
    EXPECT_EQ(movement->State(), GrapplingHookState::LAUNCHING);
    const int frames = StepUntilState(GrapplingHookState::NONE);
    // The flight ends when the hook has covered its full range, so the time is range over speed,
    // turned into frames by dividing by the frame time.
    EXPECT_NEAR(frames,
                SpecialMovement_GrapplingHook::DefaultMaxDistance / SpecialMovement_GrapplingHook::HookSpeed / dt, 2);
    Step();
    EXPECT_NE(rig.character->ActiveMovement(), movement);
}

TEST_F(GrapplingHook, TheHookHoldsWhereItIsWhenToldOrIsCancelledInFlight) {
    Build(0);
    Fire();
    Step(2);
    ASSERT_EQ(movement->State(), GrapplingHookState::LAUNCHING);
    const float flown = movement->Hook()->GetTransform().Position().y;
    // The hand started at 1.5 and has dropped since, so a hook above that height has really
    // travelled.
    ASSERT_GT(flown, 1.5f);
    movement->Latch();
    EXPECT_TRUE(movement->Swinging());
    EXPECT_NEAR(movement->Anchor().y, flown, 1e-4f) << "held at the hook, not at its target";

    // The first half ends with the character swinging, so cancelling in flight needs a new
    // character.
    world = std::make_unique<Engine::World>();
    Build(0);
    Fire();
    Step(2);
    movement->CancelGrapple();
    EXPECT_EQ(movement->State(), GrapplingHookState::NONE);
    EXPECT_FALSE(movement->Hook()->ActiveSelf());
    Step();
    EXPECT_NE(rig.character->ActiveMovement(), movement);
}

TEST_F(GrapplingHook, UpReelsInAndAutoRetractReelsByItself) {
    Build(4);
    Fire();
    ASSERT_GT(StepUntilState(GrapplingHookState::CLINGING), 0);
    const float rope = movement->RopeLength();
    rig.input->verticalDigital = 1;
    Step(5);
    // Reeling in takes `retractSpeed` times the frame time off the rope in each of the five
    // frames, starting with the first one in which up is held.
    EXPECT_NEAR(movement->RopeLength(), rope - 5 * movement->retractSpeed * dt, 1e-3f);

    world = std::make_unique<Engine::World>();
    Build(4, GrapplingHookControlType::AUTO_RETRACT);
    Fire();
    // Waiting for both states in turn matters: clinging alone would not show that the hook had
    // passed through the reeling state.
    ASSERT_GT(StepUntilState(GrapplingHookState::AUTO_RETRACTING), 0);
    ASSERT_GT(StepUntilState(GrapplingHookState::CLINGING), 0);
    EXPECT_FLOAT_EQ(movement->RopeLength(), SpecialMovement_GrapplingHook::MinimumRopeLength);
}

TEST_F(GrapplingHook, HoldingTheButtonSlingsTheCharacterAtTheAnchor) {
    Build(6);
    movement->slingshotRetractSpeed = 20;
    movement->slingshotLaunchVelocity = 12;
    Fire();
    ASSERT_GT(StepUntilState(GrapplingHookState::CLINGING), 0);
    // The button has been held since the hook was fired. It has to be released and pressed anew
    // before holding it means a sling.
    rig.input->actions = {ButtonState::NONE};
    Step();
    rig.input->actions = {ButtonState::DOWN};
    Step();
    rig.input->actions = {ButtonState::HELD};
    ASSERT_GT(StepUntilState(GrapplingHookState::SLINGSHOT), 0);
    ASSERT_GT(StepUntilState(GrapplingHookState::NONE), 0);
    // The sling ends by itself near the anchor and leaves the character with its speed. The bound
    // of 8 is below the launch velocity of 12, so an exact value is not demanded.
    EXPECT_GT(rig.character->Velocity().y, 8.0f) << "flung up at the anchor";
}

TEST_F(GrapplingHook, ATapLetsGoAndGroundedLaunchesNeedPermission) {
    Build(4);
    Fire();
    ASSERT_GT(StepUntilState(GrapplingHookState::CLINGING), 0);
    rig.input->actions = {ButtonState::NONE};
    Step();
    rig.input->actions = {ButtonState::DOWN};
    Step();
    // Releasing in the frame after the press makes it a tap, which lets go, where holding on would
    // have started a sling.
    rig.input->actions = {ButtonState::UP};
    Step();
    EXPECT_EQ(movement->State(), GrapplingHookState::NONE);

    world = std::make_unique<Engine::World>();
    Build(4);
    MakeFloor(*world, -1.0f);
    // The floor is added while the character is falling, so it needs time to land before the
    // grounded rule can be asked about.
    Step(30);
    ASSERT_TRUE(rig.character->Grounded());
    rig.input->actions = {ButtonState::DOWN};
    EXPECT_FALSE(movement->WantsSpecialMove());
    movement->canLaunchWhenGrounded = true;
    EXPECT_TRUE(movement->WantsSpecialMove());
}

// Both movements are on one character. The ceiling's underside is at 3, and automatic reeling
// lifts the character until the hang can take it, with no input after the shot.
TEST_F(GrapplingHook, ACeilingHangMayTakeOverFromTheSwing) {
    rig = LiveCharacterRig::Make(*world, {0, 0}, [&](Engine::SceneObject& o) {
        o.AddComponent<SpecialMovement_HangFromCeiling>();
        aimer = o.AddComponent<FakeAimer>();
        aimer->direction = {0, 1};
        movement = o.AddComponent<SpecialMovement_GrapplingHook>();
    });
    MakeBox(*world, {0, 3.5f}, {20, 1}, 0, "Ceiling");
    movement->controlType = GrapplingHookControlType::AUTO_RETRACT;
    movement->handOffset = {0, 1.5f};
    Step(10);
    Fire();
    auto* hang = rig.character->Owner().GetComponent<SpecialMovement_HangFromCeiling>();
    EXPECT_GT(StepUntil([&] { return rig.character->ActiveMovement() == hang; }), 0)
        << "reeled in under the ceiling, the hang takes the character from the hook";
    EXPECT_EQ(movement->State(), GrapplingHookState::NONE) << "the hook let go on losing control";
}

// ---------------------------------------------------------------- lookup by class name

class SpecialMovementTypes : public TestSupport::EngineFixture {};

TEST_F(SpecialMovementTypes, ASpecialMovementComponentCreatesEachByClassName) {
    // The family component finds its class by name in the type registry, so the types have to be
    // registered before any Init.
    RegisterSpecialMovementTypes();
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    const std::vector<std::string> names = {
        "SpecialMovement_HangFromCeiling", "SpecialMovement_HangFromCeilingWithClimb",
        "SpecialMovement_JumpOnHead",      "SpecialMovement_PlayAnimation",
        "SpecialMovement_WeildWeapon",     "SpecialMovement_AnimatorTargetted",
        "SpecialMovement_GrapplingHook",   "SpecialMovement_Rail"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto* family = world->CreateObject("Family")->AddComponent<SpecialMovement>();
        family->movementType = name;
        // Fourteen default entries are more than the three the played animation reads, and the
        // check below for "Invalid movement data." shows that surplus entries are accepted.
        family->movementData = MovementData(14);
        Movement* made = family->Init(*rig.character);
        ASSERT_NE(made, nullptr);
        EXPECT_NE(dynamic_cast<SpecialMovement*>(made), nullptr);
        // The cast above would also succeed for a plain SpecialMovement, so the registered name is
        // what proves that the right class was made.
        EXPECT_EQ(Engine::TypeRegistry::TypeOf(*made)->Name(), name);
        EXPECT_EQ(made->GetCharacter(), rig.character);
    }
    EXPECT_FALSE(console.Contains("Unable to create movement"));
    EXPECT_FALSE(console.Contains("Invalid movement data."));
    const Engine::TypeInfo* platform = Engine::TypeRegistry::Find("SpecialMovementPlatform");
    ASSERT_NE(platform, nullptr);
    EXPECT_NE(platform->FindField("targetPosition"), nullptr);
}

}  // namespace
