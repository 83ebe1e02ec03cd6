/*
 * Puts a character beside a wall and checks when each kind of wall movement takes control, how
 * fast it slides, climbs or runs, and how it lets go. A test fills an indexed MovementData, names
 * the movement class as a string, and lets the fixture build the rig and step it until the wall is
 * found. It then sets velocity and input by hand, steps a counted number of frames and reads the
 * active movement, the velocity and the jumps and moves recorded by the rig's air movement.
 * Expected values follow from a frame time of 1/16 s, so a change to it shifts the frame counts in
 * nearly every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/core/Character.hpp"
#include "character/core/GroundMovement.hpp"
#include "character/core/WallMovement.hpp"
#include "character/movements/wallclimb/WallAndClimbMovementTypes.hpp"
#include "character/movements/wallclimb/WallMovement_AutoStick.hpp"
#include "character/movements/wallclimb/WallMovement_LedgeClimb.hpp"
#include "character/movements/wallclimb/WallMovement_WallCling.hpp"
#include "character/movements/wallclimb/WallMovement_WallClingAndClimb.hpp"
#include "character/movements/wallclimb/WallMovement_WallClingAndRun.hpp"
#include "character/movements/wallclimb/WallMovement_WallJump.hpp"
#include "character/movements/wallclimb/WallMovement_WallJump_V2.hpp"
#include "character/movements/wallclimb/WallMovement_WallJump_V3.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "fakes/MovementTestRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::ConsoleLevel;
using Engine::Vec2;

namespace {

struct WallJumpParams {
    WallJumpControlType control = WallJumpControlType::JUMP_ONLY;
    // A V3 wall jump needs a slide faster than this, and at -999 no slide in these tests is, so
    // tests that want V3 to jump have to set their own value. The standard wall jump takes off
    // regardless of it.
    float minSpeed = -999;
    float speedWhereJumpEnds = -1;
    float leeway = 0.2f;
};

// Puts named settings at the indices the wall jump classes read. One layout serves WallJump, V2
// and V3, so moving an index changes the tests of all three.
MovementData WallJumpData(const WallJumpParams& p) {
    MovementData d(9);
    d[1].intValue = 2;
    d[2].intValue = static_cast<int32_t>(p.control);
    d[3].floatValue = 2;  // jump height
    d[4].floatValue = p.leeway;
    d[5].floatValue = p.minSpeed;
    d[6].floatValue = p.speedWhereJumpEnds;
    d[7].floatValue = -10;  // cling gravity
    d[8].floatValue = -5;   // cling target speed
    return d;
}

/// A cling: stuck for 0.25 s, then sliding under -4; jumps 2 high; no cling for 0.5 s after a
/// jump; a jump in the first 0.125 s of a cling is ignored.
MovementData ClingData(size_t entries, bool mustHold = false) {
    // Must be at least 8, since index 7 is written below. The climb and run variants ask for 11
    // and 14 entries and fill the ones from 8 on themselves.
    MovementData d(entries);
    d[1].intValue = 2;
    d[2].floatValue = -4;
    d[3].floatValue = 0.25f;
    d[4].floatValue = 2;
    d[5].floatValue = 0.5f;
    d[6].boolValue = mustHold;
    d[7].floatValue = 0.125f;
    return d;
}

/// A ground movement that takes control whenever the test says so.
class TakeOver : public GroundMovement {
public:
    // Read each time control is asked for, so a test can switch it between two steps to break into
    // a running movement and later step back out.
    bool wants = false;
    bool WantsGroundControl() override { return wants; }
};

class WallMovementTest : public TestSupport::EngineFixture {
protected:
    WallMovementTest() {
        // A power of two, so that the sums over frames stay exact in floating point and times
        // become whole frames: 0.125 s is 2, 0.25 s is 4 and 0.5 s is 8.
        dt = 1.0f / 16;
        // Has to come before Make(), which names its movement by a class name string that is
        // looked up among the registered types.
        RegisterWallAndClimbMovementTypes();
    }

    /// A character in the air at (0, 5) whose right side touches a tall wall; its first movement
    /// is a wall movement naming `type`. After two frames it has found the wall and, when the
    /// movement wants it, handed control to it.
    template <class T> T* Make(const char* type, MovementData data, bool wallOnRight = true) {
        // The wall is 1 wide, so with its centre at 1.05 the near face lies at 0.55. It is 20 high
        // around y = 5 and reaches from -5 to 15, which keeps both ends well away from a sliding
        // character.
        wall = MakeWall(wallOnRight ? 1.05f : -1.05f);
        rig = MovementRig::Make(*world, {0, 5}, [&](Engine::SceneObject& o) {
            // Added ahead of the wall movement and only on request, so withTakeOver must be set
            // before Make() is called.
            if (withTakeOver) takeOver = o.AddComponent<TakeOver>();
            family = o.AddComponent<WallMovement>();
            family->movementType = type;
            family->movementData = std::move(data);
        });
        Step(2);
        // Gives null when the named class is not a T, which is why callers assert on the result
        // before using it. Each call also replaces rig, family and wall, so pointers taken from an
        // earlier rig no longer belong to the current character.
        return dynamic_cast<T*>(family->Implementation());
    }

    // Does not touch the wall member, so a test can add a second wall to the one Make() has set
    // up.
    Engine::BoxCollider2D* MakeWall(float x) {
        Engine::SceneObject* o = world->CreateObject("Wall");
        o->GetTransform().SetPosition({x, 5, 0});
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({1, 20});
        return box;
    }

    void SetVelocity(Vec2 v) {
        rig.character->SetVelocityX(v.x);
        rig.character->SetVelocityY(v.y);
    }
    float Vy() const { return rig.character->Velocity().y; }

    MovementRig rig;
    WallMovement* family = nullptr;
    Engine::BoxCollider2D* wall = nullptr;
    bool withTakeOver = false;
    TakeOver* takeOver = nullptr;
};

TEST_F(WallMovementTest, EveryWallMovementIsMadeByClassNameAndReportsShortData) {
    const char* types[] = {"WallMovement_WallJump",  "WallMovement_WallJump_V2",       "WallMovement_WallJump_V3",
                           "WallMovement_WallCling", "WallMovement_WallClingAndClimb", "WallMovement_WallClingAndRun",
                           "WallMovement_AutoStick", "WallMovement_LedgeClimb"};
    for (const char* type : types) {
        SCOPED_TRACE(type);
        console.Clear();
        // One entry is too short for every one of these classes. The movement must still be
        // created and log the error, not come back as null.
        auto* made = Make<WallMovement>(type, MovementData(1));
        ASSERT_NE(made, nullptr);
        // Make<WallMovement> only proves the base type; comparing with the registered type shows
        // that the name led to the right class.
        EXPECT_EQ(typeid(*made).name(), Engine::TypeRegistry::Find(type)->CppType().name());
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Invalid movement data."));
        EXPECT_EQ(made->RequiredColliders(), 2) << "nothing read";
    }
}

TEST_F(WallMovementTest, WallSlideIsSteeredToItsTargetSpeed) {
    struct Case {
        float start;
        int frames;
        float expected;
    };
    // Slower than the target: +(-10) per second; faster: braked by 20 per second; rising:
    // ordinary gravity (-20) until the rise is over.
    const Case cases[] = {
        {-1, 1, -1 - 10 * (1.0f / 16)}, {-1, 12, -5}, {-12, 1, -12 + 20 * (1.0f / 16)}, {-12, 12, -5},
        {3, 1, 3 - 20 * (1.0f / 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " for " << c.frames << " frames");
        auto* slide = Make<WallMovement_WallJump_V3>("WallMovement_WallJump_V3", WallJumpData({}));
        ASSERT_NE(slide, nullptr);
        ASSERT_EQ(rig.character->ActiveMovement(), slide);
        // Set after Make() because the two frames in there have already changed the speed; the
        // expected values count from this one.
        SetVelocity({0, c.start});
        Step(c.frames);
        EXPECT_NEAR(Vy(), c.expected, 1e-4f);
        EXPECT_EQ(rig.character->ActiveMovement(), slide);
        if (c.start < 0) { EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::WALL_SLIDE); }
    }
}

TEST_F(WallMovementTest, V3WallJumpsOnlyWhileSlidingFasterThanItsMinimum) {
    struct Case {
        float minSpeed;
        float slide;
        bool jumps;
    };
    // The comparison is strict: with a minimum of -3, sliding at -4 jumps while -2 and exactly -3
    // do not. Under -999 even a slide at -15 is too slow.
    for (const Case& c : {Case{-3, -4, true}, Case{-3, -2, false}, Case{-3, -3, false}, Case{-999, -15, false}}) {
        SCOPED_TRACE(testing::Message() << "minimum " << c.minSpeed << " sliding at " << c.slide);
        WallJumpParams p;
        p.minSpeed = c.minSpeed;
        auto* jump = Make<WallMovement_WallJump_V3>("WallMovement_WallJump_V3", WallJumpData(p));
        ASSERT_NE(jump, nullptr);
        SetVelocity({0, c.slide});
        rig.input->jump = ButtonState::DOWN;
        Step();
        EXPECT_EQ(jump->MovingAwayFromWall(), c.jumps);
        if (c.jumps) {
            ASSERT_EQ(rig.air->jumps.size(), 1u);
            // The 2 is the jump height from index 3 of the data, handed on to the air movement,
            // which carries out the jump on behalf of the wall movement.
            EXPECT_EQ(rig.air->jumps[0], std::make_pair(2.0f, 1));
        } else {
            EXPECT_TRUE(rig.air->jumps.empty());
        }
    }
}

TEST_F(WallMovementTest, AfterAWallJumpTheCharacterMovesAwayUntilItFallsFastEnough) {
    WallJumpParams p;
    // Two thresholds are at work: the slide at -3 is faster than -1, so the jump starts, and the
    // jump away then lasts until the fall reaches -2. The speeds 6, 0 and -1.5 are all short of
    // that.
    p.minSpeed = -1;
    p.speedWhereJumpEnds = -2;
    auto* jump = Make<WallMovement_WallJump_V3>("WallMovement_WallJump_V3", WallJumpData(p));
    ASSERT_NE(jump, nullptr);
    SetVelocity({0, -3});
    rig.input->jump = ButtonState::DOWN;
    Step();
    ASSERT_TRUE(jump->MovingAwayFromWall());
    // Left at DOWN, the button would count as a new press in each of the following frames.
    rig.input->jump = ButtonState::HELD;
    rig.input->run = ButtonState::HELD;
    for (float vy : {6.0f, 0.0f, -1.5f}) {  // what the borrowed air movement's jump makes of it
        SetVelocity({0, vy});
        Step();
        EXPECT_TRUE(jump->MovingAwayFromWall()) << vy;
        EXPECT_EQ(rig.character->ActiveMovement(), jump);
    }
    ASSERT_FALSE(rig.air->moves.empty());
    // No horizontal input is given in this test, so the -1 can only come from the wall jump
    // itself. Run, in contrast, is passed through from the player's input.
    EXPECT_EQ(rig.air->moves.back().xInput, -1) << "forced away from the wall on the right";
    EXPECT_TRUE(rig.air->moves.back().moveInX && rig.air->moves.back().moveInY);
    EXPECT_EQ(rig.air->moves.back().run, ButtonState::HELD);
    SetVelocity({0, -2});
    Step();
    EXPECT_FALSE(jump->MovingAwayFromWall());
}

// A jump away that another movement cuts short leaves nothing behind that makes the wall jump
// take over a later fall far from any wall.
TEST_F(WallMovementTest, AJumpAwayCutShortDoesNotComeBack) {
    withTakeOver = true;
    auto* jump =
        Make<WallMovement_WallJump_V3>("WallMovement_WallJump_V3", WallJumpData({WallJumpControlType::JUMP_ONLY, -1}));
    ASSERT_NE(jump, nullptr);
    ASSERT_EQ(rig.character->ActiveMovement(), jump);
    SetVelocity({0, -3});
    rig.input->jump = ButtonState::DOWN;
    Step();
    ASSERT_TRUE(jump->MovingAwayFromWall());
    rig.input->jump = ButtonState::NONE;
    // Takes control in the middle of the jump away, before the fall speed that would normally end
    // it is reached.
    takeOver->wants = true;
    Step();
    ASSERT_EQ(rig.character->ActiveMovement(), takeOver);
    takeOver->wants = false;
    // The wall ends at y = -5 and its near face is at x = 0.55, so from here it is out of reach
    // both sideways and upwards.
    rig.character->GetTransform().SetPosition({-8, -10, 0});  // in the air, far from any wall
    // Rising at 4 is far from the -1 that ends a jump away, so a leftover jump state would not be
    // cleared by speed and would show up as the wall movement taking control again.
    SetVelocity({0, 4});
    Step(2);
    EXPECT_EQ(rig.character->ActiveMovement(), rig.air);
    EXPECT_FALSE(jump->MovingAwayFromWall());
}

TEST_F(WallMovementTest, StandardWallJumpControls) {
    struct Case {
        WallJumpControlType control;
        ButtonState jump;
        int horizontal;
        bool jumps;
    };
    // The wall is on the right, so -1 points away from it. Each control type must ignore the
    // other's trigger: a direction does nothing under JUMP_ONLY, a jump press nothing under
    // DIRECTION_ONLY, and a button that is merely HELD is not a press.
    const Case cases[] = {
        {WallJumpControlType::JUMP_ONLY, ButtonState::DOWN, 0, true},
        {WallJumpControlType::JUMP_ONLY, ButtonState::HELD, 0, false},
        {WallJumpControlType::JUMP_ONLY, ButtonState::NONE, -1, false},
        {WallJumpControlType::DIRECTION_ONLY, ButtonState::NONE, -1, true},  // away from the wall
        {WallJumpControlType::DIRECTION_ONLY, ButtonState::NONE, 1, false},
        {WallJumpControlType::DIRECTION_ONLY, ButtonState::DOWN, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << static_cast<int>(c.control) << " jump "
                                        << static_cast<int>(c.jump) << " horizontal " << c.horizontal);
        WallJumpParams p;
        p.control = c.control;
        auto* jump = Make<WallMovement_WallJump>("WallMovement_WallJump", WallJumpData(p));
        ASSERT_NE(jump, nullptr);
        SetVelocity({0, -0.5f});  // a standard wall jump needs no slide speed
        rig.input->jump = c.jump;
        rig.input->horizontalDigital = c.horizontal;
        Step();
        EXPECT_EQ(jump->MovingAwayFromWall(), c.jumps);
        EXPECT_EQ(rig.air->jumps.size(), c.jumps ? 1u : 0u);
    }
}

TEST_F(WallMovementTest, AJumpPressedWhileMovingAwayJumpsOffTheNextWallAtOnce) {
    auto* jump = Make<WallMovement_WallJump>("WallMovement_WallJump", WallJumpData({}));
    ASSERT_NE(jump, nullptr);
    rig.input->jump = ButtonState::DOWN;
    Step();
    ASSERT_TRUE(jump->MovingAwayFromWall());
    // Across the gap to a wall on the left, with jump pressed just before reaching it.
    MakeWall(-2.05f);
    // The left wall's near face is at -1.55, so at x = -1 the character has the same gap of 0.55
    // to it as it had to the right wall at the start.
    rig.character->GetTransform().SetPosition({-1, 5, 0});
    // Moving up at 2 keeps the first jump away going, since that ends only once the fall reaches
    // -1.
    SetVelocity({-3, 2});
    rig.input->jump = ButtonState::DOWN;
    Step();  // the press is kept; the rays find the left wall
    // With the button only HELD in this frame, the second jump has to come from the press stored
    // one frame earlier.
    rig.input->jump = ButtonState::HELD;
    Step();
    EXPECT_EQ(jump->CachedWallDirection(), -1);
    EXPECT_TRUE(jump->MovingAwayFromWall()) << "jumped off the left wall";
    EXPECT_EQ(rig.air->jumps.size(), 2u);
}

// The wall is on the right, so only 1 is towards it; no input and -1 must both leave the character
// to another movement even though it touches the wall.
TEST_F(WallMovementTest, V2ClingsOnlyWhileHeldTowardsTheWall) {
    for (int held : {0, -1, 1}) {
        SCOPED_TRACE(held);
        auto* jump = Make<WallMovement_WallJump_V2>("WallMovement_WallJump_V2", WallJumpData({}));
        ASSERT_NE(jump, nullptr);
        rig.input->horizontalDigital = held;
        Step();
        EXPECT_EQ(rig.character->ActiveMovement() == jump, held == 1);
    }
}

TEST_F(WallMovementTest, ClingSticksForItsDelayThenSlidesAndJumpsOff) {
    auto* cling = Make<WallMovement_WallCling>("WallMovement_WallCling", ClingData(8));
    ASSERT_NE(cling, nullptr);
    ASSERT_EQ(rig.character->ActiveMovement(), cling);
    EXPECT_EQ(Vy(), 0) << "stuck on arrival";
    // The delay of 0.25 s is four frames: after three more frames the character still hangs, and
    // after the two that follow it must have begun to slide.
    Step(3);
    EXPECT_EQ(Vy(), 0);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::WALL_CLING);
    Step(2);
    EXPECT_LT(Vy(), 0) << "sliding after the delay";
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::WALL_SLIDE);
    // Five frames have passed since Make(), more than the two for which a fresh cling ignores a
    // jump, so this press counts.
    rig.input->jump = ButtonState::DOWN;
    Step();
    ASSERT_EQ(rig.air->jumps.size(), 1u);
    EXPECT_EQ(rig.air->jumps[0], std::make_pair(2.0f, 1));
    rig.input->jump = ButtonState::HELD;
    // The ban on clinging lasts 0.5 s, or eight frames, and only one has gone by, so the air
    // movement has to be in charge although the wall is still close.
    Step();
    EXPECT_EQ(rig.character->ActiveMovement(), rig.air) << "no cling again right after the jump";
}

TEST_F(WallMovementTest, ClingIgnoresAJumpRightAfterItStartsAndCanRequireAHold) {
    auto* cling = Make<WallMovement_WallCling>("WallMovement_WallCling", ClingData(8));
    ASSERT_NE(cling, nullptr);
    // The press comes in the first frame after Make(), while the cling is still too young to
    // accept it.
    rig.input->jump = ButtonState::DOWN;  // within the ignore-jump time
    Step();
    EXPECT_TRUE(rig.air->jumps.empty());

    auto* held = Make<WallMovement_WallCling>("WallMovement_WallCling", ClingData(8, /*mustHold=*/true));
    ASSERT_NE(held, nullptr);
    // The character touches the wall just as in the first half; only the hold flag in the data
    // keeps the cling from starting.
    EXPECT_NE(rig.character->ActiveMovement(), held) << "not held towards the wall";
    rig.input->horizontalDigital = 1;
    Step();
    ASSERT_EQ(rig.character->ActiveMovement(), held);
    rig.input->horizontalDigital = 0;
    Step(2);
    EXPECT_NE(rig.character->ActiveMovement(), held) << "letting go of the direction ends the cling";
}

