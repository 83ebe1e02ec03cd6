#include "engine/render/TilemapRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void TilemapRenderer::Draw(RenderView& view) {
    const Tilemap* map = GetComponent<Tilemap>();
    if (!map || map->width <= 0 || map->height <= 0) return;
    Affine2 toWorld = Affine2::Of(GetTransform());
    if (std::fabs(toWorld.Determinant()) < 1e-8f) return;

    // Only the cells under the view (with a margin for tiles larger than their cell) are drawn.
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
    constexpr float margin = 2;
    auto cell = [](float v, int hi) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(hi))); };
    int x0 = cell(std::floor(minX - margin), map->width), x1 = cell(std::ceil(maxX + margin), map->width);
    int y0 = cell(std::floor(minY - margin), map->height), y1 = cell(std::ceil(maxY + margin), map->height);

    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (!map->HasTile(x, y)) continue;
            const Sprite& s = *map->tileSet[static_cast<size_t>(map->GetTile(x, y))];
            view.DrawSprite(s, toWorld * Affine2::Translation({x + 0.5f, y + 0.5f}), color);
        }
}

void TilemapRenderer::Describe(Engine::TypeBuilder<TilemapRenderer>& t) { t.Field("color", &TilemapRenderer::color); }

}  // namespace Engine
