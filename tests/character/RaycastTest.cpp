/*
 * Checks the rays that characters sense their surroundings with, from plain geometry to rays that
 * adapt to a moving mob. The first tests set up rays by hand on an empty object: transform, type,
 * length, look-ahead and mask come before the cast, and the hits land in a buffer that the ray
 * owns and reuses. The later ones mostly take rays from a character rig, where index 0 is a foot
 * ray, 3 and 4 are the left and right side rays and 5 is a head ray. There velocity sets the
 * length, while ignored colliders and surface angle affect which hits count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "character/core/BoxCollider2DExtensions.hpp"
#include "character/core/NoAllocationRaycast.hpp"
#include "character/core/NoAllocationSmartSidecast.hpp"
#include "engine/physics/LayerMask.hpp"
#include "fakes/CharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

class RaycastTest : public TestSupport::EngineFixture {
protected:
    RaycastTest() {
        origin = world->CreateObject("Origin");
        Step();  // frame time of the clock: one frame of dt
    }

    /// A downward ray from (0, 0) of inner length 0 reaching 10 below.
    NoAllocationRaycast MakeDownRay(int mask) {
        NoAllocationRaycast ray;
        ray.SetTransform(&origin->GetTransform());
        ray.SetRaycastType(RaycastType::FOOT);
        // With an inner length of 0, the look-ahead makes up the whole reach, so boxes between y
        // -1 and -5 are within it.
        ray.SetLength(0);
        ray.SetLookAhead(10);
        ray.SetLayerMask(mask);
        return ray;
    }

    Engine::SceneObject* origin = nullptr;
};

// Turned by 90 degrees, the extent (1, 0) becomes (0, 1) and lands at (2, 4). The ray starts its
// own length before that point, at y = 4 - 0.5 = 3.5.
TEST_F(RaycastTest, GeometryFollowsTheTransform) {
    origin->GetTransform().SetPosition({2, 3, 0});
    origin->GetTransform().SetRotation(90);
    BasicRaycast ray;
    ray.SetTransform(&origin->GetTransform());
    ray.SetRaycastType(RaycastType::SIDE_RIGHT);
    ray.SetExtent({1, 0});
    ray.SetLength(0.5f);
    EXPECT_NEAR(ray.WorldExtent().x, 2, 1e-5);
    EXPECT_NEAR(ray.WorldExtent().y, 4, 1e-5);
    EXPECT_NEAR(ray.WorldPosition().y, 3.5f, 1e-5);
    EXPECT_NEAR(ray.WorldDirection().y, 1, 1e-5);

    BasicRaycast loose;
    loose.SetExtent({1, 1});
    EXPECT_EQ(loose.WorldExtent(), Vec2(0, 0)) << "no transform";
}

TEST_F(RaycastTest, DirectionsAndTheInvalidType) {
    struct Case {
        RaycastType type;
        Vec2 direction;
    };
    const Case cases[] = {{RaycastType::SIDE_LEFT, {-1, 0}},
                          {RaycastType::SIDE_RIGHT, {1, 0}},
                          {RaycastType::FOOT, {0, -1}},
                          {RaycastType::HEAD, {0, 1}}};
    BasicRaycast ray;
    for (const Case& c : cases) {
        ray.SetRaycastType(c.type);
        EXPECT_EQ(ray.GetDirection(), c.direction);
    }
    // Checked before SIDES is set, so the error found afterwards can only come from that type.
    EXPECT_FALSE(console.Contains("Trying to get a raycast direction"));
    ray.SetRaycastType(RaycastType::SIDES);
    EXPECT_EQ(ray.GetDirection(), Vec2(0, 0));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error,
                                 "Trying to get a raycast direction for an invalid raycast type: SIDES"));
    // A ray without a direction casts nothing.
    ray.SetTransform(&origin->GetTransform());
    ray.SetLength(1);
    ray.SetLayerMask(Engine::AllLayers);
    // The box surrounds the origin and the mask holds all layers, so a ray that did cast would
    // have something to find.
    MakeBox(*world, {0, 0}, {4, 4});
    EXPECT_FALSE(ray.GetRaycastHit());
    EXPECT_TRUE(ray.GetRaycastHits().empty());
}

TEST_F(RaycastTest, OneCastPerVisitedLayerFillsTheBufferInLayerOrder) {
    // Five boxes under the ray, the nearest on the highest layer, so layer order is not distance order.
    const int layers[] = {0, 4, 8, 9, 10};
    int mask = 0;
    // Box 0 lies at y -5 on layer 0 and box 4 at y -1 on layer 10. The buffer holds four hits and
    // fills in layer order, so the nearest box is the one left out.
    for (int i = 0; i < 5; ++i) {
        MakeBox(*world, {0, -1.0f - static_cast<float>(4 - i)}, {1, 0.5f}, layers[i]);
        mask |= Engine::LayerMask::Of(layers[i]);
    }
    NoAllocationRaycast ray = MakeDownRay(mask);
    const RaycastHitList& hits = ray.GetRaycastHits();
    ASSERT_EQ(hits.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(hits[static_cast<size_t>(i)].Collider(), nullptr) << i;
        EXPECT_EQ(hits[static_cast<size_t>(i)].Collider()->Layer(), layers[i]) << i;
    }
    // A caller that keeps this reference sees its contents replaced by the next cast, so hits
    // needed later have to be copied.
    EXPECT_EQ(&ray.GetRaycastHits(), &hits) << "the same buffer every call";
}

// A layer in the mask takes up a slot even when it gives no hit: {5, 6, 7} yields three slots, all
// empty, although there is a box on each layer right below the ray.
TEST_F(RaycastTest, LayersOutsideTheWalkNeverHit) {
    struct Case {
        std::vector<int> layers;
        size_t slots;
    };
    const Case cases[] = {
        {{2}, 1u}, {{1, 3}, 2u}, {{5, 6, 7}, 3u}, {{16}, 1u}, {{20, 31}, 2u}, {{}, 0u},
    };
    for (const Case& c : cases) {
        int mask = 0;
        std::vector<Engine::SceneObject*> boxes;
        for (int layer : c.layers) {
            mask |= Engine::LayerMask::Of(layer);
            boxes.push_back(&MakeBox(*world, {0, -2}, {1, 1}, layer)->Owner());
        }
        NoAllocationRaycast ray = MakeDownRay(mask);
        const RaycastHitList& hits = ray.GetRaycastHits();
        EXPECT_EQ(hits.size(), c.slots);
        for (const auto& hit : hits) EXPECT_FALSE(hit) << "mask " << mask;
        for (auto* b : boxes) world->DestroyImmediate(b);
    }
}

TEST_F(RaycastTest, EmptySlotsAreClearedAndADisabledRayReportsNothing) {
    Engine::SceneObject* box = &MakeBox(*world, {0, -2}, {1, 1}, 4)->Owner();
    NoAllocationRaycast ray = MakeDownRay(Engine::LayerMask::Of(0) | Engine::LayerMask::Of(4));
    ASSERT_EQ(ray.GetRaycastHits().size(), 2u);
    // Hits are packed to the front and not tied to a layer. Nothing lies on layer 0, so the hit on
    // layer 4 takes slot 0 and slot 1 stays empty.
    EXPECT_TRUE(ray.GetRaycastHits()[0]);
    EXPECT_FALSE(ray.GetRaycastHits()[1]);
    ray.SetDisabled(true);
    for (const auto& hit : ray.GetRaycastHits()) EXPECT_FALSE(hit);
    ray.SetDisabled(false);
    world->DestroyImmediate(box);
    for (const auto& hit : ray.GetRaycastHits()) EXPECT_FALSE(hit) << "a hit of an earlier cast is not kept";
    ray.Init();
    // Init brings back the full four slots, although the mask needed just two.
    EXPECT_EQ(ray.GetRaycastHits().size(), 4u);
}

TEST_F(RaycastTest, BoxYExtentsAreItsBottomAndTopCentresInWorldSpace) {
    Engine::BoxCollider2D* box = MakeBox(*world, {3, 1}, {2, 4});
    box->SetOffset({0.5f, 0});
    box->Owner().GetTransform().SetRotation(90);
    box->Owner().GetTransform().SetLocalScale({1, 0.5f, 1});
    // The lower end goes from (0.5, -2) to (0.5, -1) by scaling, to (1, 0.5) by turning and to (4,
    // 1.5) by moving. Scaling has to come before the turn, or it would shrink the wrong axis.
    const auto ends = BoxCollider2DExtensions::GetYExtentsInWorldSpace(*box);
    // Offset (0.5, -2) and (0.5, 2), scaled by (1, 0.5), turned by 90 degrees, moved to (3, 1).
    EXPECT_NEAR(ends[0].x, 4, 1e-5);
    EXPECT_NEAR(ends[0].y, 1.5f, 1e-5);
    EXPECT_NEAR(ends[1].x, 2, 1e-5);
    EXPECT_NEAR(ends[1].y, 1.5f, 1e-5);
    EXPECT_EQ(BoxCollider2DExtensions::Offset(*box), Vec2(0.5f, 0));
}

class SmartRayTest : public RaycastTest {};

// Each ray has a minimum of 0.33, and motion towards its side adds to it. At (3, -5) the feet gain
// 5 * 0.02 = 0.1 and the right ray gains 0.06. When the character is turned by 30 degrees, a speed
// of 2 along x also lengthens the foot ray by 2 * 0.5 * 0.02 = 0.02.
TEST_F(SmartRayTest, LengthsFollowTheVelocityOverTheFrame) {
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    auto& c = *rig.character;
    auto* feet = c.Colliders()[0];
    auto* left = c.Colliders()[3];
    auto* right = c.Colliders()[4];
    auto* head = c.Colliders()[5];
    ASSERT_EQ(feet->GetRaycastType(), RaycastType::FOOT);
    ASSERT_EQ(left->GetRaycastType(), RaycastType::SIDE_LEFT);
    ASSERT_EQ(right->GetRaycastType(), RaycastType::SIDE_RIGHT);
    ASSERT_EQ(head->GetRaycastType(), RaycastType::HEAD);
    const float t = dt;
    struct Case {
        Vec2 velocity;
        float rotation;
        float feet, left, right, head;
    };
    const Case cases[] = {
        {{0, 0}, 0, 0.33f, 0.33f, 0.33f, 0.33f},
        {{3, -5}, 0, 0.33f + t * 5, 0.33f, 0.33f + t * 3, 0.33f},
        {{-3, 4}, 0, 0.33f, 0.33f + t * 3, 0.33f, 0.33f + t * 4},
        {{2, 0}, 30, 0.33f + t * std::fabs(std::sin(30 * Engine::Deg2Rad) * 2), 0.33f, 0.33f + t * 2, 0.33f},
    };
    for (const Case& k : cases) {
        c.SetVelocity(k.velocity);
        c.GetTransform().SetRotation(k.rotation);
        EXPECT_NEAR(feet->Length(), k.feet, 1e-6) << k.velocity.x << "," << k.velocity.y;
        EXPECT_NEAR(left->Length(), k.left, 1e-6);
        EXPECT_NEAR(right->Length(), k.right, 1e-6);
        EXPECT_NEAR(head->Length(), k.head, 1e-6);
    }
    c.SetVelocity({0, 0});
    right->SetLength(5);
    EXPECT_NEAR(right->Length(), 0.33f, 1e-6) << "setting a side ray's length has no effect";
}

TEST_F(SmartRayTest, WithoutAMobTheMinimumIsUsedWithAnError) {
    NoAllocationSmartFeetcast feet;
    NoAllocationSmartHeadcast head;
    NoAllocationSmartSidecast side;
    side.SetRaycastType(RaycastType::SIDE_RIGHT);
    for (float length : {feet.Length(), head.Length(), side.Length()}) EXPECT_FLOAT_EQ(length, 0.33f);
    // Each length was asked for once, so there is one message per ray, and each still answers with
    // a usable length.
    EXPECT_EQ(console.Count("Smart Raycasts need a Mob (Character) Reference"), 3u);
}

// The ignore list acts on the foot ray alone here: the floor disappears until it is removed from
// the list, while the wall, with its near face at x = 0.4, is still hit.
TEST_F(SmartRayTest, FeetSkipIgnoredCollidersSidesDoNot) {
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    Engine::BoxCollider2D* floor = MakeFloor(*world, 0.1f);
    Engine::BoxCollider2D* wall = MakeBox(*world, {0.7f, 1}, {0.6f, 4});
    auto& c = *rig.character;
    c.AddIgnoredCollider(floor);
    c.AddIgnoredCollider(wall);
    EXPECT_FALSE(c.Colliders()[0]->GetRaycastHits()[0]);
    EXPECT_TRUE(c.Colliders()[4]->GetRaycastHits()[0]);
    c.RemoveIgnoredCollider(floor);
    EXPECT_TRUE(c.Colliders()[0]->GetRaycastHits()[0]);
}

// The limit lies between 49 and 51 degrees. A flatter surface gives no hit, but its angle is
// stored in IgnoredSlope, which stays at -1 when the surface counts as a wall.
TEST_F(SmartRayTest, SideRayCountsOnlySurfacesSteepEnoughToBeWalls) {
    struct Case {
        float surfaceAngle;  // degrees from horizontal, rising away from the character
        bool wall;
    };
    const Case cases[] = {{40, false}, {49, false}, {51, true}, {70, true}, {90, true}};
    for (const Case& k : cases) {
        for (bool rightSide : {true, false}) {
            // IgnoredSlope is kept on the character, so each pass needs a new one; otherwise the
            // angle of a flat row could show up in a wall row.
            CharacterRig rig = CharacterRig::Make(*world, {0, 0});
            auto& c = *rig.character;
            const float a = k.surfaceAngle * Engine::Deg2Rad;
            const float side = rightSide ? 1.0f : -1.0f;
            // A surface crossing the ray's height 0.1 inside the outline.
            const Vec2 through{side * 0.4f, 1};
            // The x part is mirrored with the side, so the surface rises away from the character
            // on both. At 90 degrees it is practically zero and the edge stands upright.
            const Vec2 along{side * std::cos(a), std::sin(a)};
            Engine::SceneObject* o = world->CreateObject("Slope");
            o->AddComponent<Engine::EdgeCollider2D>()->SetPoints({through - along * 2, through + along * 2});

            BasicRaycast* ray = c.Colliders()[rightSide ? 4 : 3];
            const RaycastHitList& hits = ray->GetRaycastHits();
            EXPECT_EQ(static_cast<bool>(hits[0]), k.wall) << k.surfaceAngle << (rightSide ? " right" : " left");
            EXPECT_EQ(static_cast<bool>(ray->GetRaycastHit()), k.wall) << k.surfaceAngle;
            if (k.wall) EXPECT_EQ(c.IgnoredSlope(), -1.0f);
            else EXPECT_NEAR(c.IgnoredSlope(), k.surfaceAngle, 1e-3) << k.surfaceAngle;
            // Both objects have to go before the next pass, or its ray could meet the old edge.
            world->DestroyImmediate(o);
            world->DestroyImmediate(&c.Owner());
        }
    }
}

// The box spans x from 0.1 to 0.5. Starting within it leaves the slot empty; it does not produce a
// hit at distance zero.
TEST_F(SmartRayTest, SideRayStartingInsideAColliderFindsNoWall) {
    CharacterRig rig = CharacterRig::Make(*world, {0, 0});
    MakeBox(*world, {0.3f, 1}, {0.4f, 4});  // covers the side ray's start
    BasicRaycast* right = rig.character->Colliders()[4];
    EXPECT_FALSE(right->GetRaycastHits()[0]);
    EXPECT_FALSE(right->GetRaycastHit());
}

}  // namespace
