/*
 * Checks the climbing movements against a fence in an otherwise empty world. A family component is
 * given a type name and a list of data slots, and the implementation it creates from them is what
 * takes control of the character. A test builds the fence and character, grabs hold by pressing
 * up, then sets digital input, steps, and compares position, animation state and whether the climb
 * still has control. Later input only means something if the grab succeeded, so most tests assert
 * that first.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/core/Character.hpp"
#include "character/core/ClimbMovement.hpp"
#include "character/movements/wallclimb/ClimbMovement_FourWay.hpp"
#include "character/movements/wallclimb/ClimbMovement_HorizontalOnly.hpp"
#include "character/movements/wallclimb/WallAndClimbMovementTypes.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "fakes/MovementTestRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::ConsoleLevel;
using Engine::Vec2;

namespace {

constexpr int ClimbableLayer = 8;  // one of the layers the character's rays cast against

class ClimbMovementTest : public TestSupport::EngineFixture {
protected:
    ClimbMovementTest() {
        // A sixteenth of a second is exact in binary, so the distances per frame are exact too: 4
        // / 16 = 0.25 and 2 / 16 = 0.125.
        dt = 1.0f / 16;
        // Must come before a family component starts, since the movements are asked for by type
        // name.
        RegisterWallAndClimbMovementTypes();
    }

    /// A fence from (-2, 1) to (2, 5) and a character in the air whose first movement climbs
    /// at 4 up and down and 2 sideways, needing 3 rays on the fence.
    template <class T> T* Make(const char* type, LadderDismountType dismounts, Vec2 start = {0, 2}) {
        // Each call adds another fence at the same place and points the rig and family members at
        // the new character, so a loop can call this once per case and start from the same
        // position.
        Engine::SceneObject* fence = world->CreateObject("Fence");
        fence->SetLayer(ClimbableLayer);
        fence->SetTag("Ladder");
        fence->GetTransform().SetPosition({0, 3, 0});
        fence->AddComponent<Engine::BoxCollider2D>()->SetSize({4, 4});
        rig = MovementRig::Make(*world, start, [&](Engine::SceneObject& o) {
            // Bit 0 keeps the default layer and bit 8 adds the fence's. Without the second bit the
            // rays would pass the fence by and nothing could be grabbed.
            o.GetComponent<RigCharacter>()->layerMask = 1 | (1 << ClimbableLayer);
            family = o.AddComponent<ClimbMovement>();
            family->movementType = type;
            family->movementData = MovementData(4);
            // The slots are known by position only: climbing speed, sideways speed, rays needed,
            // then the permitted dismounts stored as an integer. Changing the order changes the
            // meaning without any compile error.
            family->movementData[0].floatValue = 4;
            family->movementData[1].floatValue = 2;
            family->movementData[2].intValue = 3;
            family->movementData[3].intValue = static_cast<int32_t>(dismounts);
        });
        Step(2);  // start-up, then the rays find the fence
        // Null if the type name produced some other class, which is why callers assert the result
        // before using it.
        return dynamic_cast<T*>(family->Implementation());
    }

    /// Grabs with up held, then lets go of the input; the character is then still.
    void Grab() {
        rig.input->verticalDigital = 1;
        Step();
        rig.input->verticalDigital = 0;
        Step();
    }

    // Takes the implementation returned by the set-up, not the family component, because the
    // implementation is what the character reports as active.
    bool Climbing(const Movement* m) const { return rig.character->ActiveMovement() == m; }

    MovementRig rig;
    ClimbMovement* family = nullptr;
};

TEST_F(ClimbMovementTest, ShortDataIsReported) {
    for (const char* type : {"ClimbMovement_FourWay", "ClimbMovement_HorizontalOnly", "LadderMovement_Digital",
                             "LadderMovement_DigitalForTiles"}) {
        SCOPED_TRACE(type);
        console.Clear();
        rig = MovementRig::Make(*world, {0, 2}, [&](Engine::SceneObject& o) {
            family = o.AddComponent<ClimbMovement>();
            family->movementType = type;
            // One slot fewer than the four the set-up above fills. The implementation is still
            // created, so the fault shows only as an error in the console.
            family->movementData = MovementData(3);
        });
        Step();
        EXPECT_NE(family->Implementation(), family);
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Invalid movement data."));
    }
}

TEST_F(ClimbMovementTest, FourWayGrabsOnlyWithEnoughRaysOnTheFence) {
    struct Case {
        const char* name;
        Vec2 start;
        bool grabs;
    };
    // The fence ends at x = 2. A character centred on 2.45 reaches it with its left side alone,
    // which gives fewer than the 3 rays required.
    for (const Case& c : {Case{"well inside", {0, 2}, true}, Case{"only the left side on it", {2.45f, 2}, false}}) {
        SCOPED_TRACE(c.name);
        auto* climb = Make<ClimbMovement_FourWay>("ClimbMovement_FourWay", LadderDismountType::NONE, c.start);
        ASSERT_NE(climb, nullptr);
        rig.input->verticalDigital = 1;
        Step();
        EXPECT_EQ(Climbing(climb), c.grabs);
    }
}

TEST_F(ClimbMovementTest, FourWayMovesInEveryDirectionAtItsSpeeds) {
    struct Case {
        int horizontal, vertical;
        Vec2 moved;
        AnimationState state;
    };
    // A diagonal moves at full speed on both axes, 0.125 across and 0.25 up, without being scaled
    // down, and the vertical direction decides the animation.
    const Case cases[] = {
        {0, 1, {0, 0.25f}, AnimationState::CLIMB_UP},      {0, -1, {0, -0.25f}, AnimationState::CLIMB_DOWN},
        {1, 0, {0.125f, 0}, AnimationState::CLIMB_RIGHT},  {-1, 0, {-0.125f, 0}, AnimationState::CLIMB_LEFT},
        {1, 1, {0.125f, 0.25f}, AnimationState::CLIMB_UP}, {0, 0, {0, 0}, AnimationState::CLIMB_HOLD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << "," << c.vertical);
        auto* climb = Make<ClimbMovement_FourWay>("ClimbMovement_FourWay", LadderDismountType::NONE);
        ASSERT_NE(climb, nullptr);
        Grab();
        ASSERT_TRUE(Climbing(climb));
        // Read after the grab, so any movement made while taking hold is not counted.
        const Vec2 before = rig.Position();
        rig.input->horizontalDigital = c.horizontal;
        rig.input->verticalDigital = c.vertical;
        Step();
        EXPECT_NEAR(rig.Position().x - before.x, c.moved.x, 1e-5f);
        EXPECT_NEAR(rig.Position().y - before.y, c.moved.y, 1e-5f);
        EXPECT_EQ(rig.character->GetAnimationState(), c.state);
        // Facing follows the sideways input exactly, including 0 when there is none.
        EXPECT_EQ(rig.character->FacingDirection(), c.horizontal);
    }
}

TEST_F(ClimbMovementTest, FourWayIsKeptOnTheFenceUnlessItsEdgesLetGo) {
    struct Case {
        LadderDismountType allowed;
        int horizontal, vertical;
        bool leaves;
        Vec2 stopsAt;  // position (x) and feet (y) when it stays
    };
    // Each edge is tried with and without its permission. Sideways the character's centre stops on
    // the fence's right edge at x = 2; upwards its feet stop on the top edge at y = 5.
    const Case cases[] = {
        {LadderDismountType::NONE, 1, 0, false, {2, 0}},
        {LadderDismountType::LEFT_RIGHT, 1, 0, true, {}},
        {LadderDismountType::NONE, 0, 1, false, {0, 5}},
        {LadderDismountType::TOP_BOTTOM, 0, 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.allowed) << " " << c.horizontal << "," << c.vertical);
        auto* climb = Make<ClimbMovement_FourWay>("ClimbMovement_FourWay", c.allowed);
        ASSERT_NE(climb, nullptr);
        Grab();
        ASSERT_TRUE(Climbing(climb));
        rig.input->horizontalDigital = c.horizontal;
        rig.input->verticalDigital = c.vertical;
        // Going from x = 0 to 2 takes 16 frames at 0.125 each, so 30 frames leave time to press
        // against the edge. The loop ends early once the climb lets go.
        for (int i = 0; i < 30 && Climbing(climb); ++i) Step();
        EXPECT_EQ(!Climbing(climb), c.leaves);
        // A case that leaves has no resting place to compare.
        if (c.leaves) continue;
        if (c.horizontal != 0) {
            EXPECT_NEAR(rig.Position().x, c.stopsAt.x, 1e-4f);
        } else {
            EXPECT_NEAR(rig.character->BottomOfFeet(), c.stopsAt.y, 1e-4f);
        }
    }
}

// The same jump press is tried with and without the permission; without it the character must keep
// its hold.
TEST_F(ClimbMovementTest, FourWayJumpLetsGoWhenAllowed) {
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        auto* climb = Make<ClimbMovement_FourWay>("ClimbMovement_FourWay",
                                                  allowed ? LadderDismountType::JUMP : LadderDismountType::NONE);
        ASSERT_NE(climb, nullptr);
        Grab();
        rig.input->jump = ButtonState::DOWN;
        Step();
        EXPECT_EQ(Climbing(climb), !allowed);
    }
}

// Pressing up still takes hold of the fence, but afterwards it no longer moves the character; only
// the sideways part, 2 / 16 = 0.125 a frame, has an effect.
TEST_F(ClimbMovementTest, HorizontalOnlyClimbsSidewaysAndDropsWithDown) {
    auto* climb = Make<ClimbMovement_HorizontalOnly>("ClimbMovement_HorizontalOnly", LadderDismountType::TOP_BOTTOM);
    ASSERT_NE(climb, nullptr);
    Grab();
    ASSERT_TRUE(Climbing(climb));
    const Vec2 before = rig.Position();
    rig.input->horizontalDigital = -1;
    rig.input->verticalDigital = 1;
    Step();
    EXPECT_NEAR(rig.Position().x - before.x, -0.125f, 1e-5f);
    EXPECT_NEAR(rig.Position().y, before.y, 1e-5f) << "up does not climb";
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CLIMB_LEFT);
    rig.input->horizontalDigital = 0;
    // With top and bottom dismounts permitted, one frame of down is enough to let go.
    rig.input->verticalDigital = -1;
    Step();
    EXPECT_FALSE(Climbing(climb));
}

}  // namespace
