/*
 * Runs the special-movement swims inside a small world and checks velocity, facing, active
 * movement and recorded jumps after counted frames. A test fills SwimParams, SwimData turns it
 * into the positional data list, and Make builds a character whose SpecialMovement creates the
 * swim from its class name. The test then sets the rig's input or velocity, steps the world and
 * reads the character back. Frames last 1/16 s, so a stroke interval of 0.5 s is exactly 8 frames.
 * Make has to run before rig or family is used, and each call replaces both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "character/core/Character.hpp"
#include "character/core/SpecialMovement.hpp"
#include "character/movements/special/SpecialMovementTypes.hpp"
#include "character/movements/special/SpecialMovement_DirectionalSwim.hpp"
#include "character/movements/special/SpecialMovement_Swim.hpp"
#include "fakes/MovementTestRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::ConsoleLevel;
using Engine::Vec2;

namespace {

// The defaults keep other forces out of the way: gravity, drag and sideways acceleration are zero
// and the speed limit of 100 is far above a single stroke of 5. A test changes just the values it
// is about, so a velocity change can be traced to one cause.
struct SwimParams {
    float gravity = 0;
    float terminal = -3.5f;
    float strokeSpeed = 0.5f;
    Vec2 strokeAcceleration{5, 3.5f};
    float maxSpeed = 100;
    float xAcceleration = 0;
    float drag = 0;
    bool faceInHeldDirection = false;
    DirectionalSwimType type = DirectionalSwimType::AUTO_STROKE;
    float swimSpeed = 2;
};

// The swims read their settings by position, so the index of each entry here is part of the
// contract and must change together with the code that reads it. Entry 7 is not written and keeps
// its default value.
MovementData SwimData(const SwimParams& p, size_t entries) {
    MovementData d(11);
    d[0].floatValue = p.gravity;
    d[1].floatValue = p.terminal;
    d[2].floatValue = p.strokeSpeed;
    d[3].vector2Value = p.strokeAcceleration;
    d[4].floatValue = p.maxSpeed;
    d[5].floatValue = p.xAcceleration;
    d[6].floatValue = p.drag;
    d[8].boolValue = p.faceInHeldDirection;
    // The stroke type travels as a plain integer, so the numeric values of the enumeration matter
    // to stored data.
    d[9].intValue = static_cast<int32_t>(p.type);
    d[10].floatValue = p.swimSpeed;
    // Cutting comes last: all writes need the full 11 entries, and a shorter result still holds
    // correct values up to its end. With entries = 8, for example, indices 0 to 7 survive, while
    // the facing flag, the type and the swim speed are gone.
    d.resize(entries);
    return d;
}

// Holds the character under test and the movement family that owns the swim. The types are
// registered in the constructor because Make names the swim class by string, and that name has to
// be known when the first frame runs.
class SwimTest : public TestSupport::EngineFixture {
protected:
    SwimTest() {
        dt = 1.0f / 16;  // exact in binary, so timers land on whole frames
        RegisterSpecialMovementTypes();
    }

    /// A character whose first movement is a special movement naming `type`; started and with
    /// the swim in control when `started`.
    template <class T> T* Make(const char* type, const SwimParams& p, size_t entries, bool started = true) {
        // The lambda configures the family while the character is still being built, so type and
        // data are in place before the first Step reads them. It also stores the family pointer,
        // through which the implementation is reached afterwards.
        rig = MovementRig::Make(*world, {0, 10}, [&](Engine::SceneObject& o) {
            family = o.AddComponent<SpecialMovement>();
            family->movementType = type;
            family->movementData = SwimData(p, entries);
        });
        Step();  // start-up: the family creates its implementation (and the character falls a little)
        // The cast gives null when the family created nothing or a class that is not a T. The
        // pointer is returned as it is, so callers assert on it before use. Asking for the basic
        // swim type also works for a directional swim, which some tests rely on to treat both
        // alike.
        auto* swim = dynamic_cast<T*>(family->Implementation());
        // With `started` false the swim exists but is not in control, which suits tests that read
        // fields or call a query directly.
        if (swim && started) {
            swim->StartSwim();
            Step();               // the selection hands control to the swim
            SetVelocity({0, 0});  // what the first frames of falling gave
        }
        return swim;
    }

    // Overwrites both velocity components at once, so a test can begin from a known speed instead
    // of what earlier frames left behind.
    void SetVelocity(Vec2 v) {
        rig.character->SetVelocityX(v.x);
        rig.character->SetVelocityY(v.y);
    }

    MovementRig rig;
    SpecialMovement* family = nullptr;
};

// The values differ from the SwimParams defaults, so a match shows that they came from the data.
// Both timers are expected at half the stroke interval, 0.5 / 2 = 0.25 s, so the first stroke
// becomes possible sooner than the later ones.
TEST_F(SwimTest, FamilyCreatesEitherSwimByClassNameAndReadsItsData) {
    SwimParams p;
    p.gravity = -2;
    p.swimSpeed = 3;
    p.type = DirectionalSwimType::SWIM_PLUS_STROKE;
    auto* directional =
        Make<SpecialMovement_DirectionalSwim>("SpecialMovement_DirectionalSwim", p, 11, /*started=*/false);
    ASSERT_NE(directional, nullptr);
    EXPECT_EQ(directional->swimGravity, -2);
    EXPECT_EQ(directional->swimType, DirectionalSwimType::SWIM_PLUS_STROKE);
    EXPECT_EQ(directional->swimSpeed, 3);
    EXPECT_EQ(directional->SwimStrokeTimer(), p.strokeSpeed / 2);
    EXPECT_EQ(directional->LimitVelocityTimer(), p.strokeSpeed / 2);
    EXPECT_FALSE(console.Contains(ConsoleLevel::Error, "Invalid movement data."));
}

