#include "engine/render/TilemapRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

bool TilemapRenderer::CellsInView(const RenderView& view, float margin, bool clampToMap, int& x0, int& x1, int& y0,
                                  int& y1) const {
    const Tilemap* map = GetComponent<Tilemap>();
    if (!map || map->width <= 0 || map->height <= 0) return false;
    Affine2 toWorld = Affine2::Of(GetTransform());
    if (std::fabs(toWorld.Determinant()) < 1e-8f) return false;
    Affine2 screenToLocal = toWorld.Inverse() * view.worldToScreen.Inverse();
    const RectInt& r = view.pixelRect;
    Vec2 c[4] = {screenToLocal.Apply({float(r.x), float(r.y)}), screenToLocal.Apply({float(r.x + r.width), float(r.y)}),
                 screenToLocal.Apply({float(r.x), float(r.y + r.height)}),
                 screenToLocal.Apply({float(r.x + r.width), float(r.y + r.height)})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Without clamping to the map, far-away views are still kept to values that fit an integer.
    auto cell = [clampToMap](float v, int hi) {
        return static_cast<int>(clampToMap ? std::clamp(v, 0.0f, static_cast<float>(hi)) : std::clamp(v, -1e7f, 1e7f));
    };
    x0 = cell(std::floor(minX - margin), map->width), x1 = cell(std::ceil(maxX + margin), map->width);
    y0 = cell(std::floor(minY - margin), map->height), y1 = cell(std::ceil(maxY + margin), map->height);
    return true;
}

void TilemapRenderer::Draw(RenderView& view) {
    // Only the cells under the view (with a margin for tiles larger than their cell) are drawn.
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!CellsInView(view, 2, true, x0, x1, y0, y1)) return;
    const Tilemap* map = GetComponent<Tilemap>();
    Affine2 toWorld = Affine2::Of(GetTransform());
    // Cells to screen pixels. An unturned map is put on the pixel grid once, at its corner, and
    // each tile's edges are found from it, so two neighbours share the same edge: tiles placed on
    // whole pixels one by one would open one-pixel seams at a zoom where a tile spans a fraction.
    const Affine2 toScreen = view.worldToScreen * toWorld;
    const bool unturned = toScreen.b == 0 && toScreen.c == 0;
    const float cornerX = std::floor(toScreen.tx + 0.5f), cornerY = std::floor(toScreen.ty + 0.5f);
    const int tileKinds = static_cast<int>(map->tileSet.size());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int tile = map->GetTile(x, y);  // HasTile, read once
            if (tile < 0 || tile >= tileKinds || !map->tileSet[static_cast<size_t>(tile)]) continue;
            const Sprite& s = *map->tileSet[static_cast<size_t>(tile)];
            if (!(s.pixelsPerUnit > 0)) continue;
            const float inv = 1.0f / s.pixelsPerUnit;
            // One tile pixel on one screen pixel: rows are copied, and whole steps keep the seams shut.
            if (!unturned || (RenderView::UnitScale(toScreen.a * inv) && RenderView::UnitScale(toScreen.d * inv))) {
                view.DrawSprite(s, toWorld * Affine2::Translation({x + 0.5f, y + 0.5f}), color);
                continue;
            }
            const float w = static_cast<float>(s.rect.width) * inv, h = static_cast<float>(s.rect.height) * inv;
            const float left = static_cast<float>(x) + 0.5f - s.pivot.x * w,
                        bottom = static_cast<float>(y) + 0.5f - s.pivot.y * h;
            float x0s = toScreen.a * left + cornerX, x1s = toScreen.a * (left + w) + cornerX;
            float y0s = toScreen.d * bottom + cornerY, y1s = toScreen.d * (bottom + h) + cornerY;
            // A mirrored map draws its tiles mirrored.
            const bool flipX = x1s < x0s, flipY = y1s < y0s;
            if (flipX) std::swap(x0s, x1s);
            if (flipY) std::swap(y0s, y1s);
            view.DrawSpriteOver(s, x0s, y0s, x1s, y1s, color, flipX, flipY);
        }
}

bool TilemapRenderer::CoversView(const RenderView& view) const {
    // Only the plain case, where tiles are copied row by row and meet without a gap: an unturned,
    // unscaled map placed on whole pixels, seen by a camera on whole pixels, whose tiles are
    // opaque, one cell in size at the view's scale and centred on their cells. Every cell under
    // the view, and one more all round for the rounding to whole pixels, must hold one.
    if (Color32::From(color).a != 255 || view.alwaysTransform) return false;
    const float ppu = view.pixelsPerUnit;
    const Affine2 toWorld = Affine2::Of(GetTransform());
    const Affine2& w = view.worldToScreen;
    auto whole = [](float v) { return std::isfinite(v) && std::floor(v) == v; };
    if (!(toWorld.a == 1 && toWorld.d == 1 && toWorld.b == 0 && toWorld.c == 0) || !whole(ppu) ||
        !whole(toWorld.tx * ppu) || !whole(toWorld.ty * ppu) || !whole(w.tx) || !whole(w.ty))
        return false;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!CellsInView(view, 1, false, x0, x1, y0, y1) || x1 <= x0 || y1 <= y0) return false;
    const Tilemap* map = GetComponent<Tilemap>();
    if (x0 < 0 || y0 < 0 || x1 > map->width || y1 > map->height) return false;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (!map->HasTile(x, y)) return false;
            const Sprite& s = *map->tileSet[static_cast<size_t>(map->GetTile(x, y))];
            if (s.alpha != SpriteAlpha::Opaque || !(s.pivot == Vec2{0.5f, 0.5f}) || s.rect.width != s.rect.height ||
                static_cast<float>(s.rect.width) != ppu || ppu * (1.0f / s.pixelsPerUnit) != 1.0f)
                return false;
        }
    return true;
}

void TilemapRenderer::Describe(Engine::TypeBuilder<TilemapRenderer>& t) { t.Field("color", &TilemapRenderer::color); }

}  // namespace Engine
