/*
 * Exercises the 2D physics queries: raycasts, overlap tests, collider bounds and point tests, and
 * the rules that decide which colliders they see. The fixture supplies a world and its physics
 * system; each test builds a small scene through helpers, changes it, and compares query results
 * with positions worked out by hand. Many tests query right after a change without stepping,
 * because a query must bring stale transforms up to date itself. Ties and overlap lists follow
 * collider age, while ray results follow distance. One randomised test instead takes the
 * simulation library's own walk as its reference.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsRegistration.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// Tolerance for positions that follow directly from the scene. Several checks on stepped, rotated
// or otherwise transformed shapes use a looser 1e-3 instead.
constexpr float Eps = 1e-4f;

// Holds the scene helpers shared by the tests. GoogleTest builds a new fixture object for each
// test, so the physics pointer is never carried from one test to the next.
class PhysicsQuery : public TestSupport::EngineFixture {
protected:
    // Layer names are static state shared by the whole process, so they are reset both before and
    // after a test; otherwise a name such as "Ground" on layer 8 would leak into the next one. The
    // world is dereferenced here, so it must exist before this runs.
    void SetUp() override {
        LayerMask::ResetToDefaults();
        physics = &PhysicsSystem::Require(*world);
    }
    void TearDown() override { LayerMask::ResetToDefaults(); }

    // The position and layer are set before a test adds a collider, so the collider enters the
    // physics at its final place rather than at the origin.
    SceneObject* Object(const std::string& name, Vec2 pos, int layer = 0) {
        SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(pos);
        o->SetLayer(layer);
        return o;
    }
    // The position is the centre of the box: a unit box at x = 3 spans 2.5 to 3.5, and that near
    // face is what most expected distances are built on. The size is set after the component is
    // added, so it goes through the resize path of a collider already in the world.
    BoxCollider2D* Box(const std::string& name, Vec2 pos, Vec2 size = {1, 1}, int layer = 0) {
        auto* b = Object(name, pos, layer)->AddComponent<BoxCollider2D>();
        b->SetSize(size);
        return b;
    }
    static void MoveTo(Collider2D* c, Vec2 p) { c->GetTransform().SetPosition(p); }
    // The collider is read only when the hit tests true. A miss becomes "none", so tests can
    // compare names without a separate null check.
    static std::string NameOf(const RaycastHit2D& hit) { return hit ? hit.Collider()->Owner().Name() : "none"; }
    static std::string NameOf(const Collider2D* c) { return c ? c->Owner().Name() : "none"; }

    PhysicsSystem* physics = nullptr;
};

TEST_F(PhysicsQuery, RaycastReportsTheClosestHitWithItsGeometry) {
    // The farther box is made first, so a query that returned the oldest collider instead of the
    // closest would fail.
    Box("far", {6, 0});
    Box("near", {3, 0});
    RaycastHit2D hit = physics->Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit), "near");
    EXPECT_NEAR(hit.point.x, 2.5f, Eps);
    EXPECT_NEAR(hit.point.y, 0.0f, Eps);
    EXPECT_EQ(hit.centroid, hit.point);
    EXPECT_NEAR(hit.normal.x, -1.0f, Eps);
    EXPECT_NEAR(hit.distance, 2.5f, Eps);
    // The near face is at 3 - 0.5 = 2.5, and the fraction is that distance over the ray length:
    // 2.5 / 10 = 0.25.
    EXPECT_NEAR(hit.fraction, 0.25f, Eps);
    // The direction need not be a unit vector; the length is what counts.
    RaycastHit2D scaled = physics->Raycast({0, 0}, {4, 0}, 10);
    EXPECT_NEAR(scaled.distance, 2.5f, Eps);
}

// The near face lies at distance 2.5, so the lengths 2.4 and 2.6 bracket it from both sides.
TEST_F(PhysicsQuery, RaycastStopsAtItsLength) {
    Box("box", {3, 0});
    EXPECT_FALSE(physics->Raycast({0, 0}, {1, 0}, 2.4f));
    EXPECT_TRUE(physics->Raycast({0, 0}, {1, 0}, 2.6f));
    EXPECT_TRUE(physics->Raycast({0, 0}, {1, 0}));  // no length: as far as it goes
    // The box lies behind this ray, so a ray must not be treated as a line running both ways.
    EXPECT_FALSE(physics->Raycast({0, 0}, {-1, 0}, 10));
}

TEST_F(PhysicsQuery, RaycastNonAllocFillsTheNearestHitsInOrder) {
    // Made in the order c, a, b, so neither creation order nor its reverse matches the distance
    // order a, b, c.
    Box("c", {9, 0});
    Box("a", {3, 0});
    Box("b", {6, 0});
    // The expected count is the smaller of the buffer size and the three boxes on the ray. A short
    // buffer must keep the nearest hits, not the first ones found.
    struct Case {
        size_t buffer;
        int count;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {0, 0, {}}, {1, 1, {"a"}}, {2, 2, {"a", "b"}}, {3, 3, {"a", "b", "c"}}, {5, 3, {"a", "b", "c"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE("buffer " + std::to_string(tc.buffer));
        std::vector<RaycastHit2D> buffer(tc.buffer);
        for (auto& h : buffer) h.distance = 99;  // stale content is overwritten
        int n = physics->RaycastNonAlloc({0, 0}, {1, 0}, 20, AllLayers, buffer);
        // An assertion that stops the test, because the loops below index the buffer and the names
        // with this count.
        ASSERT_EQ(n, tc.count);
        for (int i = 0; i < n; ++i) EXPECT_EQ(NameOf(buffer[static_cast<size_t>(i)]), tc.names[static_cast<size_t>(i)]);
        // Slots past the count must be reset to empty hits. With a buffer of five and three hits,
        // slots 3 and 4 lose their stale distance of 99.
        for (size_t i = static_cast<size_t>(n); i < buffer.size(); ++i) {
            EXPECT_FALSE(buffer[i]);
            EXPECT_EQ(buffer[i].distance, 0);
        }
    }
}

TEST_F(PhysicsQuery, ConcavePolygonGivesOneHitPerCollider) {
    // A U shape split into several pieces inside: a ray through both arms hits it once per
    // entry point it reports, never once per piece.
    auto* u = Object("u", {0, 0})->AddComponent<PolygonCollider2D>();
    u->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    std::array<RaycastHit2D, 4> hits{};
    // At y = 2 the ray crosses the arms at x from 0 to 1 and from 2 to 3. Only the first entry, at
    // x = 0, is reported, so a collider takes one slot however often the ray enters it.
    int n = physics->RaycastNonAlloc({-1, 2}, {1, 0}, 10, AllLayers, hits);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(hits[0].point.x, 0.0f, Eps);
    // Down into the notch: the bottom of the notch, not the outline's base.
    RaycastHit2D notch = physics->Raycast({1.5f, 5}, {0, -1}, 10);
    // The ray at x = 1.5 falls between the arms and lands on the notch floor at y = 1. A convex
    // hull around the U would have stopped it at y = 3.
    ASSERT_TRUE(notch);
    EXPECT_NEAR(notch.point.y, 1.0f, Eps);
    EXPECT_NEAR(notch.normal.y, 1.0f, Eps);
}

TEST_F(PhysicsQuery, LayerMaskSelectsWhatRaysSee) {
    // The names must be set before the table below is built, since GetMask looks layers up by
    // name.
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(9, "Platforms");
    Box("ground", {3, 0}, {1, 1}, 8);
    Box("platform", {6, 0}, {1, 1}, 9);
    struct Case {
        int mask;
        const char* expected;
    };
    // The ray passes through both boxes, so the mask alone decides the answer: the nearer "ground"
    // wins whenever its layer is included. The last two rows differ in meaning: one selects layer
    // 0, which neither box is on, and the other selects no layer at all.
    const Case cases[] = {
        {AllLayers, "ground"},
        {LayerMask::GetMask("Ground"), "ground"},
        {LayerMask::GetMask("Platforms"), "platform"},
        {LayerMask::GetMask("Ground", "Platforms"), "ground"},
        {LayerMask::Of(0), "none"},
        {0, "none"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.expected);
        EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10, tc.mask)), tc.expected);
    }
}

TEST_F(PhysicsQuery, TheObjectsCurrentLayerIsTheCollidersLayer) {
    BoxCollider2D* box = Box("box", {3, 0}, {1, 1}, 8);
    EXPECT_TRUE(physics->Raycast({0, 0}, {1, 0}, 10, LayerMask::Of(8)));
    // No step follows the layer change, so the next queries must already filter by the new layer.
    box->Owner().SetLayer(9);
    EXPECT_EQ(box->Layer(), 9);
    EXPECT_FALSE(physics->Raycast({0, 0}, {1, 0}, 10, LayerMask::Of(8)));
    EXPECT_TRUE(physics->Raycast({0, 0}, {1, 0}, 10, LayerMask::Of(9)));
}

// The trigger stands in front of the wall, so "wall" as the answer means that the ladder was
// passed over.
TEST_F(PhysicsQuery, RaysHitTriggersButNotDisabledColliders) {
    BoxCollider2D* ladder = Box("ladder", {3, 0});
    ladder->SetIsTrigger(true);
    Box("wall", {6, 0});
    EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10)), "ladder");

    // The setting is restored before the disabling checks. Left off, the ladder would be skipped
    // for being a trigger and those checks would prove nothing.
    physics->SetQueriesHitTriggers(false);
    EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10)), "wall");
    physics->SetQueriesHitTriggers(true);

    ladder->SetEnabled(false);
    EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10)), "wall");
    ladder->SetEnabled(true);
    EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10)), "ladder");
    // The component itself is still enabled here; the inactive owner alone has to hide it.
    ladder->Owner().SetActive(false);
    EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10)), "wall");
}

// A ray that starts inside a shape has no surface to report, so the hit is made up from the ray
// itself: its origin as the point, distance and fraction zero, and a normal facing back along the
// direction.
TEST_F(PhysicsQuery, RayStartingInsideAColliderHitsItAtFractionZero) {
    Box("inside", {0, 0}, {2, 2});
    Box("next", {5, 0});
    Object("disc", {0, 4})->AddComponent<CircleCollider2D>()->SetRadius(1);
    struct Case {
        Vec2 origin, direction;
        const char* name;
    };
    // The second origin is about 0.22 from the disc's centre at (0, 4), well within its radius of
    // 1, so both boxes and circles go through the starting-inside case.
    const Case cases[] = {{{0.3f, 0.2f}, {1, 0}, "inside"}, {{0.2f, 4.1f}, {0, -1}, "disc"}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        RaycastHit2D hit = physics->Raycast(tc.origin, tc.direction, 10);
        EXPECT_EQ(NameOf(hit), tc.name);
        EXPECT_EQ(hit.fraction, 0.0f);
        EXPECT_EQ(hit.distance, 0.0f);
        EXPECT_EQ(hit.point, tc.origin);
        EXPECT_EQ(hit.normal, -tc.direction);
    }
    std::array<RaycastHit2D, 3> all{};
    // The containing box comes first at fraction zero. The next one follows at 4.5 - 0.3 = 4.2
    // units along the ray, which is fraction 0.42.
    ASSERT_EQ(physics->RaycastNonAlloc({0.3f, 0.2f}, {1, 0}, 10, AllLayers, all), 2);
    EXPECT_EQ(NameOf(all[0]), "inside");
    EXPECT_EQ(all[0].fraction, 0.0f);
    EXPECT_EQ(NameOf(all[1]), "next");
    EXPECT_GT(all[1].fraction, 0.0f);
    // A ray of no length still finds what it starts in.
    EXPECT_EQ(NameOf(physics->Raycast({0.3f, 0.2f}, {1, 0}, 0)), "inside");
    // The point (3, 3) is outside all three shapes, so a ray of zero length there must miss.
    EXPECT_FALSE(physics->Raycast({3, 3}, {1, 0}, 0));
}

TEST_F(PhysicsQuery, WithoutStartInCollidersTheColliderAroundTheOriginIsNotHit) {
    Box("inside", {0, 0}, {2, 2});
    Box("next", {5, 0});
    physics->SetQueriesStartInColliders(false);
    RaycastHit2D hit = physics->Raycast({0.3f, 0.2f}, {1, 0}, 10);
    EXPECT_EQ(NameOf(hit), "next");
    // The multi-hit form must leave out the surrounding collider too, not just rank it lower, so
    // the count is 1 rather than 2.
    std::array<RaycastHit2D, 3> all{};
    EXPECT_EQ(physics->RaycastNonAlloc({0.3f, 0.2f}, {1, 0}, 10, AllLayers, all), 1);
}

TEST_F(PhysicsQuery, ARayFromInsideAConcaveColliderFindsWhatLiesBeyondIt) {
    // From inside one arm of a U across the notch into the other arm, then on to a box: the U
    // counts as the collider the ray starts in, however many pieces it is made of.
    auto* u = Object("u", {0, 0})->AddComponent<PolygonCollider2D>();
    u->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    Box("beyond", {6, 2});
    // Run with the default setting first, to show that the origin really is inside the U. Without
    // that, the result below would also hold for a ray that missed it altogether.
    EXPECT_EQ(NameOf(physics->Raycast({0.5f, 2}, {1, 0}, 10)), "u");
    physics->SetQueriesStartInColliders(false);
    // The ray leaves the first arm at x = 1 and crosses the second from x = 2 to 3. That second
    // crossing must be ignored too, so the first hit is the box's near face at 6 - 0.5 = 5.5.
    RaycastHit2D hit = physics->Raycast({0.5f, 2}, {1, 0}, 10);
    EXPECT_EQ(NameOf(hit), "beyond");
    EXPECT_NEAR(hit.point.x, 5.5f, Eps);
    std::array<RaycastHit2D, 4> all{};
    ASSERT_EQ(physics->RaycastNonAlloc({0.5f, 2}, {1, 0}, 10, AllLayers, all), 1);
    EXPECT_EQ(NameOf(all[0]), "beyond");
}

// Ties are settled by age so that results do not depend on internal storage order. Swapping the
// names in the second pass rules out a tie-break by name.
TEST_F(PhysicsQuery, HitsAtTheSameDistanceGoToTheOldestCollider) {
    // Two boxes in one place, made in either order, and a third made later.
    for (bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst ? "a made first" : "b made first");
        BoxCollider2D* first = Box(aFirst ? "a" : "b", {3, 0});
        BoxCollider2D* second = Box(aFirst ? "b" : "a", {3, 0});
        EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10)), aFirst ? "a" : "b");
        std::array<RaycastHit2D, 2> both{};
        ASSERT_EQ(physics->RaycastNonAlloc({0, 0}, {1, 0}, 10, AllLayers, both), 2);
        EXPECT_EQ(NameOf(both[0]), aFirst ? "a" : "b");
        // With the oldest box gone, a newcomer is added at the same place. The survivor is now the
        // older of the two and must win, so a new collider may not inherit the rank of the one
        // destroyed before it.
        world->DestroyImmediate(&first->Owner());
        Box("c", {3, 0});
        EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10)), NameOf(second));
        // Both remaining boxes are removed so that the second pass starts from an empty scene.
        world->DestroyImmediate(&second->Owner());
        world->DestroyImmediate(world->Find("c"));
    }
}

TEST_F(PhysicsQuery, ALevelOfManyStaticCollidersComesAndGoesInAnyOrder) {
    // More static colliders than one shared body holds, a row of unit boxes with gaps.
    std::vector<BoxCollider2D*> boxes;
    // Tile i is centred at x = 2i and spans half a unit to each side, so x = 2i + 1 is the middle
    // of the gap after it.
    for (int i = 0; i < 700; ++i) boxes.push_back(Box("tile " + std::to_string(i), {2.0f * i, 0}));
    EXPECT_EQ(physics->ColliderCount(), 700u);
    Step();
    // Samples both ends of the row, the neighbours 255 to 257 and a few others, so a mix-up
    // between shared bodies shows up as the wrong tile.
    for (int i : {0, 255, 256, 257, 511, 699}) {
        SCOPED_TRACE(i);
        RaycastHit2D hit = physics->Raycast({2.0f * i, 5}, {0, -1}, 10);
        EXPECT_EQ(hit.Collider(), boxes[static_cast<size_t>(i)]);
        EXPECT_FALSE(physics->Raycast({2.0f * i + 1, 5}, {0, -1}, 10)) << "the gap after it";
    }
    // Disabled and enabled again, some from the middle of a shared body.
    for (int i = 100; i < 400; i += 3) boxes[static_cast<size_t>(i)]->SetEnabled(false);
    EXPECT_FALSE(physics->Raycast({200, 5}, {0, -1}, 10));
    // Every third tile from 100 to 397 is off, which is 100 of them, leaving 600 counted. Tile 100
    // is the one at x = 200 that the ray above no longer meets.
    EXPECT_EQ(physics->ColliderCount(), 600u);
    for (int i = 100; i < 400; i += 3) boxes[static_cast<size_t>(i)]->SetEnabled(true);
    EXPECT_EQ(physics->Raycast({200, 5}, {0, -1}, 10).Collider(), boxes[100]);
    // Destroyed from the oldest up, then from the newest down.
    for (size_t i = 0; i < 350; ++i) world->DestroyImmediate(&boxes[i]->Owner());
    // The test compares before it decrements, so the body sees 699 down to 350. This form is
    // needed because an unsigned index could not count below zero to end the loop.
    for (size_t i = 700; i-- > 350;) world->DestroyImmediate(&boxes[i]->Owner());
    EXPECT_EQ(physics->ColliderCount(), 0u);
    std::vector<Collider2D*> left;
    // The box covers x from -50 to 1450, more than the whole row, so a single leftover shape would
    // be found.
    EXPECT_EQ(physics->OverlapBoxAll({700, 0}, {1500, 10}, 0, AllLayers, left), 0);
    Step();
}

TEST_F(PhysicsQuery, RaysFindWhatTheSimulationsOwnWalkFindsAsTheLevelChanges) {
    // Random rays, short and long, through a level that keeps changing: each must hit what the
    // simulation library's own walk of every collider hits, at the same place.
    std::mt19937 random(7);
    // The fixed seed gives the same sequence on each run with the same standard library, so a
    // failing ray can be reproduced. Adding or removing a draw anywhere shifts all the later ones.
    auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<Collider2D*> colliders;
    auto scatter = [&](int count, float x0, float x1, float y0, float y1, float largest) {
        for (int i = 0; i < count; ++i) {
            SceneObject* o = Object("piece", {uniform(x0, x1), uniform(y0, y1)});
            o->GetTransform().SetRotation(i % 4 == 0 ? uniform(0, 90) : 0.0f);
            Collider2D* c = nullptr;
            // The first matching branch wins, which gives a repeatable mix of shapes. For example,
            // i = 3 is a circle and i = 5 an edge, while i = 33 satisfies both tests and becomes a
            // circle.
            if (i % 5 == 3) {
                auto* circle = o->AddComponent<CircleCollider2D>();
                circle->SetRadius(uniform(0.1f, 1));
                c = circle;
            } else if (i % 7 == 5) {
                auto* edge = o->AddComponent<EdgeCollider2D>();
                edge->SetPoints({{0, 0}, {uniform(0.2f, largest), uniform(-1, 1)}});
                c = edge;
            } else {
                auto* box = o->AddComponent<BoxCollider2D>();
                box->SetSize({uniform(0.2f, largest), uniform(0.2f, 2)});  // long ones are bars
                c = box;
            }
            // Kept in creation order across the scatter calls, because later phases pick colliders
            // to change by index.
            colliders.push_back(c);
        }
    };
    // Casts 400 random rays within a region and compares each with the reference walk. Called
    // again after each change to the level, so an index that missed the change gives a different
    // answer from the walk.
    auto castRays = [&](const char* phase, float x0, float x1, float y0, float y1) {
        SCOPED_TRACE(phase);
        int hits = 0;
        for (int i = 0; i < 400; ++i) {
            const Vec2 origin{uniform(x0, x1), uniform(y0, y1)};
            // Such origins would give a hit at fraction zero from one query and something else
            // from the other, so they are skipped rather than compared.
            if (physics->OverlapPoint(origin)) continue;  // the simulation's walk knows no inside
            const float angle = uniform(0, 2 * Pi);
            const Vec2 direction = Vec2{std::cos(angle), std::sin(angle)}.Normalized();
            // Every third ray is long and the rest are short, so both rays that cross much of the
            // level and rays that stay in one small area are covered.
            const float length = i % 3 == 0 ? uniform(5, 40) : uniform(0.05f, 2);
            const RaycastHit2D ours = physics->Raycast(origin, direction, length);
            const RaycastHit2D bare = physics->RaycastBare(origin, direction, length, AllLayers);
            // A failed assertion here leaves only this lambda, not the test, so the later phases
            // still run. It also prevents comparing the geometry of two different colliders.
            ASSERT_EQ(ours.Collider(), bare.Collider()) << "ray " << i << " from " << origin.x << ", " << origin.y;
            if (!ours) continue;
            ++hits;
            EXPECT_FLOAT_EQ(ours.fraction, bare.fraction);
            EXPECT_EQ(ours.point, bare.point);
            EXPECT_EQ(ours.normal, bare.normal);
        }
        // Guards against passing with nothing tested, since rays that all miss would agree as
        // well.
        EXPECT_GT(hits, 40) << "the rays must meet the level";
    };

    scatter(600, -60, 60, -10, 10, 2);
    castRays("a level of small pieces", -62, 62, -12, 12);
    scatter(60, 400, 460, 300, 320, 2);
    // This cluster lies far outside the area covered so far and is added after queries have run,
    // so whatever the rays search must grow to take it in. The next call checks that the old area
    // still answers correctly.
    castRays("more of them far away, made after the first rays", 398, 462, 298, 322);
    castRays("the first ones again", -62, 62, -12, 12);
    for (size_t i = 0; i < colliders.size(); i += 3) colliders[i]->SetEnabled(false);
    castRays("a third of them turned off", -62, 62, -12, 12);
    // Turns on every second one of those just disabled: 0, 6, 12 and so on return, while 3, 9 and
    // 15 stay off.
    for (size_t i = 0; i < colliders.size(); i += 6) colliders[i]->SetEnabled(true);
    // These indexes leave remainder 1 when divided by 3, so none of the colliders being moved is
    // one of those turned off.
    for (size_t i = 1; i < colliders.size(); i += 9)
        colliders[i]->GetTransform().SetPosition(colliders[i]->GetTransform().Position2D() + Vec2{0.5f, -0.25f});
    castRays("some back on, some moved", -62, 62, -12, 12);
    // Indexes 2, 5 and so on up to 119 make forty colliders. They are neither the disabled nor the
    // moved ones, so each one leaves the static set while enabled.
    for (size_t i = 2; i < 120; i += 3) {
        auto* body = colliders[i]->Owner().AddComponent<Rigidbody2D>();
        body->SetBodyType(BodyType::Kinematic);
    }
    castRays("forty of them on bodies of their own", -62, 62, -12, 12);
    // Shapes up to 90 units long in a level 120 wide span many small neighbourhoods at once, which
    // tests a search that sorts colliders by place.
    scatter(40, -60, 60, -10, 10, 90);
    castRays("among forty bars longer than most of the level", -62, 62, -12, 12);
    // The vector keeps the pointers to the destroyed colliders, so nothing may read it by index
    // after this loop.
    for (size_t i = 0; i < colliders.size(); i += 2) world->DestroyImmediate(&colliders[i]->Owner());
    castRays("half of everything gone", -62, 62, -12, 12);
}

TEST_F(PhysicsQuery, AStaticColliderThatKeepsMovingIsAlwaysFoundWhereItIs) {
    Box("ground", {0, -1}, {40, 1});
    BoxCollider2D* platform = Box("platform", {0, 2}, {2, 0.5f});
    SceneObject* carrier = world->CreateObject("carrier");
    BoxCollider2D* rider = Box("rider", {10, 2}, {1, 1});
    // The rider is moved only through its parent, so its own transform is never written in the
    // loop and the change must be noticed through the hierarchy.
    rider->GetTransform().SetParent(&carrier->GetTransform());
    for (int i = 0; i < 60; ++i) {
        const float x = 0.1f * static_cast<float>(i);
        platform->GetTransform().SetPosition({x, 2});
        carrier->GetTransform().SetPosition({0, 0.05f * static_cast<float>(i)});
        // Steps only on even passes. On odd ones the move must be picked up by the query alone.
        if (i % 2 == 0) Step();
        SCOPED_TRACE(i);
        EXPECT_EQ(physics->Raycast({x, 5}, {0, -1}, 10).Collider(), platform);
        // The platform is centred at y = 2 and half a unit high, so its top is at 2.25.
        EXPECT_NEAR(physics->Raycast({x, 5}, {0, -1}, 10).point.y, 2.25f, Eps);
        EXPECT_NEAR(physics->Raycast({10, 8}, {0, -1}, 10).point.y, 2.5f + 0.05f * static_cast<float>(i), 1e-3f);
        // The platform reaches one unit to each side, so this point lies half a unit beyond its
        // trailing edge.
        EXPECT_EQ(NameOf(physics->OverlapPoint({x - 1.5f, 2})), "none") << "nothing left where it was";
    }
}

TEST_F(PhysicsQuery, CarriedCollidersAreFoundWhereTheyAreAtAnySpeed) {
    // Colliders carried along every frame, solid and trigger, at a walk, a run, a fall and a
    // teleport, turning back now and then: each is found at its place and nowhere else, and none
    // takes another's place when the broad phase files them ahead of their move.
    struct Mover {
        Vec2 velocity;  // per frame
        int turnEvery;  // frames between turns back
        bool trigger;
    };
    const std::vector<Mover> movers{
        {{0.13f, 0}, 9, true}, {{-0.3f, 0.05f}, 7, true}, {{0, -0.45f}, 5, false},
        {{2.0f, 0}, 3, true},  {{0.02f, 0}, 40, false},   {{6.0f, -6.0f}, 2, true},
    };
    std::vector<SceneObject*> carriers;
    std::vector<BoxCollider2D*> boxes;
    std::vector<Vec2> at;
    for (size_t i = 0; i < movers.size(); ++i) {
        // Twenty units between starting points keep the movers apart, so a wrong collider in a
        // result can only come from the bookkeeping and not from a real overlap.
        const Vec2 start{static_cast<float>(i) * 20.0f, 0};
        carriers.push_back(Object("carrier" + std::to_string(i), start));
        BoxCollider2D* box = Box("mover" + std::to_string(i), start, {0.7f, 1.7f});
        box->SetIsTrigger(movers[i].trigger);
        box->GetTransform().SetParent(&carriers.back()->GetTransform());
        boxes.push_back(box);
        at.push_back(start);
    }
    for (int frame = 1; frame <= 60; ++frame) {
        for (size_t i = 0; i < movers.size(); ++i) {
            // The direction flips each time the frame count passes a multiple of turnEvery. With
            // 9, frames 1 to 8 go forward, 9 to 17 back and 18 to 26 forward again.
            const float sign = (frame / movers[i].turnEvery) % 2 == 0 ? 1.0f : -1.0f;
            at[i] = at[i] + movers[i].velocity * sign;
            carriers[i]->GetTransform().SetPosition(at[i]);
        }
        Step();
        SCOPED_TRACE(frame);
        for (size_t i = 0; i < movers.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(physics->OverlapPoint(at[i]), boxes[i]);
            // The half extents are 0.35 and 0.85, so an offset of (0.3, 0.8) is just inside the
            // corner, while 0.4 sideways in the next check is just outside.
            EXPECT_EQ(physics->OverlapPoint(at[i] + Vec2{0.3f, 0.8f}), boxes[i]) << "its corner";
            EXPECT_EQ(NameOf(physics->OverlapPoint(at[i] + Vec2{0.4f, 0})), "none") << "just past its side";
            EXPECT_EQ(physics->Raycast(at[i] + Vec2{-5, 0}, {1, 0}, 10).Collider(), boxes[i]);
        }
    }
}

TEST_F(PhysicsQuery, AColliderPutUnderARigidBodyRidesOnIt) {
    BoxCollider2D* box = Box("box", {3, 0});
    SceneObject* body = Object("body", {0, 0});
    auto* rb = body->AddComponent<Rigidbody2D>();
    rb->SetBodyType(BodyType::Kinematic);
    // The step makes the box a static collider first, so what follows tests a change of attachment
    // and not a first one.
    Step();
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    box->GetTransform().SetParent(&body->GetTransform());
    EXPECT_TRUE(physics->Raycast({3, 5}, {0, -1}, 10));  // the query brings it up to date
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    rb->SetVelocity({0, 2});
    // Moving at 2 units a second for half a second raises the box by 1, taking its top from 0.5 to
    // 1.5.
    Step(25);  // half a second
    EXPECT_NEAR(physics->Raycast({3, 5}, {0, -1}, 10).point.y, 1.5f, 1e-3f);
    // And taken off it again, it stays put as a static collider.
    box->GetTransform().SetParent(nullptr);
    // The test never stops the body, so a box still tied to it would have risen another unit by
    // now.
    Step(25);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_NEAR(physics->Raycast({3, 5}, {0, -1}, 10).point.y, 1.5f, 1e-3f);
}

TEST_F(PhysicsQuery, OverlapAllFormsReturnEveryColliderOldestFirst) {
    LayerMask::SetLayerName(8, "Ground");
    std::vector<std::string> made;
    for (int i = 0; i < 20; ++i) {
        Box("box " + std::to_string(i), {0.1f * static_cast<float>(i), 0}, {1, 1}, i % 2 ? 8 : 0);
        made.push_back("box " + std::to_string(i));
    }
    std::vector<Collider2D*> found;
    // Captures the result vector by reference, so each call lists the names from the latest query.
    auto names = [&found] {
        std::vector<std::string> out;
        for (Collider2D* c : found) out.push_back(c->Owner().Name());
        return out;
    };
    // Boxes i cover x from 0.1 i - 0.5 to 0.1 i + 0.5.
    EXPECT_EQ(physics->OverlapCircleAll({0.95f, 0}, 1, AllLayers, found), 20);
    EXPECT_EQ(names(), made);
    // The query box spans x from -0.05 to 1.95 and touches all twenty boxes; the mask then leaves
    // the ten odd ones, the oldest of which is box 1.
    EXPECT_EQ(physics->OverlapBoxAll({0.95f, 0}, {2, 0.2f}, 0, LayerMask::Of(8), found), 10);
    EXPECT_EQ(names().front(), "box 1");
    // At x = 0.2 a box is met when 0.1 i - 0.5 is at most 0.2, so i runs to 7. Of those, layer 0
    // holds 0, 2, 4 and 6.
    EXPECT_EQ(physics->OverlapPointAll({0.2f, 0.4f}, LayerMask::Of(0), found), 4);  // boxes 0 to 7, even
    // The vector still holds four results from the query above, so a query that finds nothing must
    // clear it as well as return 0.
    EXPECT_EQ(Physics2D::OverlapPointAll({5, 5}, AllLayers, found), 0);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, std::numeric_limits<float>::quiet_NaN(), AllLayers, found), 0);
}

TEST_F(PhysicsQuery, StaticTriggersAreSeenByEveryQueryThatLooksForThem) {
    // Triggers without a rigid body are kept apart from the solid colliders; every query that
    // sees their layer (and triggers) still finds them, nearest first among the rest.
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(9, "Zones");
    Box("wall", {6, 0}, {1, 4}, 8);
    BoxCollider2D* zone = Box("zone", {3, 0}, {1, 4}, 9);
    zone->SetIsTrigger(true);
    const int both = LayerMask::Of(8) | LayerMask::Of(9);
    EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10, both)), "zone");
    EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10, LayerMask::Of(8))), "wall");
    // The reference walk used by the random-ray test must cover static triggers too, or the two
    // could not be compared on a level that contains them.
    EXPECT_EQ(physics->RaycastBare({0, 0}, {1, 0}, 10, both).Collider(), zone);
    std::array<RaycastHit2D, 3> all{};
    ASSERT_EQ(physics->RaycastNonAlloc({0, 0}, {1, 0}, 10, both, all), 2);
    EXPECT_EQ(NameOf(all[0]), "zone");
    EXPECT_EQ(NameOf(all[1]), "wall");
    EXPECT_EQ(NameOf(physics->Raycast({3, 0}, {1, 0}, 10, both)), "zone") << "from inside it";
    EXPECT_EQ(NameOf(physics->OverlapPoint({3, 1}, both)), "zone");
    EXPECT_EQ(NameOf(physics->OverlapCircle({3, 1}, 0.2f, both)), "zone");
    // Not seen when triggers are not, or when their layer is not in the mask ...
    physics->SetQueriesHitTriggers(false);
    EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10, both)), "wall");
    physics->SetQueriesHitTriggers(true);
    // ... and seen on its new layer as soon as it changes, before any step.
    zone->Owner().SetLayer(10);
    // Layer 10 is not part of the combined mask, so the zone drops out of it and the wall behind
    // becomes the nearest hit.
    EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10, both)), "wall");
    EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10, LayerMask::Of(10))), "zone");
    // Moved, and made solid, it is found where it is.
    MoveTo(zone, {1, 0});
    // Centred at x = 1 with half a unit to each side, the zone now begins at x = 0.5.
    EXPECT_NEAR(physics->Raycast({0, 0}, {1, 0}, 10).point.x, 0.5f, Eps);
    zone->SetIsTrigger(false);
    physics->SetQueriesHitTriggers(false);
    // Triggers are hidden from queries at this point, so finding the zone proves that it now
    // counts as solid.
    EXPECT_EQ(NameOf(physics->Raycast({0, 0}, {1, 0}, 10)), "zone");
}

TEST_F(PhysicsQuery, InvalidRaysFindNothing) {
    Box("box", {0, 0}, {2, 2});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Paired by index with the directions below: a zero direction, a NaN direction and a NaN
    // origin. The first two start inside the box, where a valid ray would hit at fraction zero, so
    // a bad direction must be rejected before that rule applies.
    const Vec2 origins[] = {{0, 0}, {0, 0}, {nan, 0}};
    const Vec2 directions[] = {{0, 0}, {nan, 1}, {1, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(physics->Raycast(origins[i], directions[i], 10));
    }
    // This origin and direction would meet the box at x = -1, so only the NaN or negative length
    // can be the reason for the miss.
    EXPECT_FALSE(physics->Raycast({-5, 0}, {1, 0}, nan));
    EXPECT_FALSE(physics->Raycast({-5, 0}, {1, 0}, -3));
}

TEST_F(PhysicsQuery, QueriesSeeTransformChangesMadeSinceTheLastStep) {
    // Each case changes the scene after the physics last ran, then casts down onto x = 3.
    struct Case {
        const char* name;
        std::function<void(BoxCollider2D&)> change;
        float expectedTop;  // NaN: no hit
    };
    // NaN never compares equal, even to itself, so the loop below has to detect this marker with
    // std::isnan.
    const float none = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"unchanged", [](BoxCollider2D&) {}, 0.5f},
        {"moved",
         [](BoxCollider2D& b) {
             b.GetTransform().SetPosition({3, 1});
         },
         1.5f},
        {"moved away",
         [](BoxCollider2D& b) {
             b.GetTransform().SetPosition({10, 0});
         },
         none},
        {"scaled",
         [](BoxCollider2D& b) {
             b.GetTransform().SetLocalScale({1, 3, 1});
         },
         1.5f},
        {"rotated", [](BoxCollider2D& b) { b.GetTransform().SetRotation(45); }, std::sqrt(0.5f)},
        {"parent moved",
         [](BoxCollider2D& b) {
             SceneObject* parent = b.GetWorld().CreateObject("parent");
             b.GetTransform().SetParent(&parent->GetTransform());
             // Syncing here absorbs the new parent link, so the parent's move on the next line is
             // the only change left for the query to discover.
             Physics2D::SyncTransforms();
             parent->GetTransform().Translate({0, 2, 0});
         },
         2.5f},
        {"offset",
         [](BoxCollider2D& b) {
             b.SetOffset({0, 1});
         },
         1.5f},
        {"resized",
         [](BoxCollider2D& b) {
             b.SetSize({1, 4});
         },
         2.0f},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        BoxCollider2D* box = Box("box", {3, 0});
        // Lets the physics settle on the unchanged box, whose top is at 0.5. Without this step the
        // box could simply be entering the physics in its changed state. Tripling the height, for
        // instance, must then move the top to 1.5.
        Step();
        tc.change(*box);
        RaycastHit2D hit = physics->Raycast({3, 10}, {0, -1}, 20);
        if (std::isnan(tc.expectedTop)) {
            EXPECT_FALSE(hit);
        } else {
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit.point.y, tc.expectedTop, 1e-3f);
        }
        // In the "parent moved" case the root is the new parent, so destroying the root removes
        // both objects. In the other cases the root is the box itself.
        world->DestroyImmediate(&box->GetTransform().Root()->Owner());
    }
}

TEST_F(PhysicsQuery, MirroredScaleKeepsTheShapeSolid) {
    BoxCollider2D* box = Box("box", {0, 0});
    box->SetOffset({1, 0});
    box->GetTransform().SetLocalScale({-2, 1, 1});
    // The offset is mirrored too: the box spans x in [-3, -1].
    EXPECT_NEAR(physics->Raycast({-10, 0}, {1, 0}, 20).point.x, -3.0f, Eps);
    // Scaling by -2 moves the offset from 1 to -2 and makes the box 2 wide, so its right side is
    // at -2 + 1 = -1. Hits from both sides show that the flipped shape still has its outside
    // facing out.
    EXPECT_NEAR(physics->Raycast({10, 0}, {-1, 0}, 20).point.x, -1.0f, Eps);
    EXPECT_TRUE(box->OverlapPoint({-2, 0}));
}

TEST_F(PhysicsQuery, EdgesAreHitFromEitherSide) {
    auto* edge = Object("edge", {0, 0})->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-2, 0}, {0, 1}, {2, 0}});
    RaycastHit2D fromAbove = physics->Raycast({1, 5}, {0, -1}, 10);
    RaycastHit2D fromBelow = physics->Raycast({1, -5}, {0, 1}, 10);
    ASSERT_TRUE(fromAbove);
    ASSERT_TRUE(fromBelow);
    // The second segment runs from (0, 1) to (2, 0), so at x = 1 its height is 0.5, and both rays
    // must meet it there.
    EXPECT_NEAR(fromAbove.point.y, 0.5f, Eps);
    EXPECT_NEAR(fromBelow.point.y, 0.5f, Eps);
    // The normal faces the side the ray came from, so the same segment reports an upward normal to
    // one ray and a downward one to the other.
    EXPECT_GT(fromAbove.normal.y, 0);
    EXPECT_LT(fromBelow.normal.y, 0);
    EXPECT_FALSE(edge->OverlapPoint({1, 0.5f}));  // a line holds no points
}

TEST_F(PhysicsQuery, OverlapQueriesFindCollidersByShape) {
    LayerMask::SetLayerName(8, "Ground");
    Box("left", {-2, 0});
    Box("right", {2, 0}, {1, 1}, 8);
    Object("disc", {0, 3})->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    Box("zone", {0, -3})->SetIsTrigger(true);
    struct Case {
        const char* name;
        std::function<int(std::span<Collider2D*>)> query;
        std::vector<std::string> expected;  // oldest first
    };
    // The shapes leave a cross-shaped gap around the origin: the side boxes begin at x = -1.5 and
    // 1.5, the disc's lowest point is at y = 2.5 and the trigger's top at y = -2.5. The queries
    // reach just past these limits or stop just short.
    const Case cases[] = {
        {"point in left",
         [&](auto out) {
             return physics->OverlapPointNonAlloc({-2.4f, 0.4f}, AllLayers, out);
         },
         {"left"}},
        {"point between",
         [&](auto out) {
             return physics->OverlapPointNonAlloc({0, 0}, AllLayers, out);
         },
         {}},
        {"wide box",
         [&](auto out) {
             return physics->OverlapBoxNonAlloc({0, 0}, {4.2f, 1}, 0, AllLayers, out);
         },
         {"left", "right"}},
        {"narrow box",
         [&](auto out) {
             // Half of 2.8 is 1.4, which is 0.1 short of each side box; the wide box above reaches
             // 2.1 and so meets both.
             return physics->OverlapBoxNonAlloc({0, 0}, {2.8f, 1}, 0, AllLayers, out);
         },
         {}},
        {"tall box reaches the disc and the trigger",
         [&](auto out) {
             return physics->OverlapBoxNonAlloc({0, 0}, {0.2f, 5.2f}, 0, AllLayers, out);
         },
         {"disc", "zone"}},
        {"masked box",
         [&](auto out) {
             return physics->OverlapBoxNonAlloc({0, 0}, {4.2f, 1}, 0, LayerMask::Of(8), out);
         },
         {"right"}},
        {"circle touching the disc's edge",
         [&](auto out) {
             // The centres are 1.1 apart. The radii add up to 0.65 + 0.5 = 1.15 here, which
             // overlaps, and to 1.05 in the next case, which does not.
             return physics->OverlapCircleNonAlloc({0, 1.9f}, 0.65f, AllLayers, out);
         },
         {"disc"}},
        {"circle short of the disc",
         [&](auto out) {
             return physics->OverlapCircleNonAlloc({0, 1.9f}, 0.55f, AllLayers, out);
         },
         {}},
        {"circle on the trigger",
         [&](auto out) {
             return physics->OverlapCircleNonAlloc({0, -3}, 0.1f, AllLayers, out);
         },
         {"zone"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        std::array<Collider2D*, 4> out{};
        int n = tc.query(out);
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) names.push_back(NameOf(out[static_cast<size_t>(i)]));
        EXPECT_EQ(names, tc.expected);
    }
    EXPECT_EQ(NameOf(physics->OverlapPoint({2, 0})), "right");
    EXPECT_EQ(NameOf(physics->OverlapCircle({0, -3}, 0.1f)), "zone");
    physics->SetQueriesHitTriggers(false);
    EXPECT_EQ(physics->OverlapCircle({0, -3}, 0.1f), nullptr);
    // Turned by 90 degrees, the wide box becomes 1 wide and 4.2 tall, fits between the side boxes
    // and ends at y = 2.1, short of the disc.
    EXPECT_EQ(NameOf(physics->OverlapBox({0, 0}, {4.2f, 1}, 90)), "none");
    // The tall box lies flat after the turn and meets both side boxes. The single-result form
    // returns the oldest, which is "left".
    EXPECT_EQ(NameOf(physics->OverlapBox({0, 0}, {1, 4.2f}, 90)), "left");
}

TEST_F(PhysicsQuery, OverlapBufferSmallerThanTheResultsKeepsTheOldest) {
    for (int i = 0; i < 4; ++i) {
        std::string name = "b";
        name += std::to_string(i);
        Box(name, {static_cast<float>(i), 0}, {0.5f, 0.5f});
    }
    std::array<Collider2D*, 2> out{};
    // All four boxes overlap the query, so the buffer size alone limits the count, and it is age
    // that decides which two are kept.
    ASSERT_EQ(physics->OverlapBoxNonAlloc({1.5f, 0}, {10, 1}, 0, AllLayers, out), 2);
    EXPECT_EQ(NameOf(out[0]), "b0");
    EXPECT_EQ(NameOf(out[1]), "b1");
}

TEST_F(PhysicsQuery, ColliderBoundsAndPointTestsFollowTheTransform) {
    BoxCollider2D* box = Box("box", {1, 2}, {2, 1});
    box->SetOffset({0.5f, 0});
    Bounds b = box->GetBounds();
    EXPECT_NEAR(b.center.x, 1.5f, Eps);
    EXPECT_NEAR(b.center.y, 2.0f, Eps);
    EXPECT_NEAR(b.size.x, 2.0f, Eps);
    EXPECT_NEAR(b.size.y, 1.0f, Eps);
    // With the offset, the box covers x from 0.5 to 2.5 and y from 1.5 to 2.5. This point is just
    // inside the upper right corner, and the next is just past the left side.
    EXPECT_TRUE(box->OverlapPoint({2.4f, 2.4f}));
    EXPECT_FALSE(box->OverlapPoint({0.4f, 2.0f}));

    // The offset turns with the box: (0.5, 0) becomes (0, 0.5), which moves the centre to (1,
    // 2.5), and the width and height of the bounds change places.
    box->GetTransform().SetRotation(90);
    b = box->GetBounds();
    EXPECT_NEAR(b.size.x, 1.0f, Eps);
    EXPECT_NEAR(b.size.y, 2.0f, Eps);
    EXPECT_NEAR(b.center.y, 2.5f, Eps);

    box->SetEnabled(false);
    // This is the exact centre of the turned box, so only the disabled state can make the test
    // fail. The bounds shrink to zero size for the same reason.
    EXPECT_FALSE(box->OverlapPoint({1, 2.5f}));
    EXPECT_EQ(box->GetBounds().size, (Vec2{0, 0}));
}

TEST_F(PhysicsQuery, CollidersBelowARigidbodyMoveWithIt) {
    SceneObject* body = Object("body", {0, 0});
    auto* rb = body->AddComponent<Rigidbody2D>();
    rb->SetBodyType(BodyType::Kinematic);
    SceneObject* child = world->CreateObject("child", &body->GetTransform());
    child->GetTransform().SetLocalPosition({2, 0, 0});
    auto* box = child->AddComponent<BoxCollider2D>();
    // No step has run since the collider was added, so it must find the body above it in the
    // hierarchy by itself.
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    EXPECT_NEAR(physics->Raycast({2, 5}, {0, -1}, 10).point.y, 0.5f, Eps);

    rb->SetVelocity({0, 1});
    Step(50);  // one second
    // One unit a second for one second lifts the body by 1, and the child's transform must follow
    // although only the body was given a velocity.
    EXPECT_NEAR(child->GetTransform().Position().y, 1.0f, 1e-3f);
    EXPECT_NEAR(physics->Raycast({2, 5}, {0, -1}, 10).point.y, 1.5f, 1e-3f);

    // The child moved within the body: its shape follows.
    child->GetTransform().SetLocalPosition({4, 0, 0});
    // The box now spans x from 3.5 to 4.5, so the old place at x = 2 must be empty.
    EXPECT_FALSE(physics->Raycast({2, 5}, {0, -1}, 10));
    EXPECT_TRUE(physics->Raycast({4, 5}, {0, -1}, 10));

    // Without the body the collider stays where it is, as a static collider.
    rb->SetEnabled(false);
    // The component is still on the parent object; being disabled is enough to detach the
    // collider. The next ray shows that the collider itself remains.
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(physics->Raycast({4, 5}, {0, -1}, 10));
}

TEST_F(PhysicsQuery, FacadeUsesTheCurrentWorld) {
    Box("box", {3, 0});
    EXPECT_EQ(Physics2D::Current(), physics);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    {
        // While this world is current the facade has no physics to ask, so its queries must return
        // misses and a count of 0. Leaving the scope destroys it and makes the fixture's world
        // current again.
        World other;  // newest world: current while it lives, without physics
        EXPECT_EQ(Physics2D::Current(), nullptr);
        EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
        std::array<RaycastHit2D, 2> hits{};
        EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, 10, AllLayers, hits), 0);
    }
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
}

TEST_F(PhysicsQuery, DestroyedCollidersLeaveNothingBehind) {
    BoxCollider2D* box = Box("box", {3, 0});
    RaycastHit2D kept = physics->Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(kept);
    world->Destroy(&box->Owner());
    Step();
    EXPECT_FALSE(kept);  // the old record reads as no hit, not as a dangling collider
    EXPECT_FALSE(physics->Raycast({0, 0}, {1, 0}, 10));
    EXPECT_EQ(physics->ColliderCount(), 0u);

    BoxCollider2D* second = Box("second", {3, 0});
    // The owner stays in the world here, so the shape must go when its component does and not only
    // along with the whole object.
    world->Destroy(second);  // the component alone
    Step();
    EXPECT_FALSE(physics->Raycast({0, 0}, {1, 0}, 10));
}

TEST_F(PhysicsQuery, FieldsWrittenByNameShapeTheColliderWhenItEnters) {
    // Must run before TypeRegistry::Find, which looks the types up by name.
    RegisterPhysicsTypes();
    struct Case {
        const char* type;
        const char* json;
        Vec2 probe;  // cast down from 10 above this point
        float top;   // where the shape is met
    };
    // The expected tops come from the JSON values. For the box, a height of 3 centred at the
    // offset y = 1 gives 1 + 1.5 = 2.5, and the probe at x = 0.9 lies within its half width of 1
    // only if the size was applied.
    const Case cases[] = {
        {"BoxCollider2D", R"({"size": [2, 3], "offset": [0, 1]})", {0.9f, 0}, 2.5f},
        {"CircleCollider2D", R"({"radius": 2})", {0, 0}, 2.0f},
        {"PolygonCollider2D", R"({"points": [[-1, 0], [1, 0], [0, 4]]})", {0, 0}, 4.0f},
        {"EdgeCollider2D", R"({"points": [[-1, 1], [1, 1]]})", {0, 0}, 1.0f},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.type);
        const TypeInfo* info = TypeRegistry::Find(tc.type);
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->IsA(typeid(Collider2D)));
        SceneObject* o = Object("shape", {0, 0});
        // The object is inactive while the component is added and filled in, so the collider
        // enters the physics only at SetActive(true), with its fields already set.
        o->SetActive(false);
        Component* c = o->AddComponent(info->CreateComponent(), tc.type, 0);
        // The fields are those of the concrete type, so they are written through the most derived
        // object and not through the Component base pointer.
        FieldAccess::ObjectFromJson(*info, FieldAccess::MostDerived(*c), tc.json);
        o->SetActive(true);
        RaycastHit2D hit = physics->Raycast(tc.probe + Vec2{0, 10}, {0, -1}, 20);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit.point.y, tc.top, 1e-3f);
        world->DestroyImmediate(o);
    }
    SceneObject* o = Object("trigger", {0, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    // Here the object is already active, so the field is written by name to a live collider.
    FieldAccess::SetJson(*box, "isTrigger", "true");
    EXPECT_TRUE(box->IsTrigger());
    auto* rb = o->AddComponent<Rigidbody2D>();
    // The enum is written to JSON by name, as a quoted string. A fresh body is Dynamic, since
    // nothing has set its type.
    EXPECT_EQ(FieldAccess::GetJson(*rb, "bodyType"), "\"Dynamic\"");
}

TEST_F(PhysicsQuery, AShapeTooSmallToCollideIsReportedButOneScaledToNothingIsNot) {
    struct Case {
        const char* name;
        Vec2 size;
        Vec3 scale;
        bool reported;
    };
    // A positive size that ends up tiny is reported, whether it comes from the size or from the
    // scale. A scale of zero on either axis is taken as hiding the shape on purpose and stays
    // quiet.
    const Case cases[] = {
        {"tiny", {0.001f, 0.001f}, {1, 1, 1}, true},
        {"scaled down far", {1, 1}, {0.001f, 0.001f, 1}, true},
        {"scaled away", {1, 1}, {0, 0, 0}, false},
        {"flattened", {1, 1}, {1, 0, 1}, false},
    };
    for (const Case& c : cases) {
        // The console keeps messages from earlier cases, so each case compares the count before
        // and after instead of an absolute number.
        const size_t before = console.Count("a part of the shape is too small to collide");
        // On a body, as a character's parts are.
        BoxCollider2D* box = Box(c.name, {0, 0}, {1, 1});
        box->Owner().AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
        // The box first enters at full size, so the tiny or flat shape comes from a change to a
        // working collider.
        Step();
        box->GetTransform().SetLocalScale(c.scale);
        box->SetSize(c.size);
        Step();
        // Scale and size are both set before a single step, and a faulty shape must produce
        // exactly one report, not one per change.
        EXPECT_EQ(console.Count("a part of the shape is too small to collide") - before, c.reported ? 1u : 0u)
            << c.name;
        EXPECT_FALSE(physics->OverlapPoint({0, 0})) << c.name << " collides with nothing";
        // Removed and stepped before the next case, whose box stands at the same place.
        world->Destroy(&box->Owner());
        Step();
    }
}

}  // namespace