TEST_F(SwimTest, TooShortDataIsReportedAndLeavesTheFieldsAlone) {
    struct Case {
        const char* type;
        size_t entries;
    };
    // Lengths just under what a class needs: 7 is one less than the 8 used for the basic swim
    // elsewhere, and 10 is one less than the full 11. A list of 8 is enough for the basic swim but
    // not for the directional one, which shows that the directional class applies its own, longer
    // requirement.
    for (const Case& c : {Case{"SpecialMovement_Swim", 7}, Case{"SpecialMovement_DirectionalSwim", 8},
                          Case{"SpecialMovement_DirectionalSwim", 10}}) {
        SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(c.entries));
        // Without clearing, the error from the previous case would satisfy the check for this one.
        console.Clear();
        SwimParams p;
        p.gravity = -2;
        auto* swim = Make<SpecialMovement_Swim>(c.type, p, c.entries, false);
        ASSERT_NE(swim, nullptr);
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Invalid movement data."));
        // Nothing was read: the class's starting value stays, not the data's -2.
        const float start = std::string(c.type) == "SpecialMovement_Swim" ? SpecialMovement_Swim::DefaultSwimGravity
                                                                          : SpecialMovement_DirectionalSwim::DefaultSwimGravity;
        EXPECT_EQ(swim->swimGravity, start);
    }
}

// On the surface a jump press takes a directional swimmer out with the 1.0-high exit jump;
// under water the same press is a stroke for SWIM_PLUS_STROKE and nothing for the others.
TEST_F(SwimTest, JumpPressLeavesTheWaterOnlyFromTheSurface) {
    struct Case {
        DirectionalSwimType type;
        bool surface;
        bool leaves;
        bool strokes;
    };
    // The first two rows show that the surface decides the exit whatever the stroke type. The last
    // two repeat the press under water, where the type decides whether it becomes a stroke.
    const Case cases[] = {
        {DirectionalSwimType::SWIM_PLUS_STROKE, true, true, false},
        {DirectionalSwimType::JUMP_TO_STROKE, true, true, false},
        {DirectionalSwimType::SWIM_PLUS_STROKE, false, false, true},
        {DirectionalSwimType::JUMP_TO_STROKE, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GetDescription(c.type)) + (c.surface ? " on the surface" : " under water"));
        SwimParams p;
        p.type = c.type;
        p.swimSpeed = 100;  // no gentle-speed limit in the way
        auto* swim = Make<SpecialMovement_DirectionalSwim>("SpecialMovement_DirectionalSwim", p, 11);
        ASSERT_NE(swim, nullptr);
        // Surface mode is switched on after Make has started the swim, and before the waiting
        // frames, so the press arrives with the mode already in effect.
        if (c.surface) swim->SurfaceSwim();
        Step(8);  // the first stroke timer runs out
        // Confirms that waiting alone did not end the swim; otherwise the checks after the press
        // could pass for the wrong reason.
        ASSERT_EQ(rig.character->ActiveMovement(), swim);
        rig.input->horizontal = 1;  // swimming to the right
        rig.input->jump = ButtonState::DOWN;
        Step();

        if (c.leaves) {
            EXPECT_NE(rig.character->ActiveMovement(), swim);
            EXPECT_EQ(rig.character->ActiveMovement(), rig.air);
            EXPECT_FALSE(swim->SwimStarted());
            // The fake air movement records the jumps it is asked for. Exactly one entry shows
            // that the exit jump was passed on once, and its first value is the height of 1.0.
            ASSERT_EQ(rig.air->jumps.size(), 1u);
            EXPECT_EQ(rig.air->jumps[0].first, 1.0f);
            EXPECT_EQ(rig.air->jumps[0].second, 2);
        } else {
            EXPECT_EQ(rig.character->ActiveMovement(), swim);
            EXPECT_TRUE(swim->SwimStarted());
            EXPECT_TRUE(rig.air->jumps.empty());
            // A stroke adds 5 times the horizontal input of 1, giving 5. Zero in the other case
            // shows that holding a direction under JUMP_TO_STROKE does not move the swimmer
            // without a stroke.
            EXPECT_FLOAT_EQ(rig.character->Velocity().x, c.strokes ? 5.0f : 0.0f);
        }
    }
}

