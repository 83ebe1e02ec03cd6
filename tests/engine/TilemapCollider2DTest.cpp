/*
 * Turns tilemap cells into a collision shape and probes it with point queries, bounds and a
 * falling body. The fixture builds one small map and its collider; the tests edit cells through
 * the map and call Refresh on the collider before expecting the physics to follow. Until then
 * queries still meet the old shape.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/TilemapCollider2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Tilemap.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// A 3 x 2 tilemap at (10, 2) whose bottom row is filled, and its collider.
class TilemapCollision : public TestSupport::EngineFixture {
protected:
    // The collider is added last, when the bottom row is already filled, because cell changes made
    // after the shape is taken wait for Refresh. Resize comes before Fill so that the cells exist.
    void SetUp() override {
        PhysicsSystem::Require(*world);
        SceneObject* o = world->CreateObject("Tiles");
        o->GetTransform().SetPosition({10, 2});
        map = o->AddComponent<Tilemap>();
        map->Resize(3, 2);
        map->tileSet = {Sprites::Solid(8, 8, {120, 80, 40, 255})};
        map->Fill(0, 0, 3, 1, 0);
        collider = o->AddComponent<TilemapCollider2D>();
    }
    bool Solid(Vec2 point) const { return Physics2D::OverlapPoint(point) == collider; }

    Tilemap* map = nullptr;
    TilemapCollider2D* collider = nullptr;
};

TEST_F(TilemapCollision, EveryFilledCellCollidesAndEveryEmptyOneDoesNot) {
    EXPECT_TRUE(Solid({10.5f, 2.5f}));
    EXPECT_TRUE(Solid({12.5f, 2.5f}));
    EXPECT_FALSE(Solid({11.5f, 3.5f})) << "the empty row";
    EXPECT_FALSE(Solid({13.5f, 2.5f})) << "outside the grid";
    EXPECT_NEAR(collider->GetBounds().Min().x, 10, 1e-4f);
    EXPECT_NEAR(collider->GetBounds().Max().x, 13, 1e-4f);
    EXPECT_NEAR(collider->GetBounds().Max().y, 3, 1e-4f);
}

TEST_F(TilemapCollision, ChangedCellsCountOnceRefreshed) {
    map->SetTile(1, 0, -1);
    map->SetTile(1, 1, 0);
    EXPECT_TRUE(Solid({11.5f, 2.5f})) << "the shape is the one taken";
    collider->Refresh();
    EXPECT_FALSE(Solid({11.5f, 2.5f}));
    EXPECT_TRUE(Solid({11.5f, 3.5f}));
    EXPECT_TRUE(Solid({10.5f, 2.5f}));
}

TEST_F(TilemapCollision, ABodyFallingOntoTheTilesRestsOnThemAndThroughAClearedCell) {
    SceneObject* crate = world->CreateObject("Crate");
    crate->GetTransform().SetPosition({11.5f, 6});
    crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<TilemapCollider2D>();  // without a tilemap: no shape
    auto* box = crate->AddComponent<BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    // The filled row spans y 2 to 3 and the box is 0.5 high, so its centre rests at 3 + 0.25 =
    // 3.25. At x 11.25 to 11.75 it also fits the one-cell gap opened later.
    Step(120);
    EXPECT_NEAR(crate->GetTransform().Position().y, 3.25f, 0.05f) << "resting on the filled row";
    map->SetTile(1, 0, -1);
    collider->Refresh();
    Step(120);
    EXPECT_LT(crate->GetTransform().Position().y, 1) << "fell through the cleared cell";
}

}  // namespace
