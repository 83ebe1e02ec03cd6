/*
 * Checks rope climbing, from the grab through moving between sections to the ways of letting go,
 * and climbing plain ladders with the same movement. Make builds a rope of linked StraightSection
 * objects and a character whose ClimbMovement loads ClimbMovement_Rope with data from RopeData.
 * Tests then step until the climb is active, set the fake input, step on, and look at the active
 * movement, position and velocities. Expected distances rest on the frame time of 1/16 set in the
 * fixture, which gives a quarter unit of climbing per frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "character/core/Character.hpp"
#include "character/core/ClimbMovement.hpp"
#include "character/movements/wallclimb/ClimbMovement_Rope.hpp"
#include "character/movements/wallclimb/WallAndClimbMovementTypes.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "fakes/MovementTestRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::ConsoleLevel;
using Engine::Vec2;

namespace {

constexpr int LadderLayer = 8;  // one of the layers the character's rays cast against

/// A straight, upright rope section centred on its object: position 0 at its lower end.
class StraightSection : public Engine::Component, public IRopeSection {
public:
    float length = 4;
    bool anchor = false;
    bool fixed = false;
    // These links do not own the sections. Make sets them in both directions, and a null link ends
    // the rope.
    StraightSection* above = nullptr;
    StraightSection* below = nullptr;

    bool IsAnchor() const override { return anchor; }
    bool UsedFixedPosition() const override { return fixed; }
    float Length() const override { return length; }
    IRopeSection* SectionAbove() const override { return above; }
    IRopeSection* SectionBelow() const override { return below; }
    // The object sits at the section's centre, so the lower end is half a length down: a centre of
    // 6 and a length of 4 give 4.
    float Bottom() const { return GetTransform().Position().y - length / 2; }
    // Turns a height into a fraction of the section. On the lower section, y 3 gives 3 / 4 = 0.75,
    // and heights beyond an end are held to 0 or 1.
    float GetPositionForCharacterPosition(Vec2 p) override { return std::clamp((p.y - Bottom()) / length, 0.0f, 1.0f); }
    // The reverse of the method above, plus the hand offset: position 0.5 on the upper section is
    // 4 + 0.5 x 4 = 6. The x is the section's own, which keeps the climber on the rope's line.
    Vec2 GetCharacterPositionForPosition(float position, float handOffset) override {
        return {GetTransform().Position().x, Bottom() + position * length + handOffset};
    }
    float GetCharacterRotationForPosition(float, float) override { return 0; }
};

// The settings that tests vary; RopeData puts them into the movement's numbered slots.
struct RopeParams {
    LadderDismountType dismounts = LadderDismountType::TOP_BOTTOM_AND_JUMP;
    float climbSpeed = 4;  // a quarter unit per frame
    // Multiplies the character's speed at the grab into a push on the rope. At 0 the grab leaves
    // the rope still, which suits the tests that are not about pushing.
    float latch = 0;
    // Scales the rope's velocity, per component, before a jump takes it over.
    Vec2 jumpMultiplier{1.5f, 1.5f};
    bool onlyRopes = false;
};

// The movement reads its settings by index, so each value must stay in its slot. Twelve entries
// are needed, and a list of eleven is reported as too short.
MovementData RopeData(const RopeParams& p) {
    MovementData d(12);
    d[0].floatValue = p.climbSpeed;
    d[1].floatValue = 0.5f;
    d[2].intValue = static_cast<int32_t>(p.dismounts);
    d[3].boolValue = p.onlyRopes;
    d[5].floatValue = p.latch;
    d[6].vector2Value = p.jumpMultiplier;
    d[7].boolValue = true;  // autograb
    d[11].floatValue = 1.5f;
    return d;
}

class RopeMovementTest : public TestSupport::EngineFixture {
protected:
    RopeMovementTest() {
        // A sixteenth is exact in binary, so climb steps of 4 x 1/16 = 0.25 add up without
        // rounding drift.
        dt = 1.0f / 16;
        // Tests choose the movement by the string "ClimbMovement_Rope", so the types are
        // registered before a character is built.
        RegisterWallAndClimbMovementTypes();
    }

    /// A rope at x 0 of two sections (0 to 4 and 4 to 8) under an anchor (8 to 9), with bodies
    /// that feel no gravity; a character whose first movement is a rope climb.
    void Make(const RopeParams& p, Vec2 start = {0, 1}) {
        lower = Section("Lower", 2, 4);
        upper = Section("Upper", 6, 4);
        anchor = Section("Anchor", 8.5f, 1);
        anchor->anchor = true;
        // Each joint is linked from both sides, because the climber follows the links upwards as
        // well as downwards.
        lower->above = upper;
        upper->below = lower;
        upper->above = anchor;
        anchor->below = upper;
        rig = MovementRig::Make(*world, start, [&](Engine::SceneObject& o) {
            o.GetComponent<RigCharacter>()->layerMask = 1 | (1 << LadderLayer);  // sees ladders, stands on layer 0 only
            family = o.AddComponent<ClimbMovement>();
            family->movementType = "ClimbMovement_Rope";
            family->movementData = RopeData(p);
        });
        // The implementation is fetched after one Step. The cast gives null if the family holds
        // another kind of movement.
        Step();
        rope = dynamic_cast<ClimbMovement_Rope*>(family->Implementation());
    }

    StraightSection* Section(const char* name, float centreY, float length) {
        Engine::SceneObject* o = world->CreateObject(name);
        o->SetLayer(LadderLayer);
        o->SetTag("Ladder");
        o->GetTransform().SetPosition({0, centreY, 0});
        // A little shorter than the section, so that neighbouring bodies do not touch.
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({0.4f, length - 0.5f});
        auto* body = o->AddComponent<Engine::Rigidbody2D>();
        body->SetGravityScale(0);
        // The section's formulas use only its centre and length and assume it is upright, so its
        // body must not turn.
        body->SetFreezeRotation(true);
        auto* section = o->AddComponent<StraightSection>();
        // The section keeps its full length although its collider is shorter, so position 1 on the
        // lower section and 0 on the upper one are the same point, y 4.
        section->length = length;
        return section;
    }
    Engine::Rigidbody2D* Body(StraightSection* s) const { return s->Owner().GetComponent<Engine::Rigidbody2D>(); }
    // Gives the grab a few frames to happen. Running out of frames is not a failure here, so
    // callers have to check the active movement themselves.
    void StepUntilOnRope(int limit = 4) {
        for (int i = 0; i < limit && rig.character->ActiveMovement() != rope; ++i) Step();
    }

    MovementRig rig;
    ClimbMovement* family = nullptr;
    ClimbMovement_Rope* rope = nullptr;
    StraightSection* lower = nullptr;
    StraightSection* upper = nullptr;
    StraightSection* anchor = nullptr;
};

TEST_F(RopeMovementTest, ShortDataIsReportedWithTheRopesOwnMessage) {
    rig = MovementRig::Make(*world, {0, 1}, [&](Engine::SceneObject& o) {
        family = o.AddComponent<ClimbMovement>();
        family->movementType = "ClimbMovement_Rope";
        // One entry fewer than RopeData supplies. The movement must still be created and say what
        // is wrong.
        family->movementData = MovementData(11);
    });
    Step();
    ASSERT_NE(dynamic_cast<ClimbMovement_Rope*>(family->Implementation()), nullptr);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Invalid movement data, not enough values."));
}

TEST_F(RopeMovementTest, GrabbingWhileRunningPushesTheRopeByTheLatchForce) {
    RopeParams p;
    p.latch = 2;
    Make(p);
    // Nobody presses a climb direction: autograb takes hold, and this speed is what the latch
    // factor multiplies.
    rig.character->SetVelocityX(3);
    StepUntilOnRope();
    ASSERT_EQ(rig.character->ActiveMovement(), rope);
    EXPECT_EQ(rope->CurrentRopeSection(), lower);
    EXPECT_NEAR(Body(lower)->Velocity().x, 6, 1e-3f) << "an impulse of 2 x 3 on a body of mass 1";
    EXPECT_EQ(rig.character->Velocity().x, 0) << "the rope carries the climber";
}

TEST_F(RopeMovementTest, ClimbingStopsAtTheTopSectionAndLetsGoBelowTheLowest) {
    Make(RopeParams{});
    StepUntilOnRope();
    ASSERT_EQ(rig.character->ActiveMovement(), rope);
    rig.input->verticalDigital = 1;
    // Sixteen frames climb about 4 units, from near y 1 to near 5, past the joint at 4.
    Step(16);
    EXPECT_EQ(rope->CurrentRopeSection(), upper) << "carried on into the section above";
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::ROPE_CLIMB_UP);
    // Thirty frames would allow 7.5 units, far more than the 3 or so left below the anchor, so the
    // climber has to be stopped at y 8.
    Step(30);
    EXPECT_EQ(rope->CurrentRopeSection(), upper) << "the anchor is never climbed onto";
    EXPECT_FLOAT_EQ(rope->PositionOnSection(), 1);
    EXPECT_NEAR(rig.Position().y, 8, 1e-4f);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::ROPE_CLIMB_HOLD);

    rig.input->verticalDigital = -1;
    // Eighteen frames down cover 4.5 units, from 8 to about 3.5, which is back on the lower
    // section.
    Step(18);
    EXPECT_EQ(rope->CurrentRopeSection(), lower);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::ROPE_CLIMB_DOWN);
    // The loop stops in the frame the rope is let go, before the character can fall far, so its
    // height is still within about one climb step of 0.
    for (int i = 0; i < 30 && rig.character->ActiveMovement() == rope; ++i) Step();
    EXPECT_NE(rig.character->ActiveMovement(), rope) << "let go below the lowest section";
    EXPECT_NEAR(rig.Position().y, 0, 0.3f);
}

TEST_F(RopeMovementTest, WithoutTopBottomDismountTheClimberStaysAtTheLowerEnd) {
    RopeParams p;
    p.dismounts = LadderDismountType::JUMP;
    Make(p);
    StepUntilOnRope();
    rig.input->verticalDigital = -1;
    // Twenty frames could cover 5 units, but only about 1 lies below the climber, so it is held at
    // position 0 instead of being dropped.
    Step(20);
    EXPECT_EQ(rig.character->ActiveMovement(), rope);
    EXPECT_EQ(rope->PositionOnSection(), 0);
}

TEST_F(RopeMovementTest, ASidewaysDismountBlocksRegrabbingForItsTime) {
    RopeParams p;
    p.dismounts = LadderDismountType::TOP_BOTTOM_AND_JUMP_AND_LEFT_RIGHT;
    Make(p, {0, 3});
    StepUntilOnRope();
    ASSERT_EQ(rig.character->ActiveMovement(), rope);
    rig.input->horizontalDigital = 1;
    Step();
    EXPECT_NE(rig.character->ActiveMovement(), rope) << "let go at once";
    rig.input->horizontalDigital = 0;
    rig.input->verticalDigital = 1;  // still at the rope and asking to climb
    // The Step that let go already counts as the first frame. The limit of 12 frames, 0.75
    // seconds, ends the loop if the rope is never grabbed again.
    int frames = 1;
    while (rig.character->ActiveMovement() != rope && frames < 12) {
        Step();
        ++frames;
    }
    ASSERT_EQ(rig.character->ActiveMovement(), rope) << "grabbed again once the time ran out";
    EXPECT_GE(frames * dt, ClimbMovement_Rope::DismountTime);
    // Together with the check above, this allows a regrab no earlier than the dismount time and
    // only about a frame or two after it.
    EXPECT_LT((frames - 2) * dt, ClimbMovement_Rope::DismountTime) << "and not much later";
}

TEST_F(RopeMovementTest, JumpingOffCarriesTheRopesVelocityIntoTheJump) {
    // The velocity given to the rope, then the velocity and the jump height expected from it.
    struct Case {
        Vec2 rope;
        Vec2 carried;
        float height;
    };
    // The passed-on vertical speed raises the 1.5 jump; a rope swinging down fast never asks
    // for a negative height.
    for (const Case& c : {Case{{2, 1}, {3, 1.5f}, 3.0f}, Case{{0, -4}, {0, -6}, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.rope.x << "," << c.rope.y);
        Make(RopeParams{}, {0, 3});
        StepUntilOnRope();
        ASSERT_EQ(rig.character->ActiveMovement(), rope);
        // Set after the grab, so the jump in the very next frame reads it. With the multiplier of
        // 1.5, (2, 1) becomes (3, 1.5) and (0, -4) becomes (0, -6).
        Body(lower)->SetVelocity(c.rope);
        rig.input->jump = ButtonState::DOWN;
        Step();

        EXPECT_NEAR(rig.character->Velocity().x, c.carried.x, 1e-3f);
        // Only the requested height is kept from going below 0; the downward speed itself is still
        // passed on as -6.
        EXPECT_NEAR(rig.character->Velocity().y, c.carried.y, 1e-3f);
        ASSERT_EQ(rig.air->jumps.size(), 1u);
        EXPECT_NEAR(rig.air->jumps[0].first, c.height, 1e-3f);
        EXPECT_EQ(rig.air->jumps[0].second, 2);
        // The button is still held in the next frame, and the rope must not take the character
        // back while the jump begins.
        rig.input->jump = ButtonState::HELD;
        Step();
        EXPECT_NE(rig.character->ActiveMovement(), rope);
    }
}

TEST_F(RopeMovementTest, PlainLaddersAreClimbedUnlessOnlyRopesAre) {
    for (bool onlyRopes : {false, true}) {
        SCOPED_TRACE(onlyRopes);
        RopeParams p;
        p.onlyRopes = onlyRopes;
        rig = MovementRig::Make(*world, {0.3f, 1}, [&](Engine::SceneObject& o) {
            // The mask has to include the ladder's layer. Otherwise the rays would miss it and the
            // case with only ropes would pass for the wrong reason.
            o.GetComponent<RigCharacter>()->layerMask = 1 | (1 << LadderLayer);
            family = o.AddComponent<ClimbMovement>();
            family->movementType = "ClimbMovement_Rope";
            family->movementData = RopeData(p);
        });
        // This ladder has a collider but no rope section component, which is what sets it apart
        // from a rope. It spans y 0 to 4.
        Engine::SceneObject* ladder = world->CreateObject("Ladder");
        ladder->SetLayer(LadderLayer);
        ladder->SetTag("Ladder");
        ladder->GetTransform().SetPosition({0, 2, 0});
        ladder->AddComponent<Engine::BoxCollider2D>()->SetSize({0.4f, 4});
        Step();
        rope = dynamic_cast<ClimbMovement_Rope*>(family->Implementation());
        ASSERT_NE(rope, nullptr);
        StepUntilOnRope();
        EXPECT_EQ(rig.character->ActiveMovement() == rope, !onlyRopes);
        if (onlyRopes) continue;
        // A ladder is climbed by the same movement, but there is no section to report.
        EXPECT_EQ(rope->CurrentRopeSection(), nullptr);
        EXPECT_NEAR(rig.Position().x, 0, 1e-4f) << "put onto the ladder's line";
        rig.input->verticalDigital = 1;
        // About 3 units remain to the top, or 12 frames at a quarter unit each, so 30 leave ample
        // room.
        for (int i = 0; i < 30 && rig.character->ActiveMovement() == rope; ++i) Step();
        EXPECT_NE(rig.character->ActiveMovement(), rope) << "got off at the top";
    }
}

}  // namespace