TEST_F(SwimTest, AutoStrokesComeEveryStrokeSpeedSecondsWhileAnInputIsHeld) {
    SwimParams p;  // stroke every 0.5 s = 8 frames, no drag: each stroke adds 5 to the speed
    p.strokeAcceleration = {5, 0};
    auto* swim = Make<SpecialMovement_DirectionalSwim>("SpecialMovement_DirectionalSwim", p, 11);
    ASSERT_NE(swim, nullptr);
    rig.input->horizontal = 1;
    // Strokes are found from their effect: with no drag, speed rises only in a frame with a
    // stroke, so storing those frame numbers gives the rhythm.
    std::vector<int> strokeFrames;
    float last = rig.character->Velocity().x;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        const float now = rig.character->Velocity().x;
        if (now > last) {
            EXPECT_FLOAT_EQ(now - last, 5.0f);
            strokeFrames.push_back(frame);
        }
        last = now;
    }
    // 40 frames hold room for 5 strokes at one per 8 frames; requiring 4 leaves the phase of the
    // first one open. The total of about 25 stays well under the speed limit of 100, so no
    // increase is cut short.
    ASSERT_GE(strokeFrames.size(), 4u);
    // Only the distances are compared, because the first stroke depends on the shorter starting
    // timer and on the frames already spent in Make.
    for (size_t i = 1; i < strokeFrames.size(); ++i) EXPECT_EQ(strokeFrames[i] - strokeFrames[i - 1], 8);
    EXPECT_EQ(rig.character->Velocity().y, 0);
}

TEST_F(SwimTest, WithoutInputThePushIsZeroAndTheSwimmerSinks) {
    SwimParams p;
    p.gravity = -2;
    auto* swim = Make<SpecialMovement_DirectionalSwim>("SpecialMovement_DirectionalSwim", p, 11);
    ASSERT_NE(swim, nullptr);
    const float y0 = rig.Position().y;
    Step(8);  // a stroke comes in this time, with no direction to push in
    EXPECT_EQ(rig.character->Velocity().x, 0);
    // Gravity adds -2 / 16 = -0.125 per frame, so 8 frames give -1. This is still slower than the
    // terminal speed of -3.5, so the limit plays no part in the result.
    EXPECT_NEAR(rig.character->Velocity().y, -2.0f * dt * 8, 1e-5f);
    EXPECT_LT(rig.Position().y, y0);
}

