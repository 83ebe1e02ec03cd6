/*
 * Checks how a character reads what its rays touch: slopes, walls, ladders and ceilings, plus how
 * it tilts and how its ray lists mirror when it turns round. Tests build boxes in the fixture's
 * world, make a playable character, and step once or more so that components are running. Several
 * then call the character's own passes by hand, casting or resolving one kind of ray first and
 * deriving the slope, wall or ladder from those hits second. Table-driven tests rebuild the world
 * for each row, so no box or character carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "character/core/ClimbMovement.hpp"
#include "character/core/WallMovement.hpp"
#include "engine/physics/LayerMask.hpp"
#include "fakes/FakeInput.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

class ThreeRayWall : public WallMovement {
public:
    // Runs after the base constructor, so the 3 replaces whatever minimum WallMovement starts
    // with. The wall test needs it to make two touching rays too few and three enough.
    ThreeRayWall() { requiredColliders = 3; }
};

class AnyLadder : public ClimbMovement {};

class SurroundingsTest : public TestSupport::EngineFixture {
protected:
    /// A box whose top face runs through `point` rising to the right at `degrees`.
    void Slope(Vec2 point, float degrees) {
        // The normal is the up vector turned by the slope angle: 30 degrees gives (-0.5, 0.866).
        // Going back half the box height of 1 along it from the wanted surface point gives the box
        // centre, so (0.4, -0.01) puts the centre near (0.6, -0.443).
        const float r = degrees * Engine::Deg2Rad;
        const Vec2 normal{-std::sin(r), std::cos(r)};
        Engine::BoxCollider2D* box = Box(*world, point - normal * 0.5f, {4, 1});
        box->GetTransform().SetRotation(degrees);
    }

    /// Resolves the feet as the update does, then computes the slope target.
    void FeetAndSlope(Character& c) {
        c.ApplyBaseCollisionsForRaycastType(RaycastType::FOOT);
        c.CalculateTargetRotation();
    }
};

TEST_F(SurroundingsTest, SlopeTargetFromTheEndFeet) {
    struct Case {
        const char* name;
        // Has to be tested with isnan, because NAN compares unequal even to itself.
        float degrees;  // NAN: flat floor
        float slope;
        // Only the sign is used: 0 or more means the tilt pivots on foot 2, and -1 means it pivots
        // midway between feet 0 and 2.
        int rotationPoint;
        bool slopeTimerGrows;
    };
    const Case cases[] = {
        {"flat ground under all feet", NAN, 0, -1, false},
        {"only the rightmost foot on a 30 degree slope", 30, -30, 2, false},
        {"a slope steeper than the maximum", 60, 0, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the old world before the new one is built. The assignment alone would construct
        // the new world while the old one was still alive.
        world.reset();
        world = std::make_unique<Engine::World>();
        if (std::isnan(c.degrees)) FlatFloor(*world);
        else Slope({0.4f, -0.01f}, c.degrees);
        PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 0});
        Step();
        Character& ch = *hero.character;
        // Set after the step, to a value that is neither zero nor reachable by a reset, so the
        // checks can tell a timer that was cleared (0) from one that kept running (above 0.5).
        ch.SetTimeSinceSlope(0.5f);
        ch.SetVelocity({0, 0});
        FeetAndSlope(ch);
        EXPECT_NEAR(ch.SlopeTargetRotation(), c.slope, 1e-3f);
        if (c.slopeTimerGrows) {
            EXPECT_GT(ch.TimeSinceSlope(), 0.5f);
        } else {
            EXPECT_EQ(ch.TimeSinceSlope(), 0.0f);
            // The pivot foot only shows in the rotation about the colliding foot.
            ch.characterRotationType = CharacterRotationType::COLLIDING_TO_AVERAGE;
            ch.rotateToSlopes = true;
            // The pivot is measured in world space before the rotation and again after it. Any
            // other point of the character would move under a tilt, so an unmoved pivot shows
            // which foot or midpoint was chosen.
            const Vec2 pivot = c.rotationPoint >= 0
                                   ? ch.feetColliders[2]->WorldExtent()
                                   : (ch.feetColliders[0]->WorldExtent() + ch.feetColliders[2]->WorldExtent()) * 0.5f;
            ch.DoRotation();
            // Rotating about the pivot leaves the pivot where it was.
            const Vec2 after = c.rotationPoint >= 0
                                   ? ch.feetColliders[2]->WorldExtent()
                                   : (ch.feetColliders[0]->WorldExtent() + ch.feetColliders[2]->WorldExtent()) * 0.5f;
            EXPECT_NEAR(after.x, pivot.x, 1e-4f);
            EXPECT_NEAR(after.y, pivot.y, 1e-4f);
            // One call turns by at most rotationSpeed * dt and never past the target: flat ground
            // expects 0, and the 30 degree slope expects one frame's worth of turning.
            const float expected = std::min(std::fabs(c.slope), ch.rotationSpeed * dt);
            EXPECT_NEAR(std::fabs(ch.SlopeActualRotation()), expected, 1e-3f);
        }
    }
}

TEST_F(SurroundingsTest, ATiltedCharacterTurnsBackUprightAtTheRotationSpeed) {
    PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 20});
    hero.character->GetTransform().SetRotation(30);
    Step();
    // One step takes 180 * 0.02 = 3.6 degrees off 30, leaving 26.4. Nine more could take off 32.4,
    // so the check for 0 also proves that the turn stops at upright instead of swinging past it.
    EXPECT_NEAR(hero.character->SlopeActualRotation(), 30 - 180 * 0.02f, 1e-3f);
    Step(9);
    EXPECT_NEAR(hero.character->SlopeActualRotation(), 0, 1e-3f);
}

TEST_F(SurroundingsTest, AWallNeedsTheMinimumOfTouchingRaysOnOneSide) {
    struct Case {
        const char* name;
        bool wallRight, wallLeft;
        bool found;
        int count;
    };
    // With too few hits the count is expected to be 0, not 2: hits below the minimum are not
    // reported as a partial wall. The second row keeps the right wall, so the left one has to win
    // by its three rays.
    const Case cases[] = {
        {"two hits on the facing side", true, false, false, 0},
        {"three on the other side", true, true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        world = std::make_unique<Engine::World>();
        // The box is 0.8 wide and centred at x = 1, so its near face is at 0.6, just 0.1 beyond
        // the side rays' extent of 0.5. The left wall mirrors this.
        if (c.wallRight) Box(*world, {1.0f, 1}, {0.8f, 4}, 0, "Right wall");
        Engine::BoxCollider2D* left = c.wallLeft ? Box(*world, {-1.0f, 1}, {0.8f, 4}, 0, "Left wall") : nullptr;
        PlayableCharacter hero = PlayableCharacter::Make<>(*world, {0, 0}, [](Engine::SceneObject& o) {
            auto* ch = o.GetComponent<Character>();
            ch->detectAllWalls = true;
            ch->rightColliders.push_back(PlayableCharacter::Ray({0.5f, 0.5f}));
            ch->leftColliders.push_back(PlayableCharacter::Ray({-0.5f, 0.5f}));
            ch->leftColliders.push_back(PlayableCharacter::Ray({-0.5f, 1.5f}));
            o.AddComponent<ThreeRayWall>();
        });
        Step();
        Character& ch = *hero.character;
        // The side rays are cast before the wall is chosen, because the choice is made from their
        // hits.
        ch.DoBaseCollisionsForRaycastType(RaycastType::SIDES);
        ch.UpdateCurrentWall();
        EXPECT_EQ(ch.CurrentWall() != nullptr, c.found);
        EXPECT_EQ(ch.CurrentWallColliderCount(), c.count);
        if (c.found) {
            EXPECT_EQ(ch.CurrentWall(), left);
            // The highest touching ray names the wall.
            ASSERT_GE(ch.CurrentWallCollider(), 0);
            EXPECT_FLOAT_EQ(ch.Colliders()[static_cast<size_t>(ch.CurrentWallCollider())]->Extent().y, 1.5f);
        } else {
            EXPECT_EQ(ch.CurrentWallCollider(), -1);
        }
    }
}

TEST_F(SurroundingsTest, ALadderIsFoundByTagOrLayer) {
    // Layer names are set on the class and not on a world, so rebuilding the world does not clear
    // them. The tag is "Ladder" and the layer "Ladders", so each lookup has its own name to match.
    Engine::LayerMask::SetLayerName(9, "Ladders");
    struct Case {
        bool byTag;
        const char* name;
        bool found;
    };
    const Case cases[] = {{true, "Ladder", true}, {true, "Rope", false}, {false, "Ladders", true}, {false, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        world = std::make_unique<Engine::World>();
        Engine::BoxCollider2D* ladder = Box(*world, {0.6f, 1}, {0.4f, 4}, 9, "Ladder");
        ladder->Owner().SetTag("Ladder");
        PlayableCharacter hero = PlayableCharacter::Make<>(*world, {0, 0}, [&](Engine::SceneObject& o) {
            auto* ch = o.GetComponent<Character>();
            // Bits 0 and 9 (1 + 512 = 513), so the rays can hit the ladder's layer as well as
            // layer 0.
            ch->layerMask = 1 | (1 << 9);
            ch->detectLaddersByTag = c.byTag;
            ch->ladderLayerOrTagName = c.name;
            o.AddComponent<AnyLadder>();
        });
        Step();
        hero.character->DoBaseCollisionsForRaycastType(RaycastType::ALL);
        hero.character->CheckForLadder();
        EXPECT_EQ(hero.character->CurrentLadder() == ladder, c.found);
    }
    // Keeps the name of layer 9 from leaking into later tests. The checks above are EXPECTs, which
    // do not return early, so a failed row still gets here.
    Engine::LayerMask::ResetToDefaults();
}

TEST_F(SurroundingsTest, SwitchingCollidersMirrorsThemAndTwiceRestoresThem) {
    PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 0});
    Step();
    Character& ch = *hero.character;
    struct Ray {
        Vec2 extent;
        RaycastType type;
        bool operator==(const Ray&) const = default;
    };
    // Copies extents and types by value. Holding the ray pointers instead would compare each ray
    // with itself and hide any change made in place.
    auto snapshot = [&] {
        std::vector<Ray> rays;
        for (auto* list : {&ch.feetColliders, &ch.leftColliders, &ch.rightColliders, &ch.headColliders})
            for (auto& r : *list) rays.push_back({r->Extent(), r->GetRaycastType()});
        return rays;
    };
    const std::vector<Ray> start = snapshot();
    const std::vector<BasicRaycast*> order = ch.Colliders();
    ch.SwitchColliders();
    EXPECT_EQ(ch.leftColliders[0]->GetRaycastType(), RaycastType::SIDE_RIGHT);
    // Mirroring negates x and leaves y alone: the left ray goes from (-0.5, 1) to (0.5, 1), and
    // foot 0 from x = -0.4 to 0.4.
    EXPECT_EQ(ch.leftColliders[0]->Extent(), Vec2(0.5f, 1));
    EXPECT_EQ(ch.feetColliders[0]->Extent(), Vec2(0.4f, 0));
    // Results such as CurrentWallCollider are indices into this list, so reordering it would make
    // them name different rays.
    EXPECT_EQ(ch.Colliders(), order);  // the combined list keeps its order
    ch.SwitchColliders();
    EXPECT_EQ(snapshot(), start);
}

TEST_F(SurroundingsTest, TurningRoundSwitchesTheCollidersWhenAsked) {
    FlatFloor(*world);
    PlayableCharacter hero = PlayableCharacter::Make<>(*world, {0, 0}, [](Engine::SceneObject& o) {
        o.GetComponent<Character>()->switchCollidersOnDirectionChange = true;
    });
    Step();
    hero.input->horizontalDigital = 1;
    Step(3);
    EXPECT_EQ(hero.character->rightColliders[0]->GetRaycastType(), RaycastType::SIDE_RIGHT);
    hero.input->horizontalDigital = -1;
    Step(3);
    // The ray stays in rightColliders and only its type flips, so after a turn the list's name no
    // longer tells which way its rays point.
    EXPECT_EQ(hero.character->rightColliders[0]->GetRaycastType(), RaycastType::SIDE_LEFT);
    hero.input->horizontalDigital = 0;  // no facing opinion: nothing changes
    Step(3);
    EXPECT_EQ(hero.character->rightColliders[0]->GetRaycastType(), RaycastType::SIDE_LEFT);
    EXPECT_EQ(hero.character->LastFacedDirection(), -1);
}

}  // namespace

namespace {

// The slope target takes the resolver's choice for the feet only; the head pass of the same
// frame must still be readable afterwards (a ceiling hang reads it).
TEST_F(SurroundingsTest, SlopeTargetKeepsTheHeadPassOfTheFrame) {
    FlatFloor(*world);
    // The centre at 2.55 less half the height of 1 puts the underside at 2.05.
    Box(*world, {0, 2.55f}, {4, 1});  // a ceiling whose underside is just above the head
    PlayableCharacter p = PlayableCharacter::Make(*world, {0, 0});
    Step(5);
    Character& c = *p.character;
    c.ApplyBaseCollisionsForRaycastType(RaycastType::FOOT);
    c.DoBaseCollisionsForRaycastType(RaycastType::HEAD);
    // The head ray is the last entry of the combined list.
    const int head = static_cast<int>(c.Colliders().size()) - 1;
    // Confirms the head hit exists before the slope is computed, so a failure of the last check
    // can only come from CalculateTargetRotation.
    ASSERT_NE(c.GetClosestCollision(head).Collider(), nullptr);
    c.CalculateTargetRotation();
    EXPECT_NE(c.GetClosestCollision(head).Collider(), nullptr);
}

}  // namespace
