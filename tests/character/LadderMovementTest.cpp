/*
 * Tests when a character grabs a ladder, how it climbs and what makes it let go. Make builds a
 * floor, a ladder of one or more tiles, a landing and a character whose climbing movement is
 * chosen by type name; the tests then set digital input and step. The rays need a frame to find
 * the ladder before a grab can happen, which is why many tests step once more than the action
 * itself needs. Positions are worked out from the climbing speed and the fixed frame time.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/core/Character.hpp"
#include "character/core/ClimbMovement.hpp"
#include "character/movements/wallclimb/LadderFacingDirectionOverride.hpp"
#include "character/movements/wallclimb/LadderMovement_Digital.hpp"
#include "character/movements/wallclimb/LadderMovement_DigitalForTiles.hpp"
#include "character/movements/wallclimb/WallAndClimbMovementTypes.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/MovementTestRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::ConsoleLevel;
using Engine::Vec2;

namespace {

constexpr int LadderLayer = 8;  // one of the layers the character's rays cast against

// Sets the first four of the six values and leaves the last two at their defaults. The amounts per
// frame hold for the fixture's dt of 1/16: 4 / 16 = 0.25 and 1 / 16 = 0.0625.
MovementData LadderData(LadderDismountType dismounts) {
    MovementData d(6);
    d[0].floatValue = 4;  // a quarter unit per frame
    d[1].floatValue = 0.5f;
    d[2].floatValue = 1;  // a sixteenth of a unit per frame towards the centre line
    d[3].intValue = static_cast<int32_t>(dismounts);
    return d;
}

class LadderMovementTest : public TestSupport::EngineFixture {
protected:
    LadderMovementTest() {
        // A power of two, so the frame time and the steps derived from it are exact in floating
        // point.
        dt = 1.0f / 16;
        RegisterWallAndClimbMovementTypes();
    }

    /// A floor at 0, a ladder on the line x 0 from 0 up to `top` in tiles of `tile` height, a
    /// floor piece at its top, and a character whose first movement is a ladder movement.
    template <class T>
    T* Make(const char* type, LadderDismountType dismounts, Vec2 start, float top = 4, float tile = 4) {
        MakeFloor(*world, 0);
        // The piece is 0.5 high and centred 0.25 below `top`, so its upper face lies exactly at
        // `top`.
        MakeBox(*world, {0, top - 0.25f}, {2, 0.5f}, 0, "Landing");
        // Each tile is centred half its height above its lower edge. The defaults give one tile
        // centred at 2; top 6 with tile 1 gives six, centred from 0.5 to 5.5. `ladder` ends up as
        // the uppermost.
        for (float y = 0; y < top; y += tile) ladder = Ladder(y + tile / 2, tile);
        rig = MovementRig::Make(*world, start, [&](Engine::SceneObject& o) {
            // Bit 0 keeps the floor's layer visible to the rays and the shifted bit adds the
            // ladder's.
            o.GetComponent<RigCharacter>()->layerMask = 1 | (1 << LadderLayer);
            family = o.AddComponent<ClimbMovement>();
            family->movementType = type;
            family->movementData = LadderData(dismounts);
        });
        Step();
        // Read after the Step above. The cast gives null if the type name produced nothing or an
        // unrelated class, which the tests assert against.
        return dynamic_cast<T*>(family->Implementation());
    }

    Engine::BoxCollider2D* Ladder(float centreY, float height) {
        Engine::SceneObject* o = world->CreateObject("Ladder");
        o->SetLayer(LadderLayer);
        o->SetTag("Ladder");
        o->GetTransform().SetPosition({0, centreY, 0});
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({0.4f, height});
        return box;
    }

    // Compares identity: the movement in control has to be this very implementation.
    bool Climbing(const Movement* m) const { return rig.character->ActiveMovement() == m; }

    MovementRig rig;
    ClimbMovement* family = nullptr;
    Engine::BoxCollider2D* ladder = nullptr;
};

// Up grabs from the foot but not from the top, and down grabs in the air or from the top but not
// on the floor. In both refused cases there is no ladder left to climb in the wanted direction.
TEST_F(LadderMovementTest, GrabTest) {
    struct Case {
        const char* name;
        Vec2 start;
        int vertical;
        bool grabs;
    };
    const Case cases[] = {
        {"up at the foot", {0.3f, 0}, 1, true},
        {"up too far to the side", {0.6f, 0}, 1, false},
        {"no input", {0.3f, 0}, 0, false},
        {"down on the floor at the foot", {0.3f, 0}, -1, false},
        {"down in the air", {0.3f, 2}, -1, true},
        {"down standing on the top", {0, 4}, -1, true},
        {"up standing on the top", {0, 4}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* climb = Make<LadderMovement_Digital>("LadderMovement_Digital",
                                                   LadderDismountType::TOP_BOTTOM_AND_JUMP_AND_LEFT_RIGHT, c.start);
        ASSERT_NE(climb, nullptr);
        Step();  // the rays have found the ladder
        rig.input->verticalDigital = c.vertical;
        Step();
        EXPECT_EQ(Climbing(climb), c.grabs);
    }
}

// Starting at x 0.25, one climbing frame gives 0.1875 and three more reach 0. The 4 units of
// height take 16 frames at 0.25 each, well within the loop's limit of 30.
TEST_F(LadderMovementTest, ClimbsCentredToTheTopAndStepsOffOntoIt) {
    auto* climb = Make<LadderMovement_Digital>("LadderMovement_Digital", LadderDismountType::TOP_BOTTOM, {0.25f, 0});
    ASSERT_NE(climb, nullptr);
    Step();
    rig.input->verticalDigital = 1;
    Step();
    ASSERT_TRUE(Climbing(climb));
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CLIMB_UP);
    EXPECT_NEAR(rig.Position().x, 0.25f - 0.0625f, 1e-5f) << "drawn to the centre line at its rate";
    EXPECT_NEAR(rig.Position().y, 0.25f, 1e-5f);
    Step(3);
    EXPECT_TRUE(climb->Centered());
    EXPECT_NEAR(rig.Position().x, 0, 1e-5f);
    for (int i = 0; i < 30 && Climbing(climb); ++i) Step();
    EXPECT_EQ(rig.character->ActiveMovement(), rig.ground)
        << "onto the floor at the top, straight to the ground movement";
    EXPECT_NEAR(rig.Position().y, 4, 1e-3f);
}

TEST_F(LadderMovementTest, DismountsFollowTheAllowedKinds) {
    using D = LadderDismountType;
    struct Case {
        const char* name;
        D allowed;
        int horizontal;
        ButtonState jump;
        bool leaves;
    };
    const Case cases[] = {
        {"sideways allowed", D::LEFT_RIGHT, 1, ButtonState::NONE, true},
        {"sideways not allowed", D::TOP_BOTTOM_AND_JUMP, -1, ButtonState::NONE, false},
        {"jump allowed", D::JUMP, 0, ButtonState::DOWN, true},
        {"jump held is no press", D::JUMP, 0, ButtonState::HELD, false},
        {"jump not allowed", D::TOP_BOTTOM_AND_LEFT_RIGHT, 0, ButtonState::DOWN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* climb = Make<LadderMovement_Digital>("LadderMovement_Digital", c.allowed, {0, 1});
        ASSERT_NE(climb, nullptr);
        // The hero starts in the air beside the ladder, where down is enough to grab it; one frame
        // finds the ladder and the next takes hold.
        rig.input->verticalDigital = -1;
        Step(2);
        ASSERT_TRUE(Climbing(climb));
        // The climb input is released so that only the sideways input or the jump can cause a
        // dismount.
        rig.input->verticalDigital = 0;
        rig.input->horizontalDigital = c.horizontal;
        rig.input->jump = c.jump;
        Step();
        EXPECT_EQ(!Climbing(climb), c.leaves);
    }
}

// From 1 to 4 takes 12 frames at 0.25 each, so most of the 30 steps press up against the end. The
// feet must stay at 4 without letting go.
TEST_F(LadderMovementTest, AtTheTopWithoutTopBottomTheClimberStays) {
    auto* climb = Make<LadderMovement_Digital>("LadderMovement_Digital", LadderDismountType::JUMP, {0, 1});
    ASSERT_NE(climb, nullptr);
    rig.input->verticalDigital = 1;
    Step(30);
    EXPECT_TRUE(Climbing(climb));
    EXPECT_NEAR(rig.character->BottomOfFeet(), 4, 1e-4f);
}

// Pressing sideways while up is still held lets go, and the ladder is not grabbed again at once
// (which would keep the climber on it).
TEST_F(LadderMovementTest, ASidewaysDismountIsNotUndoneByTheClimbStillWanted) {
    auto* climb = Make<LadderMovement_Digital>("LadderMovement_Digital", LadderDismountType::LEFT_RIGHT, {0, 1});
    ASSERT_NE(climb, nullptr);
    rig.input->verticalDigital = 1;
    Step(2);
    ASSERT_TRUE(Climbing(climb));
    rig.input->horizontalDigital = 1;
    Step();
    EXPECT_FALSE(Climbing(climb));
    // Only up is still held from here on, so grabbing again depends on the block running out.
    rig.input->horizontalDigital = 0;
    // Starts at 1 because the dismount frame above already counts towards the time. The limit of
    // 12 frames is 0.75 seconds.
    int frames = 1;
    while (!Climbing(climb) && frames < 12) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames * dt, LadderMovement_Digital::DismountTime) << "grabbed again only after the block";
}

TEST_F(LadderMovementTest, ADisabledLadderLetsGo) {
    // No kind of dismount is allowed, so losing the collider is the only thing that can end the
    // climb.
    auto* climb = Make<LadderMovement_Digital>("LadderMovement_Digital", LadderDismountType::NONE, {0, 1});
    ASSERT_NE(climb, nullptr);
    rig.input->verticalDigital = 1;
    Step(2);
    ASSERT_TRUE(Climbing(climb));
    ladder->SetEnabled(false);
    Step();
    EXPECT_FALSE(Climbing(climb));
}

TEST_F(LadderMovementTest, AFacingOverrideOnTheLadderFixesTheFacing) {
    auto* climb = Make<LadderMovement_Digital>("LadderMovement_Digital", LadderDismountType::NONE, {0, 1});
    ASSERT_NE(climb, nullptr);
    // Added before the grab. The test gives no sideways input, so a facing of -1 has to come from
    // this component.
    ladder->Owner().AddComponent<LadderFacingDirectionOverride>()->facingDirection = -1;
    rig.input->verticalDigital = 1;
    Step(2);
    ASSERT_TRUE(Climbing(climb));
    EXPECT_EQ(rig.character->FacingDirection(), -1);
}

// Climbs the same six tiles with both types. At 0.25 a frame, 40 steps would cover 10 units, so
// each type runs into its own end: the tiled one at 6, the plain one at the top of the first tile,
// 1.
TEST_F(LadderMovementTest, TiledLadderIsClimbedAcrossItsTilesToTheTopOfTheLast) {
    for (const char* type : {"LadderMovement_DigitalForTiles", "LadderMovement_Digital"}) {
        SCOPED_TRACE(type);
        // The plain type serves as the cast target for both names, which relies on the tiled
        // movement deriving from it.
        auto* climb = Make<LadderMovement_Digital>(type, LadderDismountType::NONE, {0, 0}, /*top=*/6, /*tile=*/1);
        ASSERT_NE(climb, nullptr);
        Step();
        rig.input->verticalDigital = 1;
        Step(40);
        ASSERT_TRUE(Climbing(climb));
        const bool tiled = std::string(type) == "LadderMovement_DigitalForTiles";
        EXPECT_NEAR(rig.character->BottomOfFeet(), tiled ? 6 : 1, 1e-4f)
            << (tiled ? "past every tile" : "a single tile is the whole ladder");
    }
}

}  // namespace