// A stroke pushes along the input; on the surface its upward part is dropped.
TEST_F(SwimTest, StrokePushesAlongTheInputButNeverUpOnTheSurface) {
    struct Case {
        bool surface;
        Vec2 held;
        Vec2 expected;
    };
    // The held directions have length 1, so the push of 5 splits into 5 * 0.6 = 3 and 5 * 0.8 = 4.
    // The vertical 4 appears although the second stroke component is 0, so the first component
    // sets the strength in both directions. On the surface +4 becomes 0 while -4 is kept, so
    // diving stays possible.
    for (const Case& c :
         {Case{false, {0.6f, 0.8f}, {3, 4}}, Case{true, {0.6f, 0.8f}, {3, 0}}, Case{true, {0.6f, -0.8f}, {3, -4}}}) {
        SCOPED_TRACE(testing::Message() << "surface " << c.surface << " held " << c.held.x << "," << c.held.y);
        SwimParams p;
        p.type = DirectionalSwimType::JUMP_TO_STROKE;
        p.strokeAcceleration = {5, 0};
        auto* swim = Make<SpecialMovement_DirectionalSwim>("SpecialMovement_DirectionalSwim", p, 11);
        ASSERT_NE(swim, nullptr);
        if (c.surface) swim->SurfaceSwim();
        Step(8);
        // Input is applied after the waiting frames, so the stroke measured is the first one and
        // starts from rest.
        rig.input->horizontal = c.held.x;
        rig.input->vertical = c.held.y;
        // HELD is used rather than DOWN because a fresh press on the surface would take the
        // swimmer out of the water instead of stroking.
        rig.input->jump = ButtonState::HELD;
        Step();
        EXPECT_NEAR(rig.character->Velocity().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(rig.character->Velocity().y, c.expected.y, 1e-4f);
    }
}

TEST_F(SwimTest, SpeedAboveTheMaximumIsScaledAsAWholeKeepingItsDirection) {
    struct Case {
        Vec2 velocity;
        Vec2 expected;
    };
    // Each component of a diagonal velocity with length 4, about 2.83.
    const float d = 4.0f / std::sqrt(2.0f);
    // {3, 3} is the telling case: each component is below 4, but the length is about 4.24, so the
    // limit must act on the length and not on the axes separately. {2, 2} has length 2.83 and
    // passes unchanged.
    for (const Case& c : {Case{{6, 6}, {d, d}}, Case{{3, 3}, {d, d}}, Case{{-6, 0}, {-4, 0}}, Case{{2, 2}, {2, 2}}}) {
        SCOPED_TRACE(testing::Message() << c.velocity.x << "," << c.velocity.y);
        SwimParams p;
        p.maxSpeed = 4;
        // Even the halved first timer is 50 s, far beyond the frames run here.
        p.strokeSpeed = 100;  // no stroke in this test
        auto* swim = Make<SpecialMovement_DirectionalSwim>("SpecialMovement_DirectionalSwim", p, 11);
        ASSERT_NE(swim, nullptr);
        rig.input->horizontal = 0.7f;
        rig.input->vertical = 0.7f;  // swimming somewhere, so the swimmer does not sink
        SetVelocity(c.velocity);
        Step();
        EXPECT_NEAR(rig.character->Velocity().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(rig.character->Velocity().y, c.expected.y, 1e-4f);
    }
}

TEST_F(SwimTest, GentleSwimmingSettlesAtSwimSpeed) {
    SwimParams p;
    p.type = DirectionalSwimType::SWIM_PLUS_STROKE;
    p.swimSpeed = 2;
    p.strokeAcceleration = {5, 0};
    auto* swim = Make<SpecialMovement_DirectionalSwim>("SpecialMovement_DirectionalSwim", p, 11);
    ASSERT_NE(swim, nullptr);
    // Full downward input ends at 2 units per second down, the swim speed. The terminal speed of
    // -3.5 is not what stops it, and after 10 frames the first stroke timer of 0.25 s has long run
    // out, so the absence of a stroke comes from the jump button not being held.
    rig.input->vertical = -1;  // gently down, no jump: never a stroke
    Step(10);
    EXPECT_NEAR(rig.character->Velocity().x, 0, 1e-5f);
    EXPECT_NEAR(rig.character->Velocity().y, -2, 1e-5f);
}

TEST_F(SwimTest, BasicStrokePushesAlongTheFacingAndSetsTheRise) {
    SwimParams p;
    p.gravity = -6;
    p.maxSpeed = 4;
    auto* swim = Make<SpecialMovement_Swim>("SpecialMovement_Swim", p, 8);
    ASSERT_NE(swim, nullptr);
    // The facing is set one frame before the jump is held, so the stroke already finds the
    // character turned left.
    rig.input->horizontalDigital = -1;  // facing left
    Step();
    rig.input->jump = ButtonState::HELD;
    // Gravity pulls down throughout, so a positive vertical speed can only come from the stroke.
    // The bound of 8 frames, one stroke interval, keeps the loop finite if no stroke comes; the
    // checks below then fail.
    for (int frame = 0; frame < 8 && rig.character->Velocity().y <= 0; ++frame) Step();  // until the stroke
    // The push of 5 to the left is capped at the horizontal maximum; the rise of 3.5 has had one
    // frame of swimming gravity.
    EXPECT_FLOAT_EQ(rig.character->Velocity().x, -4);
    // The stroke replaces the vertical speed instead of adding to it: whatever sinking came
    // before, the result is 3.5 - 6 / 16 = 3.125.
    EXPECT_FLOAT_EQ(rig.character->Velocity().y, 3.5f - 6 * dt);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::SWIM_STROKE);
}

TEST_F(SwimTest, BasicSwimSinksNoFasterThanItsTerminalSpeed) {
    SwimParams p;
    p.gravity = -6;
    p.terminal = -1;
    auto* swim = Make<SpecialMovement_Swim>("SpecialMovement_Swim", p, 8);
    ASSERT_NE(swim, nullptr);
    // Unlimited gravity would reach -6 * 20 / 16 = -7.5 in this time, so ending at exactly -1
    // shows the clamp.
    Step(20);
    EXPECT_FLOAT_EQ(rig.character->Velocity().y, -1);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::SWIM_ALT_0) << "slower than 1.5 sideways";
}

