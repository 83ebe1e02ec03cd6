/*
 * Plays the test level with scripted key presses and checks the hero frame by frame: his feet,
 * speed, state, sounds and health. A typical test reads bounds or movement settings from the
 * loaded level, places the hero, presses keys, steps until a condition holds or a frame limit runs
 * out, and then checks where he is and which movement has control. A key pressed through Keys()
 * stays down until it is released, so tests that loop over cases let go before the next one
 * starts. Several limits and expected values are worked out from dt, so they hold for the frame
 * length in use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PlayedLevel.hpp"
#include "app/testlevel/TrainingDummy.hpp"
#include "character/core/DamageMovement.hpp"
#include "character/movements/air/AirMovement_Variable.hpp"
#include "character/movements/ground/GroundMovement_DigitalWithRun.hpp"
#include "character/movements/special/Breath.hpp"
#include "character/movements/special/SpecialMovement_HangFromCeiling.hpp"
#include "character/movements/special/SpecialMovement_Swim.hpp"
#include "character/movements/wallclimb/LadderMovement_Digital.hpp"
#include "character/movements/wallclimb/WallMovement_WallJump.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace {

using namespace Engine;
using Stridekit::AnimationState;

// The moves of the test level as a player makes them, at the game's 60 frames a second.
class TestLevelPlay : public TestSupport::PlayedLevel {
protected:
    // Tells which movement has control, not whether the hero is moving: the plank and ladder tests
    // expect it of a hero who stands still with no key pressed.
    bool Walking() const { return InControl<Stridekit::GroundMovement_DigitalWithRun>(); }
    /// The world x range of the hero's drawn pixels in the topmost drawn row (its raised hands
    /// while it hangs).
    std::pair<float, float> TopRowOfTheArt() const {
        SceneObject* art = world->Find("Hero/Art");
        const auto* renderer = art->GetComponent<SpriteRenderer>();
        const Sprite& sprite = *renderer->sprite;
        // Two mirrorings cancel out: the art is drawn mirrored only when exactly one of flipX and
        // a negative x scale applies.
        const bool mirrored = renderer->flipX != (art->GetTransform().LossyScale().x < 0);
        // Rows are searched from y = 0 and the first one with a visible pixel ends the search, so
        // empty rows above the hands don't count.
        for (int y = 0; y < sprite.rect.height; ++y) {
            // An empty range to start with: hi stays at -1 when the row has no visible pixel,
            // which is what the check after the scan looks for.
            int lo = sprite.rect.width, hi = -1;
            for (int x = 0; x < sprite.rect.width; ++x)
                if (sprite.PixelAt(x, y).a > 0) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
            if (hi < 0) continue;
            // The pivot is a fraction of the sprite's size, so this steps back from the object's
            // position to the unmirrored left edge in world units.
            const float left = art->GetTransform().Position2D().x - sprite.pivot.x * sprite.Size().x;
            // hi + 1 takes in the full width of the last pixel. With 16 pixels to a unit, lo 5 and
            // hi 10 give 5/16 = 0.3125 to 11/16 = 0.6875 from the left edge.
            float a = left + lo / sprite.pixelsPerUnit, b = left + (hi + 1) / sprite.pixelsPerUnit;
            if (mirrored) {
                const float centre = art->GetTransform().Position2D().x;
                // Reflects the range about the object's x. The ends change places, so the smaller
                // value still comes first: around 10, the range 9.5 to 10.25 becomes 9.75 to 10.5.
                const float a2 = 2 * centre - b, b2 = 2 * centre - a;
                a = a2;
                b = b2;
            }
            return {a, b};
        }
        // Reached only when the whole sprite is transparent.
        return {0, 0};
    }
};

TEST_F(TestLevelPlay, WalkingAndRunningOverEverySlopeKeepsTheFeetOnTheGround) {
    struct Case {
        const char* what;
        float from, to, y;  // start x, end x, start height
        bool run;
    };
    // Each slope is taken both ways, walking and running. The start height has to match the ground
    // at the start x, which is 4 on top between the slopes and 0 at their feet.
    const Case cases[] = {
        {"up the first slope", 32, 43, 0, false},        {"running up the first slope", 32, 43, 0, true},
        {"down the second slope", 43, 60, 4, false},     {"running down the second slope", 43, 60, 4, true},
        {"back up the second slope", 60, 47, 0, false},  {"running back up the second slope", 60, 47, 0, true},
        {"back down the first slope", 47, 30, 4, false}, {"running back down the first slope", 47, 30, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place({c.from, c.y});
        const KeyCode way = c.to > c.from ? KeyCode::RightArrow : KeyCode::LeftArrow;
        Keys().PressKey(way);
        if (c.run) Keys().PressKey(RunKey);
        // The expected speeds are fixed here, not read from the movement, so a changed speed in
        // the level needs a change here too.
        const float speed = c.run ? 8.5f : 5.0f;
        int airborne = 0;
        int frames = 0;
        // The longest way is 17 units, about 204 frames at 5 units a second, so 400 frames is
        // reached only by a hero who is stuck or far too slow.
        for (; frames < 400 && (c.to > c.from ? At().x < c.to : At().x > c.to); ++frames) {
            const float x0 = At().x;
            Step();
            if (!OnTheGround() || !Walking()) {
                ++airborne;
                ADD_FAILURE() << "left the ground on frame " << frames << " " << Where();
                // Gives up on the case at the fourth airborne frame, so that one real fall does
                // not report a failure for each remaining frame.
                if (airborne > 3) break;
            }
            if (frames > 0) {  // the keys are seen from the frame after the press
                // Only the distance along x is measured, so the hero must cover as much ground
                // sideways on a slope as on the flat.
                EXPECT_NEAR(std::abs(At().x - x0), speed * dt, 1e-3f) << "the ground movement's speed " << Where();
                EXPECT_EQ(hero->GetAnimationState(), c.run ? AnimationState::RUN : AnimationState::WALK) << Where();
            }
        }
        Keys().ReleaseKey(way);
        Keys().ReleaseKey(RunKey);
        EXPECT_EQ(airborne, 0);
        EXPECT_LT(frames, 400) << "got there";
    }
    ExpectNoErrors();
}

TEST_F(TestLevelPlay, EveryJumpPressedRunningDownTheSlopeIsTaken) {
    App::ToneSound* jump = Sound("Jump");
    ASSERT_NE(jump, nullptr);
    int pressed = 0;
    // A press on each few frames of the run down, from the top to near the foot.
    for (int when = 2; when < 50; when += 4) {
        SCOPED_TRACE(when);
        Place({48, 4});
        Keys().PressKey(KeyCode::RightArrow);
        Keys().PressKey(RunKey);
        Step(when);
        // The press has to come from the ground, or a jump refused in the air would look like one
        // that was missed on the slope.
        ASSERT_TRUE(OnTheGround()) << Where();
        // Counted just before the press, since the sound's count runs on through all the runs of
        // the loop.
        const int plays = jump->Plays();
        EXPECT_FALSE(hero->IsAttacking()) << "running throws no punch";
        const float y0 = At().y;
        Press(JumpKey, 8);
        ++pressed;
        EXPECT_EQ(jump->Plays(), plays + 1) << "the jump sounds once";
        // Measured from the height at the press, while the ground itself falls away below.
        EXPECT_GT(At().y, y0 + 0.5f) << "rising " << Where();
        EXPECT_TRUE(InControl<Stridekit::AirMovement_Variable>()) << Where();
        EXPECT_TRUE(StepUntil([&] { return OnTheGround() && Walking(); }, 120)) << Where();
        Keys().ReleaseKey(KeyCode::RightArrow);
        Keys().ReleaseKey(RunKey);
    }
    // The loop presses at frames 2, 6, 10 and so on up to 46, which makes twelve.
    EXPECT_EQ(pressed, 12);
    ExpectNoErrors();
}

TEST_F(TestLevelPlay, TheGroundedLeewayLastsItsTenthOfASecondAfterWalkingOffALedge) {
    // Off the right end of the first plank, walking: the jump is still taken within the leeway.
    const Bounds plank = BoundsOf("Level/Platform 1");
    const float leeway = Movement<Stridekit::AirMovement_Variable>()->groundedLeeway;
    // More than 0.05 s is about three frames at 60 a second, enough for the second case to fall
    // later than the first.
    ASSERT_GT(leeway, 0.05f);
    struct Case {
        int framesAfter;  // frames after the last one on the plank
        bool taken;
    };
    // One whole frame inside the leeway. A leeway of 0.11 s would be 6.6 frames, rounded down to 6
    // and less one 5, so the presses would come 1, 5 and 9 frames after the ledge, the last one
    // too late.
    const int within = static_cast<int>(std::floor(leeway / dt)) - 1;
    const Case cases[] = {{1, true}, {within, true}, {within + 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesAfter);
        Place({plank.Max().x - 1.0f, plank.Max().y});
        ASSERT_TRUE(OnTheGround()) << Where();
        Keys().PressKey(KeyCode::RightArrow);
        ASSERT_TRUE(StepUntil([&] { return !OnTheGround(); }, 60)) << Where();
        // The wait above already ended on the first frame off the plank, so that frame counts as
        // the first of framesAfter.
        Step(c.framesAfter - 1);
        const float vy = hero->Velocity().y;
        Press(JumpKey, 10);
        Keys().ReleaseKey(KeyCode::RightArrow);
        if (c.taken) {
            EXPECT_GT(hero->Velocity().y, 0.0f) << "jumped off the ledge " << Where();
        } else {
            // Without a jump gravity goes on pulling, so the hero must be falling faster than
            // before the press, not merely falling.
            EXPECT_LT(hero->Velocity().y, vy) << "fell on " << Where();
        }
        StepUntil([&] { return OnTheGround(); }, 120);
    }
    ExpectNoErrors();
}

TEST_F(TestLevelPlay, FallsOntoAPlankLandAndStayAtLongFrames) {
    // A slow machine can hand the character long frames (up to the time manager's cap); the
    // plank must hold the hero in every one of them, not only in the frame that lands it.
    const Bounds plank = BoundsOf("Level/Platform 2");
    for (float frame : {1.0f / 60.0f, 0.05f, 0.075f, 0.1f}) {
        for (float from : {1.0f, 2.5f, 4.0f}) {
            SCOPED_TRACE(std::to_string(frame) + " s frames, from " + std::to_string(from) + " above");
            // The last round left a long frame in dt. The hero is placed at the usual length and
            // the long one is set only for the fall.
            dt = 1.0f / 60.0f;
            Place({plank.center.x, plank.Max().y + from}, 1);
            dt = frame;
            ASSERT_TRUE(StepUntil([&] { return OnTheGround(); }, 200)) << Where();
            for (int i = 0; i < 30; ++i) {
                Step();
                // Checked on each frame, as a hero who sinks in and is pushed out again would look
                // right at the end.
                ASSERT_NEAR(At().y, plank.Max().y, 1e-3f) << "frame " << i << " after landing " << Where();
                ASSERT_TRUE(OnTheGround()) << "frame " << i << " after landing " << Where();
            }
            EXPECT_TRUE(Walking()) << Where();
            // Tells the plank from the floor beneath it, which would also count as ground.
            EXPECT_EQ(hero->GroundLayer(), LayerMask::NameToLayer("Platforms"));
        }
    }
    ExpectNoErrors();
}

TEST_F(TestLevelPlay, AJumpFromBelowPassesUpThroughAPlankAndLandsOnIt) {
    const Bounds plank = BoundsOf("Level/Platform 1");
    Place({plank.center.x, 0});
    Press(JumpKey, 30);
    // This alone does not prove a jump, as a hero who stayed on the floor is on the ground as
    // well; the height check in the loop tells the two apart.
    ASSERT_TRUE(StepUntil([&] { return OnTheGround(); }, 120)) << Where();
    // Many frames after the landing, still on top.
    for (int i = 0; i < 60; ++i) {
        Step();
        ASSERT_NEAR(At().y, plank.Max().y, 1e-3f) << "frame " << i << " " << Where();
    }
    EXPECT_EQ(hero->GroundLayer(), LayerMask::NameToLayer("Platforms"));
    ExpectNoErrors();
}

TEST_F(TestLevelPlay, OutOfBreathUnderWaterHurtsAtTheBreathRateWithoutPushesUntilTheHeroDrowns) {
    auto* breath = Movement<Stridekit::Breath>();
    auto* swim = Movement<Stridekit::SpecialMovement_Swim>();
    ASSERT_NE(breath, nullptr);
    ASSERT_NE(swim, nullptr);
    const Bounds pool = BoundsOf("Level/Pool");
    Place({pool.Max().x - 4, pool.Min().y + 0.5f}, 2);
    ASSERT_TRUE(InControl<Stridekit::SpecialMovement_Swim>()) << Where();
    // The time between hits in whole frames: a damageRate of 1 s would be 60 at 60 frames a
    // second.
    const int rate = static_cast<int>(std::lround(breath->damageRate / dt));
    std::vector<int> hitFrames;
    int lastHealth = health->CurrentHealth();
    float deathY = 0;
    int frame = 0;
    for (; frame < 60 * 20 && !health->IsDying(); ++frame) {
        const Vec2 before = At();
        Step();
        if (health->CurrentHealth() < lastHealth) {
            lastHealth = health->CurrentHealth();
            hitFrames.push_back(frame);
            // Overwritten at each hit, so after the loop it holds the height at the last one,
            // which the check on the dying hero starts from.
            deathY = At().y;
        }
        if (!hitFrames.empty()) {
            EXPECT_TRUE(swim->SwimStarted() || health->IsDying()) << "still in the water on frame " << frame;
            EXPECT_NEAR(At().x, before.x, 1e-3f) << "a hit from no direction pushes nowhere, frame " << frame;
            EXPECT_LE(At().y, before.y + 1e-3f) << "nothing lifts the hero, frame " << frame << " " << Where();
        }
        // Any breath after the first hit means the meter was refilled while the hero was still
        // under water.
        if (breath->CurrentBreath() > 0 && !hitFrames.empty() && !health->IsDying())
            ADD_FAILURE() << "breathed under water, whatever moves the hero, on frame " << frame << " " << Where();
    }
    ASSERT_TRUE(health->IsDying()) << Where();
    // The meter empties in maxBreath / loseRate seconds; then a hit every damageRate seconds,
    // some absorbed by the invulnerability after each hit: the hits land on the breath's beat.
    ASSERT_EQ(hitFrames.size(), 3u);
    // A meter of 10 that loses 2 a second would be empty after 5 s, so the first hit would be due
    // near frame 300.
    EXPECT_NEAR(hitFrames[0], breath->maxBreath / breath->loseRate / dt, 4);  // from the placing
    for (size_t i = 1; i < hitFrames.size(); ++i) {
        const int gap = hitFrames[i] - hitFrames[i - 1];
        // Rules out two hits almost at once, which the next check would accept as zero beats
        // apart.
        EXPECT_GE(gap, rate - 1);
        // The gap must be within a frame of a whole number of beats. With a rate of 60, a gap of
        // 121 is one off 2 x 60 and passes, while 90 rounds to 120, is 30 off and fails.
        EXPECT_LE(std::abs(gap - rate * std::lround(static_cast<double>(gap) / rate)), 1) << "gap " << gap;
    }
    // Drowning is no exit from the water: the dying hero does not jump up out of it.
    float highest = At().y;
    for (int i = 0; i < 50; ++i) {
        Step();
        highest = std::max(highest, At().y);
    }
    EXPECT_LE(highest, deathY + 1e-3f) << Where();
}

TEST_F(TestLevelPlay, OnePunchIsOneToneAndOneHitOnTheDummyFromEitherSide) {
    App::ToneSound* tone = Sound("Punch");
    auto* dummy = world->Find("Dummy")->GetComponent<App::TrainingDummy>();
    ASSERT_NE(tone, nullptr);
    ASSERT_NE(dummy, nullptr);
    const Vec2 at = world->Find("Dummy")->GetTransform().Position2D();
    struct Case {
        float side;  // where the hero stands from the dummy
        KeyCode face;
        int hits;  // the dummy's count after the punch
    };
    // Out of reach the punch still sounds once and hits nothing.
    const Case cases[] = {{-1.2f, KeyCode::RightArrow, 1}, {1.2f, KeyCode::LeftArrow, 2}, {-3, KeyCode::RightArrow, 2}};
    // The dummy's count runs on from case to case, so the order matters: the last punch, from 3
    // units away, must leave it at 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Place(at + Vec2{c.side, 0});
        Press(c.face);
        Step(2);
        // Taken after the hero has turned to face the dummy, so that only the punch can add to it.
        const int before = tone->Plays();
        Press(PunchKey);
        Step(40);  // the punch, its cool-down and the state after it
        EXPECT_EQ(tone->Plays(), before + 1) << "one punch, one tone";
        EXPECT_EQ(dummy->Hits(), c.hits) << "one punch, at most one hit";
        // Half a second more, to catch a second tone that comes late.
        Step(30);
        EXPECT_EQ(tone->Plays(), before + 1);
    }
    ExpectNoErrors();
}

TEST_F(TestLevelPlay, TheShaftIsClimbedByJumpingFromWallToWall) {
    // Through the doorway under the left wall into the shaft, then up it jump by jump: a press
    // whenever the hero slides down a wall, holding the way out at the top.
    const Bounds left = BoundsOf("Level/Wall 3");
    const Bounds right = BoundsOf("Level/Wall 4");
    const Bounds top = BoundsOf("Level/Platform 4");
    Place({left.Min().x - 4, 0});
    Keys().PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > left.Max().x + 0.5f; }, 120)) << "under the wall " << Where();
    EXPECT_TRUE(OnTheGround());
    // The doorway lies under the left wall, so walking through it must not make the hero cling to
    // that wall.
    EXPECT_FALSE(InControl<Stridekit::WallMovement_WallJump>()) << "walked in, not stuck on the wall";
    // Up against the right wall, then only the jump button.
    Keys().PressKey(JumpKey);
    ASSERT_TRUE(StepUntil([&] { return InControl<Stridekit::WallMovement_WallJump>(); }, 60)) << Where();
    // Both keys go up once the hero is on the wall: the climb below is then done with fresh jump
    // presses alone until he nears the top.
    Keys().ReleaseKey(KeyCode::RightArrow);
    Keys().ReleaseKey(JumpKey);
    int wallJumps = 0, slides = 0;
    float highest = 0;
    bool onTop = false;
    for (int frame = 0; frame < 900 && !onTop; ++frame) {
        // Waits for a real slide: a hero who has just reached the wall and is still rising is left
        // alone until he stops going up.
        if (InControl<Stridekit::WallMovement_WallJump>() && hero->GetAnimationState() == AnimationState::WALL_SLIDE &&
            hero->Velocity().y <= 0) {
            ++slides;
            Press(JumpKey, 6);
            ++wallJumps;
        } else {
            Step();
        }
        highest = std::max(highest, At().y);
        // Within 2 units of the top the right key goes down and stays down, which carries the hero
        // over the wall's edge instead of back across the shaft.
        if (At().y > right.Max().y - 2) Keys().PressKey(KeyCode::RightArrow);  // the way out
        // Being on the ground is not enough, since the shaft's floor counts too; the feet must
        // also be level with the top of the right wall.
        onTop = OnTheGround() && At().y >= right.Max().y - 1e-3f;
        ASSERT_GT(At().x, left.Max().x - 0.1f) << "inside the shaft " << Where();
    }
    Keys().ReleaseKey(KeyCode::RightArrow);
    EXPECT_TRUE(onTop) << "up to the top, highest " << highest << " after " << wallJumps << " wall jumps " << Where();
    EXPECT_GE(wallJumps, 4) << "jumped from wall to wall";
    EXPECT_GT(slides, 0);
    EXPECT_NEAR(At().y, top.Max().y, 1e-3f);
    ExpectNoErrors();
}

TEST_F(TestLevelPlay, AtEitherEndOfTheGratingBothHandsHoldTheBars) {
    const Bounds grating = BoundsOf("Level/Ceiling 1");
    struct Case {
        const char* end;
        KeyCode way;
    };
    for (const Case& c : {Case{"right", KeyCode::RightArrow}, Case{"left", KeyCode::LeftArrow}}) {
        SCOPED_TRACE(c.end);
        Place({grating.center.x, 0});
        Keys().PressKey(JumpKey);
        ASSERT_TRUE(StepUntil([&] { return InControl<Stridekit::SpecialMovement_HangFromCeiling>(); }, 60)) << Where();
        Keys().ReleaseKey(JumpKey);
        Keys().PressKey(c.way);
        const float start = At().x;
        // Proves that the hero does move along the bars; otherwise one who never started would
        // pass as having reached the end.
        ASSERT_TRUE(StepUntil([&] { return std::abs(At().x - start) > 1; }, 60)) << "climbs along " << Where();
        float last = At().x;
        int still = 0;  // frames without moving on
        ASSERT_TRUE(StepUntil(
            [&] {
                // Counts frames in a row without movement and starts again at zero on any step, so
                // one slow frame is not taken for the end of the grating.
                still = std::abs(At().x - last) < 1e-5f ? still + 1 : 0;
                last = At().x;
                return still >= 10;
            },
            300))
            << Where();
        EXPECT_TRUE(InControl<Stridekit::SpecialMovement_HangFromCeiling>()) << "still hanging " << Where();
        const auto [from, to] = TopRowOfTheArt();
        // Both edges are checked at either end, as the art may be mirrored and reach further on
        // one side of the hero's position.
        EXPECT_GE(from, grating.Min().x - 1e-3f) << "hands from " << from << " to " << to;
        EXPECT_LE(to, grating.Max().x + 1e-3f) << "hands from " << from << " to " << to;
        Keys().ReleaseKey(c.way);
        Keys().PressKey(KeyCode::DownArrow);
        // Down lets go of the bars, and waiting for the ground movement has the hero standing
        // again before the next case places him.
        ASSERT_TRUE(StepUntil([&] { return Walking(); }, 100)) << Where();
        Keys().ReleaseKey(KeyCode::DownArrow);
    }
    ExpectNoErrors();
}

TEST_F(TestLevelPlay, LettingGoOfTheLadderWithTheLegsInTheLandingClimbsOutOfIt) {
    const Bounds ladder = BoundsOf("Level/Ladder 1");
    const Bounds landing = BoundsOf("Level/Platform 5");
    ASSERT_NEAR(landing.Max().y, ladder.Max().y, 1e-4f) << "the ladder leads onto the landing";
    struct Case {
        const char* what;
        float letGoAt;  // feet height where Up is let go
        bool onTop;
    };
    // The first case is the contrast: well below the landing the hero must stay where he let go,
    // while with his legs inside it he must carry on to the top.
    const Case cases[] = {
        {"half way up", ladder.Max().y - 4, false},
        {"with the feet just into the landing", landing.Min().y + 0.1f, true},
        {"with the feet nearly out", landing.Max().y - 0.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place({ladder.center.x, 0});
        Keys().PressKey(KeyCode::UpArrow);
        ASSERT_TRUE(StepUntil([&] { return At().y >= c.letGoAt; }, 300)) << Where();
        Keys().ReleaseKey(KeyCode::UpArrow);
        // The height actually reached, which can be a little past letGoAt because the hero climbs
        // in whole frames.
        const float at = At().y;
        Step(30);
        // Strictly between underside and top, with a small margin: for a landing from 7.5 to 8,
        // feet at 7.6 are inside, while feet at 7.5 or 8 are not.
        const bool inLanding = At().y > landing.Min().y + 1e-3f && At().y < landing.Max().y - 1e-3f;
        EXPECT_FALSE(inLanding) << "the legs are not left inside the landing " << Where();
        if (c.onTop) {
            EXPECT_NEAR(At().y, landing.Max().y, 1e-3f) << Where();
            EXPECT_TRUE(Walking()) << Where();
        } else {
            EXPECT_NEAR(At().y, at, 0.1f) << "holds on where it was let go";
            EXPECT_TRUE(InControl<Stridekit::LadderMovement_Digital>());
            EXPECT_EQ(hero->GetAnimationState(), AnimationState::CLIMB_HOLD);
        }
    }
    // Down from the landing, let go with the legs in it: on down out of it.
    Place({ladder.center.x, landing.Max().y});
    Keys().PressKey(KeyCode::DownArrow);
    // Stops with the feet below the landing's top, so that Down is let go while the legs are still
    // passing through it.
    ASSERT_TRUE(StepUntil([&] { return At().y < landing.Max().y - 0.2f; }, 100)) << Where();
    Keys().ReleaseKey(KeyCode::DownArrow);
    Step(30);
    // Coming down he must end with his feet at the underside or lower, still on the ladder, and
    // not be lifted back onto the landing.
    EXPECT_LE(At().y, landing.Min().y + 1e-3f) << Where();
    EXPECT_TRUE(InControl<Stridekit::LadderMovement_Digital>()) << Where();
    ExpectNoErrors();
}

}  // namespace
