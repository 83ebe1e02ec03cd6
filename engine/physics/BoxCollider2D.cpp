/*
 * Turns a box size and offset into one four-cornered convex piece, and reports size changes
 * through ShapeChanged.
 */
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

#include <cmath>

namespace Engine {

void BoxCollider2D::SetSize(Vec2 size) {
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

// The offset is added before scaling, so it stretches too: size (2, 1), offset (1, 0) and scale
// (2, 1) give x from 0 to 4 and y from -0.5 to 0.5.
void BoxCollider2D::BuildShapes(ShapeList& out, Vec2 scale) const {
    Vec2 h{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    Vec2 o = Offset();
    const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    ConvexPiece piece;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = o + corners[i];
        piece.points[static_cast<size_t>(i)] = {p.x * scale.x, p.y * scale.y};
    }
    piece.count = 4;
    // A mirrored scale turns the winding round; pieces are always counter-clockwise.
    if (scale.x * scale.y < 0) std::swap(piece.points[1], piece.points[3]);
    out.convex.push_back(piece);
}

void BoxCollider2D::Describe(Engine::TypeBuilder<BoxCollider2D>& t) { t.Field("size", &BoxCollider2D::size_); }

}  // namespace Engine