TEST_F(WallMovementTest, ClingAndClimbMovesWithTheVerticalInput) {
    struct Case {
        int vertical;
        float speed;
        AnimationState state;
    };
    for (const Case& c : {Case{1, 2, AnimationState::WALL_CLIMB_UP}, Case{-1, -5, AnimationState::WALL_CLIMB_DOWN},
                          Case{0, 0, AnimationState::WALL_CLING}}) {
        SCOPED_TRACE(c.vertical);
        MovementData d = ClingData(11);
        d[8].floatValue = 2;
        d[9].floatValue = -5;
        d[10].floatValue = 15;
        auto* climb = Make<WallMovement_WallClingAndClimb>("WallMovement_WallClingAndClimb", d);
        ASSERT_NE(climb, nullptr);
        const float y0 = rig.Position().y;
        rig.input->verticalDigital = c.vertical;
        Step(2);
        EXPECT_FLOAT_EQ(Vy(), c.speed);
        // Both frames must run at full speed, with no build-up: climbing gives 2 * 2 / 16 = 0.25
        // up, and descending gives 2 * 5 / 16 = 0.625 down.
        EXPECT_NEAR(rig.Position().y - y0, 2 * c.speed * dt, 1e-4f);
        EXPECT_EQ(rig.character->GetAnimationState(), c.state);
    }
}