TEST_F(SwimTest, BasicSwimHasNoSurfaceMode) {
    auto* swim = Make<SpecialMovement_Swim>("SpecialMovement_Swim", SwimParams{}, 8);
    ASSERT_NE(swim, nullptr);
    swim->SurfaceSwim();
    // The request is refused with a warning and leaves no trace in the state, so callers may treat
    // both swim classes through the same interface.
    EXPECT_FALSE(swim->OnSurface());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning,
                                 "Basic swim doesn't support 'swimming on surface', use Swim/Directional."));
}

TEST_F(SwimTest, StopSwimHandsControlAwayWithTheExitJump) {
    for (const char* type : {"SpecialMovement_Swim", "SpecialMovement_DirectionalSwim"}) {
        SCOPED_TRACE(type);
        auto* swim = Make<SpecialMovement_Swim>(type, SwimParams{}, 11);
        ASSERT_NE(swim, nullptr);
        // A nonzero velocity makes sure that leaving does not depend on the swimmer being at rest.
        SetVelocity({1, 1});
        swim->StopSwim();
        // StopSwim ends the swim, but the character picks its new active movement while a frame
        // runs, so control is checked after this step.
        Step();
        EXPECT_EQ(rig.character->ActiveMovement(), rig.air);
        ASSERT_EQ(rig.air->jumps.size(), 1u);
        EXPECT_EQ(rig.air->jumps[0], std::make_pair(1.0f, 2));
    }
}

TEST_F(SwimTest, AKilledCharacterStopsSwimming) {
    auto* swim = Make<SpecialMovement_DirectionalSwim>("SpecialMovement_DirectionalSwim", SwimParams{}, 11);
    ASSERT_NE(swim, nullptr);
    DamageInfo info(1, DamageType::NONE, {});
    rig.character->Kill(&info);
    // No frame is run in between, so the swim has to end during the Kill call itself.
    EXPECT_FALSE(swim->SwimStarted());
}

TEST_F(SwimTest, FacingOfTheDirectionalSwimmer) {
    struct Case {
        DirectionalSwimType type;
        bool faceHeld;
        Vec2 held;
        Vec2 velocity;
        Vec2 expected;
    };
    // Rows one and two: a held direction wins over the velocity, and with nothing held the swimmer
    // faces up, even while moving. Rows three and four use the velocity instead: (-3, 0) is
    // normalised to (-1, 0), while 0.4 is too slow to count and gives up again. The last two show
    // that the type matters too: JUMP_TO_STROKE ignores the held direction when it is not
    // stroking, and AUTO_STROKE follows it even at rest.
    const Case cases[] = {
        {DirectionalSwimType::SWIM_PLUS_STROKE, true, {0, -1}, {3, 0}, {0, -1}},
        {DirectionalSwimType::SWIM_PLUS_STROKE, true, {0, 0}, {3, 0}, {0, 1}},
        {DirectionalSwimType::SWIM_PLUS_STROKE, false, {0, -1}, {-3, 0}, {-1, 0}},
        {DirectionalSwimType::SWIM_PLUS_STROKE, false, {0, 0}, {0.4f, 0}, {0, 1}},
        {DirectionalSwimType::JUMP_TO_STROKE, true, {1, 0}, {3, 0}, {0, 1}},  // not stroking
        {DirectionalSwimType::AUTO_STROKE, true, {1, 0}, {0, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " faceHeld " << c.faceHeld);
        SwimParams p;
        p.type = c.type;
        p.faceInHeldDirection = c.faceHeld;
        auto* swim = Make<SpecialMovement_DirectionalSwim>("SpecialMovement_DirectionalSwim", p, 11, false);
        ASSERT_NE(swim, nullptr);
        rig.input->horizontal = c.held.x;
        rig.input->vertical = c.held.y;
        SetVelocity(c.velocity);
        // The facing is computed from the current input and velocity on request, so no step is
        // needed; a step could also change the velocity just set.
        const Vec2 f = swim->SwimFacingDirection();
        EXPECT_NEAR(f.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(f.y, c.expected.y, 1e-5f);
    }
}

}  // namespace
