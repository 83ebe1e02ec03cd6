/*
 * Gives a tilemap its collision shape: one four-point box for each filled cell, and nothing when
 * the object has no Tilemap.
 */
#include "engine/physics/TilemapCollider2D.hpp"

#include <utility>

#include "engine/SceneObject.hpp"
#include "engine/render/Tilemap.hpp"

namespace Engine {

void TilemapCollider2D::BuildShapes(ShapeList& out, Vec2 scale) const {
    const Tilemap* map = Owner().GetComponent<Tilemap>();
    if (!map) return;
    const Vec2 o = Offset();
    for (int y = 0; y < map->height; ++y)
        for (int x = 0; x < map->width; ++x) {
            if (!map->HasTile(x, y)) continue;
            const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            ConvexPiece piece;
            for (int i = 0; i < 4; ++i) {
                const Vec2 p = o + Vec2{static_cast<float>(x), static_cast<float>(y)} + corners[i];
                // Offset and cell are added before scaling, so the offset counts in cells: with no
                // offset, cell (2, 1) at scale (2, 1) spans x 4 to 6 and y 1 to 2.
                piece.points[static_cast<size_t>(i)] = {p.x * scale.x, p.y * scale.y};
            }
            piece.count = 4;
            // A mirrored scale turns the winding round; pieces are always counter-clockwise.
            if (scale.x * scale.y < 0) std::swap(piece.points[1], piece.points[3]);
            out.convex.push_back(piece);
        }
}

}  // namespace Engine