TEST_F(WallMovementTest, ClingAndRunRunsUpUntilItsTimeIsUsedThenSlides) {
    MovementData d = ClingData(14);
    d[8].floatValue = 2;    // run speed
    d[9].floatValue = -5;   // slide-down speed
    d[10].floatValue = 16;  // drag: 1 per frame
    d[11].floatValue = 0.25f;
    d[12].floatValue = 0.125f;
    d[13].floatValue = -1;
    auto* run = Make<WallMovement_WallClingAndRun>("WallMovement_WallClingAndRun", d);
    ASSERT_NE(run, nullptr);
    Step();
    EXPECT_FLOAT_EQ(Vy(), 2);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::WALL_RUN);
    EXPECT_EQ(run->FacingDirection(), 1) << "facing the wall";
    // The run ends within these frames and one frame of drag has been taken off the speed by the
    // last of them: 2 - 1 = 1.
    Step(3);
    EXPECT_FLOAT_EQ(Vy(), 1) << "run used up, slowing towards the slide";
    rig.input->horizontalDigital = -1;
    Step();
    EXPECT_FLOAT_EQ(Vy(), 0) << "held away: paused";
    EXPECT_EQ(run->FacingDirection(), -1) << "looking the other way";
    rig.input->horizontalDigital = 0;
    // The direction has been released, yet the character goes on looking away for a moment; three
    // frames after the release it must face the wall again.
    Step();
    EXPECT_EQ(run->FacingDirection(), -1) << "still looking away for the look time";
    Step(2);
    EXPECT_EQ(run->FacingDirection(), 1);
}

