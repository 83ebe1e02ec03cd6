#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PlayedLevel.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Tilemap.hpp"

namespace {

using namespace Engine;

// What the test level draws is what the hero stands on, hangs from and bumps into: every solid
// block's edges in the terrain's tiles lie on its collider's edges, to the pixel.
class TestLevelArt : public TestSupport::PlayedLevel {
protected:
    void SetUp() override {
        PlayedLevel::SetUp();
        SceneObject* terrain = world->Find("Terrain");
        ASSERT_NE(terrain, nullptr);
        tiles = terrain->GetComponent<Tilemap>();
        ASSERT_NE(tiles, nullptr);
        for (Transform* child : world->Find("Level")->GetTransform().Children()) {
            auto* c = child->Owner().GetComponent<Collider2D>();
            if (c && !c->IsTrigger()) blocks.push_back(c);
        }
        ASSERT_GT(blocks.size(), 10u);
    }

    /// Whether the terrain draws a pixel at a world point.
    bool Drawn(Vec2 p) const {
        int cx = 0, cy = 0;
        tiles->WorldToCell(p, cx, cy);
        const int tile = tiles->GetTile(cx, cy);
        if (tile < 0) return false;
        const SpriteRef& sprite = tiles->tileSet[static_cast<size_t>(tile)];
        const Vec2 corner = tiles->CellCenter(cx, cy) - Vec2{0.5f, 0.5f};
        const int px = static_cast<int>(std::floor((p.x - corner.x) * kPixelsPerUnit));
        const int fromBottom = static_cast<int>(std::floor((p.y - corner.y) * kPixelsPerUnit));
        return sprite->PixelAt(px, sprite->rect.height - 1 - fromBottom).a > 0;
    }
    /// Whether a point lies inside another solid block than `self` (where that block's art is).
    bool InOtherBlock(Vec2 p, const Collider2D* self) const {
        for (const Collider2D* c : blocks)
            if (c != self && c->OverlapPoint(p)) return true;
        return false;
    }

    /// Along one edge of a block (from a to b), the pixels just inside are drawn somewhere in
    /// each unit and the pixels just outside nowhere, except where another block lies.
    void ExpectEdge(const Collider2D* block, Vec2 a, Vec2 b, Vec2 outward, const std::string& what) {
        const float half = 0.5f / kPixelsPerUnit;
        const Vec2 along = b - a;
        const int units = static_cast<int>(std::lround(std::abs(along.x) + std::abs(along.y)));
        for (int u = 0; u < units; ++u) {
            bool inside = false;
            for (int k = 0; k < kPixelsPerUnit; ++k) {
                const float t = (u + (k + 0.5f) / kPixelsPerUnit) / units;
                const Vec2 p = a + along * t;
                const Vec2 in = p - outward * half;
                const Vec2 out = p + outward * half;
                inside = inside || Drawn(in);
                if (!InOtherBlock(out, block)) {
                    EXPECT_FALSE(Drawn(out)) << what << ": art beyond the edge at (" << out.x << ", " << out.y << ")";
                }
            }
            const Vec2 p = a + along * ((u + 0.5f) / units);
            if (!InOtherBlock(p + outward * half, block)) {
                EXPECT_TRUE(inside) << what << ": no art along the edge at (" << p.x << ", " << p.y << ")";
            }
        }
    }

    Tilemap* tiles = nullptr;
    std::vector<const Collider2D*> blocks;
};

TEST_F(TestLevelArt, TheTilesOfEveryBlockEndOnItsCollidersEdges) {
    const int platforms = LayerMask::NameToLayer("Platforms");
    const int ceilings = LayerMask::NameToLayer("Ceilings");
    int checked = 0;
    for (const Collider2D* block : blocks) {
        const std::string name = block->Owner().Name();
        if (name.rfind("Slope", 0) == 0) continue;  // drawn in steps of a tile
        SCOPED_TRACE(name);
        const Bounds b = block->GetBounds();
        const Vec2 lo = b.Min(), hi = b.Max();
        const int layer = block->Owner().Layer();
        if (layer == ceilings) {
            // Hung from: its underside.
            ExpectEdge(block, {lo.x, lo.y}, {hi.x, lo.y}, {0, -1}, name + " underside");
        } else {
            // Stood on: its top (a plank's board, the grass, a wall's top).
            ExpectEdge(block, {lo.x, hi.y}, {hi.x, hi.y}, {0, 1}, name + " top");
            if (layer == platforms) {
                // The board is as thick as the collider: its lowest row lies on the underside
                // (the brackets under it are no part of what is stood on).
                const float row = 1.0f / kPixelsPerUnit;
                for (float x = lo.x + 0.5f; x < hi.x; x += 1)
                    EXPECT_TRUE(Drawn({x - 0.3f, lo.y + row / 2}) && Drawn({x + 0.2f, lo.y + row / 2}))
                        << "the board reaches down to " << lo.y << " at x " << x;
            }
        }
        if (block->Owner().Tag() == "Wall") {
            // Bumped into and clung to: its sides above the floor.
            const float from = std::max(lo.y, 0.0f);
            ExpectEdge(block, {lo.x, from}, {lo.x, hi.y}, {-1, 0}, name + " left side");
            ExpectEdge(block, {hi.x, from}, {hi.x, hi.y}, {1, 0}, name + " right side");
        }
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

}  // namespace
