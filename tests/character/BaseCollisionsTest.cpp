/*
 * Drives the character's foot, side and head rays against hand-placed boxes and checks the
 * position correction, velocity reset, grounding and platform messages that follow. Many tests use
 * Pass, which casts one ray type and resolves its hits in a single call. Others cast with
 * DoBaseCollisionsForRaycastType first and then call DoCollisions on the stored hits, in that
 * order, to pass their own layer masks or to look at the hits in between. With the character at
 * the origin its feet end at y 0, its head at y 2 and its sides at x -0.5 and 0.5, so each overlap
 * follows from the box coordinates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/core/Platform.hpp"
#include "character/worldkit/AdditionalCondition.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/physics/LayerMask.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/FakeInput.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

/// A platform that counts its collision messages and may take the character as a passenger.
class RecordingPlatform : public Platform {
public:
    // The answer CustomCollide gives: true makes the platform the character's parent, false
    // refuses it or ends the ride at the next pass of the parent's ray type.
    bool carries = false;
    int collides = 0;
    int parents = 0;
    int unparents = 0;
    std::vector<float> penetrations;
    // Records the message and then hands it to the base class, so the normal platform handling,
    // such as passing on the friction, still takes place.
    bool Collide(PlatformCollisionArgs& args) override {
        ++collides;
        penetrations.push_back(args.Penetration);
        return Platform::Collide(args);
    }
    bool CustomCollide(PlatformCollisionArgs&) override { return carries; }
    void Parent(IMob&) override { ++parents; }
    void UnParent(IMob&) override { ++unparents; }
};

// A condition with a fixed answer that counts how often it is asked, which shows whether the
// platform stops at the first condition that fails.
class FixedCondition : public AdditionalCondition {
public:
    bool answer = true;
    int asked = 0;
    bool CheckCondition(Character*, const ConditionAsker&) override {
        ++asked;
        return answer;
    }
};

class BaseCollisionsTest : public TestSupport::EngineFixture {
protected:
    BaseCollisionsTest() { Step(); }  // the frame clock reads one frame of dt from here on
    // The layer table is reached through a static call, so it outlives the test's world; resetting
    // it keeps a changed layer out of later tests.
    ~BaseCollisionsTest() override { Engine::LayerMask::ResetToDefaults(); }

    /// Runs the pass of one ray type as the character does and returns the correction.
    Vec2 Pass(CharacterRig& rig, RaycastType type) { return rig.character->ApplyBaseCollisionsForRaycastType(type); }
};

TEST_F(BaseCollisionsTest, FeetArePushedOutOfSolidGroundAndFindItWithinTheLookAhead) {
    struct Case {
        float floorTop;  // relative to the bottom of the feet
        float lift;
        bool grounded;
    };
    const Case cases[] = {
        {0.1f, 0.1f, true},    // inside the outline: pushed out
        {0.0f, 0.0f, true},    // on the outline
        {-0.04f, 0.0f, true},  // within groundedLookAhead
        {-0.1f, 0.0f, false},  // seen in the look-ahead, too far to stand on
        {0.5f, 0.0f, false},   // deeper than the ray's inner length: the ray starts inside, fraction 0
    };
    // The cases share one world, so each one destroys its floor and character at the end; a
    // leftover floor would be hit by the next character's rays.
    for (const Case& c : cases) {
        CharacterRig rig = CharacterRig::Make(*world, {0, 0});
        Engine::BoxCollider2D* floor = MakeFloor(*world, c.floorTop);
        rig.character->SetVelocity({0, -1});
        const Vec2 correction = Pass(rig, RaycastType::FOOT);
        EXPECT_NEAR(correction.y, c.lift, 1e-4) << c.floorTop;
        EXPECT_NEAR(rig.Position().y, c.lift, 1e-4) << c.floorTop;
        EXPECT_EQ(rig.collisions->IsGrounded(), c.grounded) << c.floorTop;
        // The floor is flat and lies under all three foot rays, so they are grounded together or
        // not at all.
        EXPECT_EQ(rig.character->GroundedFootCount(), c.grounded ? 3 : 0) << c.floorTop;
        EXPECT_EQ(rig.character->GroundCollider(), c.grounded ? floor : nullptr) << c.floorTop;
        // Only a real push out stops the fall. Resting on the outline or within the look-ahead
        // gives no lift and leaves the speed at -1, although the character counts as grounded.
        EXPECT_EQ(rig.character->Velocity().y, c.lift > 0 ? 0.0f : -1.0f) << c.floorTop;
        world->DestroyImmediate(&floor->Owner());
        world->DestroyImmediate(&rig.character->Owner());
    }
}

TEST_F(BaseCollisionsTest, RayStartingInsideAColliderReportsFractionZeroAndIsIgnored) {
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    MakeFloor(*world, 0.5f);
    // Casts the rays and stores their hits; DoCollisions below works on those stored hits, so this
    // has to come first.
    rig.character->DoBaseCollisionsForRaycastType(RaycastType::FOOT);
    const RaycastHitList* hits = rig.character->CurrentCollisions()[1];
    ASSERT_NE(hits, nullptr);
    ASSERT_TRUE((*hits)[0]);
    EXPECT_EQ((*hits)[0].fraction, 0.0f);
    // The hit exists, but fraction 0 means the ray began inside the box. It gives no usable
    // distance to push by, so the correction stays zero.
    EXPECT_EQ(rig.collisions->DoCollisions(RaycastType::FOOT, 1, 0), Vec2(0, 0));
    // An index of -1 means that no collider was accepted as the closest for this ray, even though
    // its hit list is not empty.
    EXPECT_EQ(rig.collisions->ClosestColliders()[1], -1);
    EXPECT_FALSE(rig.collisions->IsGrounded());
}

TEST_F(BaseCollisionsTest, OneWayPlatformIsPassedWhileRisingAndLandsWhileFalling) {
    // The layer appears both among the layers the character's rays see and, as the separate
    // one-way mask, among those it may pass through. With only the first it would act as solid
    // ground.
    const int oneWay = Engine::LayerMask::Of(8);
    struct Case {
        const char* name;
        float top;
        float vy;
        float timeFalling;
        float lift;
        bool grounded;
    };
    const Case cases[] = {
        {"rising through", 0.1f, 2.0f, 0.0f, 0.0f, false},
        {"falling onto", 0.1f, -1.0f, 0.0f, 0.1f, true},
        // Deeper than the pass-through leeway: only after falling for as long as it takes to
        // fall the ray's inner length (sqrt(2 * 0.35 / 20) = 0.187 s) from rest.
        {"deep, just started falling", 0.3f, -1.0f, 0.1f, 0.0f, false},
        // Lifted onto it, it stands on it (else the next frame would sink it back through).
        {"deep, falling long enough", 0.3f, -1.0f, 0.2f, 0.3f, true},
    };
    for (const Case& c : cases) {
        CharacterRig rig = CharacterRig::Make(*world, {0, 0}, 1 | oneWay, oneWay);
        Engine::BoxCollider2D* platform = MakeFloor(*world, c.top, 8, "OneWay");
        rig.character->SetVelocity({0, c.vy});
        // Set by hand because no frames run here. The leeway for a deep platform depends on it:
        // 0.1 s is below the 0.187 s needed and gives no lift, 0.2 s is above it and gives the
        // full 0.3.
        rig.character->SetTimeFalling(c.timeFalling);
        rig.character->DoBaseCollisionsForRaycastType(RaycastType::FOOT);
        const Vec2 correction =
            rig.collisions->DoCollisions(RaycastType::FOOT, rig.character->geometryLayerMask, oneWay);
        EXPECT_NEAR(correction.y, c.lift, 1e-4) << c.name;
        EXPECT_NEAR(rig.Position().y, c.lift, 1e-4) << c.name;
        EXPECT_EQ(rig.collisions->IsGrounded(), c.grounded) << c.name;
        if (c.lift > 0) { EXPECT_EQ(rig.character->Velocity().y, 0.0f) << c.name; }
        // sqrt(2 * 0.35 / 20) = sqrt(0.035) = 0.18708. It is checked just in the falling cases.
        if (c.vy < 0) { EXPECT_NEAR(rig.collisions->TimeToFallFeetDistance(), 0.18708f, 1e-4) << c.name; }
        world->DestroyImmediate(&platform->Owner());
        world->DestroyImmediate(&rig.character->Owner());
    }
}

TEST_F(BaseCollisionsTest, SidesPushOutAndStopMotionIntoTheWallUnlessTheMovementKeepsIt) {
    struct Case {
        float vx;
        bool prevent;
        float expectedVx;
    };
    // The push out is -0.1 in all four cases; only the speed differs. Moving right at 1 into the
    // wall is reset to 0 unless the movement prevents it, while -1 already leads away from the
    // wall and is kept.
    const Case cases[] = {{1, false, 0}, {1, true, 1}, {-1, false, -1}, {0, false, 0}};
    for (const Case& c : cases) {
        CharacterRig rig = CharacterRig::Make(*world, {0, 0});
        // The box is 1 wide around x 0.9, so its left face is at 0.4, and the character's right
        // side is at 0.5.
        Engine::BoxCollider2D* wall = MakeBox(*world, {0.9f, 1}, {1, 4});  // left face 0.1 inside
        rig.movement->preventXVelocityReset = c.prevent;
        rig.character->SetVelocity({c.vx, 0});
        const Vec2 correction = Pass(rig, RaycastType::SIDE_RIGHT);
        EXPECT_NEAR(correction.x, -0.1f, 1e-4) << c.vx;
        EXPECT_NEAR(rig.Position().x, -0.1f, 1e-4) << c.vx;
        EXPECT_EQ(rig.character->Velocity().x, c.expectedVx) << c.vx << " prevent " << c.prevent;
        world->DestroyImmediate(&wall->Owner());
        world->DestroyImmediate(&rig.character->Owner());
    }
}

TEST_F(BaseCollisionsTest, LeftWallPushesRight) {
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    // The mirror image of the right wall: the right face is at -0.4 and the character's left side
    // at -0.5, so the push is +0.1.
    MakeBox(*world, {-0.9f, 1}, {1, 4});
    rig.character->SetVelocity({-2, 0});
    EXPECT_NEAR(Pass(rig, RaycastType::SIDE_LEFT).x, 0.1f, 1e-4);
    EXPECT_EQ(rig.character->Velocity().x, 0.0f);
}

TEST_F(BaseCollisionsTest, HeadIsPushedDownAndStopsRising) {
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    MakeBox(*world, {0, 2.4f}, {4, 1});  // bottom 0.1 inside the top of the head
    rig.character->SetVelocity({0, 3});
    EXPECT_NEAR(Pass(rig, RaycastType::HEAD).y, -0.1f, 1e-4);
    EXPECT_EQ(rig.character->Velocity().y, 0.0f);
    // The contact stays recorded after the pass, although the push has already moved the head out
    // of the box.
    EXPECT_TRUE(rig.character->WouldHitHeadThisFrame());
}

TEST_F(BaseCollisionsTest, OnePlatformGetsOneMessagePerPass) {
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    Engine::BoxCollider2D* floor = MakeFloor(*world, 0.05f);
    auto* platform = floor->Owner().AddComponent<RecordingPlatform>();
    platform->friction = 0.5f;
    Step();  // the platform starts
    rig.character->SetVelocity({0, 0});
    Pass(rig, RaycastType::FOOT);
    EXPECT_EQ(platform->collides, 1) << "three feet on one platform, one message";
    ASSERT_EQ(platform->penetrations.size(), 1u);
    // Penetration is negative while the ray's outline is inside the collider: a floor 0.05 above
    // the feet reads -0.05.
    EXPECT_NEAR(platform->penetrations[0], -0.05f, 1e-4);
    EXPECT_EQ(rig.character->StoodOnPlatform(), platform);
    EXPECT_FLOAT_EQ(rig.character->Friction(), 0.5f);
    // The first pass lifted the feet onto the floor's surface, which still counts as a touch, so a
    // second message is due. The limit of one message holds within a pass and must be cleared
    // between passes.
    Pass(rig, RaycastType::FOOT);
    EXPECT_EQ(platform->collides, 2) << "the next pass sends again";
}

TEST_F(BaseCollisionsTest, SideHitOnAPlatformLeavesTheFrictionAlone) {
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    Engine::BoxCollider2D* wall = MakeBox(*world, {0.9f, 1}, {1, 4});
    auto* platform = wall->Owner().AddComponent<RecordingPlatform>();
    platform->friction = 0.7f;
    Step();
    Pass(rig, RaycastType::SIDE_RIGHT);
    EXPECT_EQ(platform->collides, 1);
    // Friction belongs to the ground underfoot. The side hit does send its message, but the value
    // stays at -1 instead of taking the wall's 0.7.
    EXPECT_FLOAT_EQ(rig.character->Friction(), -1.0f);
}

TEST_F(BaseCollisionsTest, AcceptingPlatformCarriesTheCharacterUntilAPassOfThatTypeFindsNone) {
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    Engine::BoxCollider2D* floor = MakeFloor(*world, 0.0f);
    auto* platform = floor->Owner().AddComponent<RecordingPlatform>();
    platform->carries = true;
    Step();
    Pass(rig, RaycastType::FOOT);
    EXPECT_EQ(rig.character->ParentPlatform(), platform);
    EXPECT_EQ(rig.character->ParentRaycastType(), RaycastType::FOOT);
    EXPECT_EQ(rig.character->GetTransform().Parent(), &floor->Owner().GetTransform());
    EXPECT_EQ(platform->parents, 1);
    // The platform accepts again in this pass, but a character that is already its passenger must
    // not be parented twice.
    Pass(rig, RaycastType::FOOT);
    EXPECT_EQ(platform->parents, 1) << "already its parent";

    // Nothing stands on the left, so this pass finds no platform. It may not release the
    // character, because the parent was taken by the FOOT type and only a pass of that type can
    // give it up.
    Pass(rig, RaycastType::SIDE_LEFT);
    EXPECT_EQ(rig.character->ParentPlatform(), platform) << "a pass of another type keeps the parent";

    // The floor is still underfoot; refusing to carry is enough for the next foot pass to release
    // the character.
    platform->carries = false;
    Pass(rig, RaycastType::FOOT);
    EXPECT_EQ(rig.character->ParentPlatform(), nullptr);
    EXPECT_EQ(rig.character->GetTransform().Parent(), nullptr);
    EXPECT_EQ(platform->unparents, 1);
}

TEST_F(BaseCollisionsTest, PlatformConditionsDecideWhetherHitsAreIgnored) {
    struct Case {
        bool first, second, enableCollisions;
        bool ignored;
        int secondAsked;
    };
    // Hits are ignored when "all conditions hold" differs from conditionsEnableCollisions. With
    // answers false and true and the setting true, not all hold, so the character passes through;
    // with the setting false the same answers keep the floor solid. The second condition is not
    // asked once the first has failed.
    const Case cases[] = {
        {false, true, true, true, 0},  // a failing condition lets the character pass through
        {false, true, false, false, 0},
        {true, true, false, true, 1},  // with the setting false, ignored only when all hold
        {true, true, true, false, 1},
    };
    for (const Case& c : cases) {
        CharacterRig rig = CharacterRig::Make(*world, {0, 0});
        Engine::BoxCollider2D* floor = MakeFloor(*world, 0.1f);
        auto* platform = floor->Owner().AddComponent<RecordingPlatform>();
        platform->conditionsEnableCollisions = c.enableCollisions;
        auto* first = floor->Owner().AddComponent<FixedCondition>();
        auto* second = floor->Owner().AddComponent<FixedCondition>();
        first->answer = c.first;
        second->answer = c.second;
        // Before its start the platform knows of no conditions and therefore ignores nothing, even
        // in the cases that expect a pass through afterwards.
        EXPECT_FALSE(platform->IgnoreCollision(*rig.character, *rig.character->Colliders()[1]))
            << "conditions not gathered before the platform starts";
        Step();
        EXPECT_EQ(platform->IgnoreCollision(*rig.character, *rig.character->Colliders()[1]), c.ignored);
        // Read before the pass below, so that it counts the single direct question above and
        // nothing the pass may ask.
        EXPECT_EQ(second->asked, c.secondAsked);
        const Vec2 correction = Pass(rig, RaycastType::FOOT);
        EXPECT_NEAR(correction.y, c.ignored ? 0.0f : 0.1f, 1e-4);
        EXPECT_EQ(platform->collides, c.ignored ? 0 : 1);
        world->DestroyImmediate(&floor->Owner());
        world->DestroyImmediate(&rig.character->Owner());
    }
}

TEST_F(BaseCollisionsTest, FallingCharacterLandsAndRestsOnTheFloor) {
    CharacterRig rig = CharacterRig::Make(*world, {0, 0.5f});
    MakeFloor(*world, 0.0f);
    auto* driver = world->CreateObject("Driver")->AddComponent<FrameProbe>();
    // Stands in for the character's own update by running every ray type once a frame. The lambda
    // holds rig by reference, so rig has to live as long as the world is stepped.
    driver->onUpdate = [&] { rig.character->DoBaseCollisions(RaycastType::ALL); };
    Step(40);
    EXPECT_NEAR(rig.Position().y, 0.0f, 1e-4);
    EXPECT_EQ(rig.character->Velocity().y, 0.0f);
    EXPECT_TRUE(rig.character->Grounded());
    rig.character->AdvanceGroundedTimers();  // once a frame, by the character's update
    EXPECT_EQ(rig.character->TimeSinceGrounded(), 0.0f);
    EXPECT_EQ(rig.character->GroundLayer(), 0);
}

TEST_F(BaseCollisionsTest, UnexpectedRayTypeIsReportedAndSkipped) {
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    MakeFloor(*world, 0.1f);
    // Casting while the collider is still a FOOT ray gives it a stored hit, so there is something
    // to resolve when its type changes.
    rig.character->DoBaseCollisionsForRaycastType(RaycastType::FOOT);
    // SIDES covers both side types and so names no single direction to push in, which is what the
    // error reports.
    rig.character->Colliders()[1]->SetRaycastType(RaycastType::SIDES);
    rig.collisions->DoCollisions(RaycastType::ALL, 1, 0);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Unexpected collider type"));
}

}  // namespace