TEST_F(WallMovementTest, StickyWallHoldsUntilAJumpThenMovesAwayItsDistance) {
    MovementData d(7);
    d[1].intValue = 2;
    d[2].floatValue = -4;
    d[3].floatValue = 2;
    d[4].floatValue = 1;  // away distance
    d[5].floatValue = 4;  // 0.25 per frame
    d[6].floatValue = 8;
    auto* sticky = Make<WallMovement_AutoStick>("WallMovement_AutoStick", d);
    ASSERT_NE(sticky, nullptr);
    ASSERT_EQ(rig.character->ActiveMovement(), sticky);
    Step(4);
    // Five frames and not four: the movement already had control for one of the two frames in
    // Make(). That makes -4 * 5 / 16 = -1.25.
    EXPECT_NEAR(Vy(), -4 * 5 * dt, 1e-4f) << "sliding under the cling gravity";
    rig.input->horizontalDigital = -1;  // pressing away does not let go
    Step();
    EXPECT_EQ(rig.character->ActiveMovement(), sticky);
    rig.input->jump = ButtonState::DOWN;
    Step();
    ASSERT_TRUE(sticky->JumpingAway());
    ASSERT_EQ(rig.air->jumps.size(), 1u);
    rig.input->jump = ButtonState::HELD;
    // Taken after the frame of the jump, because the way to go is counted from there: three frames
    // of 0.25 make 0.75, and the fourth completes the distance of 1 and ends the jump away.
    const float x0 = rig.Position().x;
    Step(3);
    EXPECT_NEAR(rig.Position().x - x0, -0.75f, 1e-4f);
    EXPECT_TRUE(sticky->JumpingAway());
    Step();
    EXPECT_FALSE(sticky->JumpingAway()) << "a whole unit away";
}

