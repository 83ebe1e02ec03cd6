/*
 * Converts world positions to map pixels and bakes the map picture, both on the solid tilemap's
 * grid and the same cut area, so a position and its cell share a pixel. DrawMapImage gives each
 * cell one pixel, coloured by whether any tilemap has a tile there, and then applies the flood
 * fills; DrawMap encodes the result as PNG. Map coordinates count y upward, and Row flips them at
 * each pixel access. The static conversion relies on `instance`, which Awake sets.
 */
#include "world/minimap/MinimapManager.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/SceneObject.hpp"
#include "engine/render/PngEncoding.hpp"
#include "engine/render/Tilemap.hpp"

namespace Brem {

MinimapManager* MinimapManager::instance = nullptr;

namespace {

/// Map pixel (y up) to image pixel (rows from the top).
int Row(const Engine::Image& picture, int y) { return picture.Height() - 1 - y; }

}  // namespace

void MinimapManager::Describe(Engine::TypeBuilder<MinimapManager>& t) {
    t.Field("backTilemap", &MinimapManager::backTilemap)
        .Field("solidTilemap", &MinimapManager::solidTilemap)
        .Field("removableTilemap", &MinimapManager::removableTilemap)
        .Field("frontTilemap", &MinimapManager::frontTilemap)
        .Field("coversTilemap", &MinimapManager::coversTilemap)
        .Field("liquidTilemap", &MinimapManager::liquidTilemap)
        .Field("minimapSprite", &MinimapManager::minimapSprite)
        .Field("minimapCutArea", &MinimapManager::minimapCutArea)
        .Field("solidColor", &MinimapManager::solidColor)
        .Field("passableColor", &MinimapManager::passableColor)
        .Field("trajectoryColor", &MinimapManager::trajectoryColor)
        .Field("currentPointColor", &MinimapManager::currentPointColor)
        .Field("paintBucketPoints", &MinimapManager::paintBucketPoints);
}

void MinimapManager::Awake() {
    instance = this;
    Services::SceneSingleton<Services::IMinimapManager>::Register(*this);
}

void MinimapManager::OnDestroy() {
    // Another manager may have taken the place in its own Awake before this one is destroyed; its
    // pointer must survive.
    if (instance == this) instance = nullptr;
}

Engine::Vec2 MinimapManager::WorldToMapPosition(Engine::Vec2 world) {
    const MinimapManager* manager = instance;
    const Engine::Tilemap* solid = manager ? manager->solidTilemap.Get() : nullptr;
    if (!solid) return {};
    int cx = 0, cy = 0;
    solid->WorldToCell(world, cx, cy);
    // The solid tilemap's cells start at (0, 0): the cell is already relative to its corner.
    const int cutX = static_cast<int>(manager->minimapCutArea.x);
    const int cutY = static_cast<int>(manager->minimapCutArea.y);
    // With a cut area starting at x 20, cell 25 becomes pixel 5 and cell 18 becomes -2. Callers
    // must expect values outside the picture.
    return {static_cast<float>(cx - cutX), static_cast<float>(cy - cutY)};
}

void MinimapManager::FloodFill(Engine::Image& picture, int x, int y, Engine::Color32 toColor) {
    const int w = picture.Width(), h = picture.Height();
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const Engine::Color32 seed = picture.GetPixel(x, Row(picture, y));
    // This test is also what lets the loop end: if both colours were equal, painted pixels would
    // still match the seed and be pushed again forever.
    if (seed == toColor) return;
    // A stack of its own replaces recursion, since a region can cover the whole picture: 100,000
    // pixels at the default cut area of 500 by 200.
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        // Neighbours are pushed unchecked, so the bounds are tested here, before any pixel is
        // read.
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        // A pixel can be on the stack several times; after the first visit it has the new colour
        // and is skipped.
        if (picture.GetPixel(px, Row(picture, py)) != seed) continue;
        picture.SetPixel(px, Row(picture, py), toColor);
        stack.push_back({px, py + 1});
        stack.push_back({px, py - 1});
        stack.push_back({px - 1, py});
        stack.push_back({px + 1, py});
    }
}

Engine::Image MinimapManager::DrawMapImage() const {
    const Engine::Tilemap* solid = solidTilemap.Get();
    // Without a solid tilemap both sizes are 0, so each pixel takes the outside branch below and
    // `solid` is not dereferenced.
    const int width = solid ? solid->width : 0, height = solid ? solid->height : 0;
    const Engine::Tilemap* maps[] = {backTilemap.Get(),  solid,          removableTilemap.Get(),
                                     frontTilemap.Get(), coversTilemap.Get(), liquidTilemap.Get()};
    const Engine::Color32 full = Engine::Color32::From(solidColor);
    const Engine::Color32 empty = Engine::Color32::From(passableColor);
    const int cutX = static_cast<int>(minimapCutArea.x), cutY = static_cast<int>(minimapCutArea.y);
    // A negative size becomes 0 and gives a picture without pixels.
    const int cutW = std::max(0, static_cast<int>(minimapCutArea.width));
    const int cutH = std::max(0, static_cast<int>(minimapCutArea.height));
    Engine::Image picture(cutW, cutH, empty);
    for (int j = 0; j < cutH; ++j) {
        for (int i = 0; i < cutW; ++i) {
            // For a cut starting at (20, 10), map pixel (0, 0) shows cell (20, 10) and is stored
            // in row 199 of a picture 200 high.
            const int x = i + cutX, y = j + cutY;
            // Outside the level's cells the cut picture reads as transparent.
            if (x < 0 || y < 0 || x >= width || y >= height) {
                picture.SetPixel(i, Row(picture, j), Engine::Color32{});
                continue;
            }
            // Each tilemap is read at the world point of the solid grid's cell.
            const Engine::Vec2 at = solid->CellCenter(x, y);
            bool filled = false;
            for (const Engine::Tilemap* map : maps) {
                if (!map) continue;
                int mx = 0, my = 0;
                // The cell indices are worked out anew for each tilemap, as its grid need not line
                // up with the solid one.
                map->WorldToCell(at, mx, my);
                if (map->HasTile(mx, my)) {
                    // One tile in any of the tilemaps is enough, so their order does not affect
                    // the picture.
                    filled = true;
                    break;
                }
            }
            picture.SetPixel(i, Row(picture, j), filled ? full : empty);
        }
    }
    // The fills run in list order on the finished picture, and each sees the colours left by those
    // before it. Reordering the points can change the result.
    for (const PaintBucketPoint& point : paintBucketPoints)
        FloodFill(picture, point.x, point.y, Engine::Color32::From(point.toColor));
    return picture;
}

std::vector<std::uint8_t> MinimapManager::DrawMap() { return Engine::EncodePng(DrawMapImage()); }

}  // namespace Brem
