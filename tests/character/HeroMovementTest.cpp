/*
 * Runs a playable character through standing, walking, jumping and falling, and checks positions,
 * velocities, animation states and which movement is in control. Most tests lay a flat floor, feed
 * button and axis values into the fake input and step the world frame by frame. Others call the
 * ground or air movement directly to check one calculation. Several expectations are exact or
 * recorded numbers, so they depend on the frame time and on the default movement settings. Tests
 * with several cases rebuild the world for each one, after which the earlier character may no
 * longer be used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "character/common/TimeManager.hpp"
#include "fakes/FakeInput.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

// Shared helpers for a character on a flat floor, and a way to record a jump frame by frame.
class HeroMovementTest : public TestSupport::EngineFixture {
protected:
    /// Frames of one run: the character's position after each.
    struct Frame {
        Vec2 position;
        float velocityY;
        bool grounded;
        bool airInControl;
        bool groundInControl;
    };

    // Takes a parameter and so does not override the argument-free SetUp that gtest calls; each
    // test calls this one itself. Recording starts before the first step, so `published` covers
    // the character's starting frame too.
    PlayableCharacter SetUp(Vec2 start = {0, 0}) {
        FlatFloor(*world);
        PlayableCharacter hero = PlayableCharacter::Make(*world, start);
        hero.Record();
        return hero;
    }

    Frame Snapshot(const PlayableCharacter& hero) const {
        return {hero.Position(), hero.character->Velocity().y, hero.character->Grounded(), hero.AirInControl(),
                hero.GroundInControl()};
    }

    /// Settles, taps jump for one frame, and runs until well after landing.
    std::vector<Frame> TapJumpRun(PlayableCharacter& hero, int settle = 10, int after = 60) {
        // The settling frames let the character start and come to rest before the button is
        // pressed.
        Step(settle);
        std::vector<Frame> frames;
        hero.input->jump = ButtonState::DOWN;
        Step();
        // Index 0 is the frame of the press and index 1 the frame of the release. With the default
        // 60 frames after that, the history holds 62 entries.
        frames.push_back(Snapshot(hero));
        hero.input->jump = ButtonState::UP;
        Step();
        frames.push_back(Snapshot(hero));
        // UP is held for a single frame, as a real release would be, and the button is idle from
        // then on.
        hero.input->jump = ButtonState::NONE;
        for (int i = 0; i < after; ++i) {
            Step();
            frames.push_back(Snapshot(hero));
        }
        return frames;
    }
};

TEST_F(HeroMovementTest, StandingRestsOnTheFloorUnderGroundControl) {
    PlayableCharacter hero = SetUp({0, 0});
    Step(30);
    EXPECT_NEAR(hero.Position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(hero.Position().x, 0.0f, 1e-6f);
    EXPECT_TRUE(hero.character->Grounded());
    EXPECT_TRUE(hero.GroundInControl());
    EXPECT_EQ(hero.character->Velocity().y, 0.0f);
    EXPECT_EQ(hero.character->GetAnimationState(), AnimationState::IDLE);
    // The state reads IDLE, yet nothing was published, since the character never changed state.
    EXPECT_TRUE(hero.published.empty());
    // gtest evaluates the streamed text only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(console.Entries().empty()) << console.Entries().front().text;
}

TEST_F(HeroMovementTest, WalkingRightAdvancesAtTheWalkingSpeed) {
    PlayableCharacter hero = SetUp({0, 0});
    Step();  // the character starts
    const float x0 = hero.Position().x;
    hero.input->horizontalDigital = 1;
    hero.input->horizontal = 1;
    Step(50);
    // 5 units per second for 50 frames of 0.02 seconds make 5 units.
    EXPECT_NEAR(hero.Position().x - x0, 5.0f * 0.02f * 50, 1e-3f);
    EXPECT_NEAR(hero.Position().y, 0.0f, 1e-4f);
    // A state is published when it changes, not in every frame, so fifty frames of walking give
    // one entry.
    EXPECT_EQ(std::count(hero.published.begin(), hero.published.end(), AnimationState::WALK), 1);
    EXPECT_EQ(hero.character->LastFacedDirection(), 1);
    EXPECT_EQ(hero.character->Velocity().x, 5.0f);

    // Letting go stops at once and faces the way it went.
    hero.input->horizontalDigital = 0;
    hero.input->horizontal = 0;
    Step();
    // Measured after the release frame; the exact comparison five frames later leaves no room for
    // sliding to a halt.
    const float stopped = hero.Position().x;
    Step(5);
    EXPECT_EQ(hero.Position().x, stopped);
    EXPECT_EQ(hero.character->GetAnimationState(), AnimationState::IDLE);
    EXPECT_EQ(hero.character->LastFacedDirection(), 1);
}

TEST_F(HeroMovementTest, TapJumpRisesPeaksAndLandsBackUnderGroundControl) {
    PlayableCharacter hero = SetUp({0, 0});
    const std::vector<Frame> frames = TapJumpRun(hero);

    // The jump takes control in the frame of the press and shows the jump state there.
    ASSERT_TRUE(frames[0].airInControl);
    ASSERT_FALSE(hero.published.empty());
    EXPECT_EQ(hero.published.front(), AnimationState::JUMP);

    // Where several frames share the greatest height, max_element gives the first of them.
    const auto peak = std::max_element(frames.begin(), frames.end(),
                                       [](const Frame& a, const Frame& b) { return a.position.y < b.position.y; });
    // The search skips the press frame, so a character that is still at floor height there is not
    // mistaken for one that has landed.
    const auto landing =
        std::find_if(frames.begin() + 1, frames.end(), [](const Frame& f) { return f.position.y <= 1e-4f; });
    const auto groundAgain =
        std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.groundInControl; });
    // Recorded from the reviewed run: the press frame holds the button once (raising the target a
    // little above the tapped height), then the button is released.
    EXPECT_EQ(peak - frames.begin(), 12);
    EXPECT_NEAR(peak->position.y, 0.963958f, 1e-5f);
    // The feet reach the floor at index 27, but ground movement has control only from 28, one
    // frame later.
    EXPECT_EQ(landing - frames.begin(), 27);
    EXPECT_EQ(groundAgain - frames.begin(), 28);
    // Runs to the end of the history, so a later bounce or a brief return to air control would be
    // caught.
    for (auto f = groundAgain; f != frames.end(); ++f) {
        EXPECT_TRUE(f->groundInControl);
        EXPECT_NEAR(f->position.y, 0.0f, 1e-4f);
        EXPECT_EQ(f->velocityY, 0.0f);
    }
    EXPECT_EQ(hero.published, (std::vector<AnimationState>{AnimationState::JUMP, AnimationState::AIRBORNE,
                                                           AnimationState::FALL, AnimationState::IDLE}));
    EXPECT_EQ(hero.air->JumpCount(), 0);  // reset when control passed back
}

TEST_F(HeroMovementTest, TwoIdenticalJumpRunsGiveBitIdenticalHistories) {
    auto run = [this]() {
        // The old world is destroyed before the next one is created, so the two never exist side
        // by side and nothing of the first run remains in the second world.
        world.reset();
        world = std::make_unique<Engine::World>();
        PlayableCharacter hero = SetUp({0, 0});
        hero.input->horizontalDigital = 1;
        std::vector<Frame> frames = TapJumpRun(hero, 5, 40);
        std::vector<float> history;
        for (const Frame& f : frames) history.insert(history.end(), {f.position.x, f.position.y, f.velocityY});
        return history;
    };
    const std::vector<float> first = run();
    const std::vector<float> second = run();
    // Must hold before the memcmp, which reads the same number of bytes from both vectors.
    ASSERT_EQ(first.size(), second.size());
    // Compares bits, not values: even 0.0 against -0.0 would count as a difference.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

TEST_F(HeroMovementTest, HoldingJumpRisesHigherUpToTheMaximumHeight) {
    struct Case {
        int heldFrames;
        float minPeak, maxPeak;
    };
    // A held jump ends within one frame of movement of the maximum height.
    const Case cases[] = {{1, 0.75f, 1.0f}, {6, 1.4f, 2.4f}, {40, 2.45f, 2.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldFrames);
        world.reset();
        world = std::make_unique<Engine::World>();
        PlayableCharacter hero = SetUp({0, 0});
        Step(5);
        float peak = 0;
        for (int i = 0; i < 80; ++i) {
            // The press counts as the first held frame: 1 gives DOWN and then NONE, 6 gives DOWN
            // followed by five frames of HELD.
            hero.input->jump = i == 0 ? ButtonState::DOWN : (i < c.heldFrames ? ButtonState::HELD : ButtonState::NONE);
            Step();
            peak = std::max(peak, hero.Position().y);
        }
        EXPECT_GE(peak, c.minPeak);
        EXPECT_LE(peak, c.maxPeak);
        // Eighty frames are enough for even the longest jump to land and hand control back.
        EXPECT_TRUE(hero.GroundInControl());
    }
}

TEST_F(HeroMovementTest, WalkingSpeedFollowsTheGroundFrictionAndFlippedGravity) {
    struct Case {
        float friction;  // -1: none reported
        bool flipped;
        float velocityX;
        int facing;
    };
    // Friction 4 halves the walking speed of 5 to 2.5, while friction 2 and no reported friction
    // leave it at 5. Flipped gravity turns the same input of 1 into a walk to the left.
    const Case cases[] = {{4, false, 2.5f, 1}, {2, false, 5, 1}, {-1, false, 5, 1}, {-1, true, -5, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.friction);
        world.reset();
        world = std::make_unique<Engine::World>();
        // The gravity component is chosen here as a FlippableGravity, and the unchecked
        // static_cast below relies on that choice.
        PlayableCharacter hero = PlayableCharacter::Make<FlippableGravity>(*world, {0, 0}, [](Engine::SceneObject&) {});
        Step();  // started; no floor, only the walk itself is looked at
        hero.input->horizontalDigital = 1;
        hero.character->SetFriction(c.friction);
        if (c.flipped) static_cast<FlippableGravity*>(hero.gravity)->FlipGravity();
        // Taken after the starting step and just before DoMove, so the difference is the distance
        // of one walking call alone: a speed of 2.5 over 0.02 seconds gives 0.05.
        const float x0 = hero.Position().x;
        hero.ground->DoMove();
        EXPECT_FLOAT_EQ(hero.character->Velocity().x, c.velocityX);
        EXPECT_FLOAT_EQ(hero.Position().x - x0, c.velocityX * dt);
        EXPECT_EQ(hero.ground->FacingDirection(), c.facing);
        EXPECT_EQ(hero.ground->GetAnimationState(), AnimationState::WALK);
        // Friction and gravity affect the resulting velocity only; the configured speed must stay
        // as it was.
        EXPECT_EQ(hero.ground->speed, 5.0f);
    }
}
}  // namespace

namespace {

TEST_F(HeroMovementTest, SnapToGroundPullsDownByTheSmallestGapWithinTheLookAhead) {
    struct Case {
        const char* name;
        float left, middle, right;  // height of each foot above its floor strip; NAN: nothing below
        float moved;
    };
    // A gap of 0.04 is closed and one of 0.08 is not. A foot already below its hit cancels the
    // snap, even though its neighbours still have gaps.
    const Case cases[] = {
        {"smallest gap", 0.05f, 0.02f, NAN, -0.02f},
        {"a foot already below its hit", 0.03f, -0.01f, 0.02f, 0},
        {"gaps beyond the look-ahead are ignored", 0.07f, 0.04f, NAN, -0.04f},
        {"nothing within reach", 0.08f, NAN, NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        world = std::make_unique<Engine::World>();
        PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 5});
        const float feet[] = {-0.4f, 0.0f, 0.4f};
        const float gaps[] = {c.left, c.middle, c.right};
        // Each box is 1 high with its centre half a unit below its top, so the top lies at 5 -
        // gap: 0.05 gives 4.95 and -0.01 gives 5.01. The width of 0.1 keeps it under a single
        // foot.
        for (int i = 0; i < 3; ++i)
            if (!std::isnan(gaps[i])) Box(*world, {feet[i], 5 - gaps[i] - 0.5f}, {0.1f, 1});
        Step();  // started (falling a little in that frame: back to where the gaps were made)
        hero.character->GetTransform().SetPosition(Engine::Vec3(0, 5, 0));
        hero.character->SetVelocity({0, 0});
        // The rays are cast again because the hits of the starting frame belong to the lower
        // position the character had fallen to.
        hero.character->DoBaseCollisionsForRaycastType(RaycastType::FOOT);
        hero.collisions->DoCollisions(RaycastType::FOOT, hero.character->geometryLayerMask, 0);
        // The resolver pushes a foot below its hit back up; measure the snap alone.
        const float before = hero.Position().y;
        // Only the position goes back to 5, with no new rays, so SnapToGround still works from the
        // hit that lies above the foot and must not move.
        if (c.middle < 0) hero.character->GetTransform().SetPosition(Engine::Vec3(0, 5, 0));
        const float start = c.middle < 0 ? 5.0f : before;
        hero.ground->SnapToGround();
        EXPECT_NEAR(hero.Position().y - start, c.moved, 1e-5f);
    }
}

TEST_F(HeroMovementTest, WalkDataIsReadAtItsIndexOrReported) {
    PlayableCharacter hero = SetUp();
    Step();
    // Differs from the 7 in the data, so the new value can only have come from Init.
    hero.ground->speed = 3;
    hero.ground->Init(*hero.character, MovementData{MovementVariable(7.0f)});
    EXPECT_EQ(hero.ground->speed, 7.0f);
    EXPECT_FALSE(console.Contains("No speed has been set"));
    hero.ground->Init(*hero.character, MovementData{});
    EXPECT_EQ(hero.ground->speed, 7.0f);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "No speed has been set"));
}

TEST_F(HeroMovementTest, JumpDataAndTakeOffSpeed) {
    PlayableCharacter hero = SetUp();
    Step();
    AirMovement_Variable& air = *hero.air;
    // The starting values under the gravity component's own -20.
    EXPECT_NEAR(air.InitialVelocity(), std::sqrt(45.0f), 1e-5f);
    EXPECT_FLOAT_EQ(air.CurrentGravity(), -30.0f);

    MovementData data(8);
    const float values[] = {4, 1, 3, 0.5f, 2, 0.2f};
    // The six floats take places 0 to 5 in the order of the checks below, from air speed to
    // grounded leeway; the two flags have named indices.
    for (int i = 0; i < 6; ++i) data[static_cast<size_t>(i)].SetFloatValue(values[i]);
    data[AirMovement_Variable::JumpWhenButtonHeldIndex].SetBoolValue(true);
    data[AirMovement_Variable::CanDoubleJumpIndex].SetBoolValue(true);
    air.Init(*hero.character, data);
    EXPECT_EQ(air.airSpeed, 4);
    EXPECT_EQ(air.minJumpHeight, 1);
    EXPECT_EQ(air.maxJumpHeight, 3);
    EXPECT_EQ(air.maxJumpAccelerationTime, 0.5f);
    EXPECT_EQ(air.relativeJumpGravity, 2);
    EXPECT_EQ(air.groundedLeeway, 0.2f);
    EXPECT_TRUE(air.jumpWhenButtonHeld);
    EXPECT_TRUE(air.canDoubleJump);
    // The relative gravity of 2 makes 20 into 40, and the minimum height is 1: 2 * 40 * 1 = 80.
    EXPECT_NEAR(air.InitialVelocity(), std::sqrt(80.0f), 1e-5f);

    // Short data keeps the fields, but the take-off speed is derived again from them.
    air.minJumpHeight = 0.25f;
    // Seven entries are one too few. The speed now follows from the 0.25 set by hand: 2 * 40 *
    // 0.25 = 20.
    air.Init(*hero.character, MovementData(7));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Invalid movement data."));
    EXPECT_EQ(air.airSpeed, 4);
    EXPECT_NEAR(air.InitialVelocity(), std::sqrt(20.0f), 1e-5f);

    // A setting that cannot give a take-off speed gives none rather than a NaN.
    air.minJumpHeight = -1;
    air.Init(*hero.character);
    EXPECT_EQ(air.InitialVelocity(), 0.0f);

    // A tap of no height under a higher full jump still leaves the ground, by a pixel: the held
    // part of a jump only lifts a rising character.
    air.minJumpHeight = 0;
    air.maxJumpHeight = 2;
    air.Init(*hero.character);
    // 10 = 2 * 40 * 0.125, so the smallest tap rises an eighth of a unit.
    EXPECT_NEAR(air.InitialVelocity(), std::sqrt(10.0f), 1e-5f);
    air.maxJumpHeight = 0;
    air.Init(*hero.character);
    EXPECT_EQ(air.InitialVelocity(), 0.0f) << "no jump at all is no jump";
}

TEST_F(HeroMovementTest, ALongFallSettlesAtTheTerminalVelocityAndShowsFall) {
    // Made without the flat floor, so nothing ends the fall within the hundred frames.
    PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 50});
    hero.Record();
    Step(100);
    EXPECT_TRUE(hero.AirInControl());
    // The exact comparison holds because the speed stops at the limit itself and does not merely
    // come close to it.
    EXPECT_EQ(hero.character->Velocity().y, hero.character->terminalVelocity);
    EXPECT_EQ(hero.character->GetAnimationState(), AnimationState::FALL);
}

TEST_F(HeroMovementTest, APausedGameFreezesTheJump) {
    PlayableCharacter hero = SetUp();
    Step(3);
    hero.input->jump = ButtonState::DOWN;
    Step();
    hero.input->jump = ButtonState::NONE;
    // Keeps the jump on its way up: the recorded tap jump peaks only twelve frames after the
    // press, so movement is certain to be interrupted here.
    Step(3);
    const Vec2 at = hero.Position();
    const float vy = hero.character->Velocity().y;
    TimeManager::Instance()->Pause(false);
    Step(10);
    EXPECT_EQ(hero.Position(), at);
    EXPECT_EQ(hero.character->Velocity().y, vy);
    // The time manager is reached through a shared instance, so the pause has to be lifted before
    // the world can move on.
    TimeManager::Instance()->UnPause(false);
    Step();
    EXPECT_GT(hero.Position().y, at.y);
}

}  // namespace