TEST_F(WallMovementTest, LedgeIsGrabbedClimbedAndLeft) {
    // A wall whose top corner is at (0.55, 3), hands 1.5 above the feet, grabbing a ledge up to
    // 0.5 above or 0.25 below the hands.
    MovementData d(13);
    d[1].intValue = 1;
    d[2].intValue = static_cast<int32_t>(LedgeDetectionType::BOX);
    d[3].intValue = static_cast<int32_t>(GapDetectionType::RAYCAST_SIDE_COLLIDERS);
    d[5].vector2Value = {0.5f, 1.5f};
    d[7].vector2Value = {0.5f, 0};
    d[8].floatValue = 0.5f;
    d[9].floatValue = 0.25f;
    d[10].floatValue = 0.125f;
    d[11].floatValue = 0.5f;
    d[12].vector2Value = {0.25f, 0};
    // Builds the rig directly, since the wall from Make() has its top at y = 15, far above the
    // character's hands. Starting at y = 1.6, the hands are at 3.1, just above the corner at 3 and
    // within reach.
    rig = MovementRig::Make(*world, {0, 1.6f}, [&](Engine::SceneObject& o) {
        family = o.AddComponent<WallMovement>();
        family->movementType = "WallMovement_LedgeClimb";
        family->movementData = d;
    });
    Engine::SceneObject* w = world->CreateObject("Ledge");
    w->GetTransform().SetPosition({1.05f, 1, 0});
    w->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 4});  // top at 3
    Step();
    auto* ledge = dynamic_cast<WallMovement_LedgeClimb*>(family->Implementation());
    ASSERT_NE(ledge, nullptr);
    // The limit of ten frames turns a grab that never happens into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 10 && !ledge->Holding(); ++i) Step();
    ASSERT_TRUE(ledge->Holding()) << "grabbed while falling past";
    EXPECT_FLOAT_EQ(ledge->Ledge().x, 0.55f);
    EXPECT_FLOAT_EQ(ledge->Ledge().y, 3);
    Step(3);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::LEDGE_HANG);
    // The hang position is the corner minus the hand offset: 0.55 - 0.5 = 0.05 across and 3 - 1.5
    // = 1.5 up. The three frames before leave time for the character to be moved there.
    EXPECT_NEAR(rig.Position().x, 0.05f, 1e-4f);
    EXPECT_NEAR(rig.Position().y, 1.5f, 1e-4f) << "hands on the corner";

    rig.input->verticalDigital = -1;  // let go
    Step();
    EXPECT_FALSE(ledge->Holding());
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::LEDGE_FALL);
    rig.input->verticalDigital = 0;
    Step();
    EXPECT_NE(rig.character->ActiveMovement(), ledge) << "no re-grab during the fall time";

    // Once the fall time is over, back up beside the ledge and climb it.
    Step(8);
    // The start position again, which puts the hands within reach of the corner. The speed is set
    // to zero next, as the character has been falling since it let go and would otherwise drop
    // past the ledge.
    rig.character->GetTransform().SetPosition({0, 1.6f, 0});
    SetVelocity({0, 0});
    for (int i = 0; i < 3 && !ledge->Holding(); ++i) Step();  // the rays look again from there
    ASSERT_TRUE(ledge->Holding());
    Step(3);
    rig.input->verticalDigital = 1;
    Step(12);
    // Half a unit in from the corner at 0.55 and level with the wall's top at 3. The hold must
    // have ended by then even though up is still pressed.
    EXPECT_NEAR(rig.Position().x, 1.05f, 1e-3f) << "standing on the ledge";
    EXPECT_NEAR(rig.Position().y, 3, 1e-3f);
    EXPECT_FALSE(ledge->Holding());
}

}  // namespace
