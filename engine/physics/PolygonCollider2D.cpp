/*
 * Keeps an outline and a cached split of it into convex pieces. The split is redone when the
 * points differ from those it was made from, and building shapes only offsets and scales the
 * cached pieces, so the split has to be current before shapes are built.
 */
#include "engine/physics/PolygonCollider2D.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

PolygonCollider2D::PolygonCollider2D() {
    points_ = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    Split();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Split();
    ShapeChanged();
}

void PolygonCollider2D::OnEnable() {
    Split();  // the points may have been written as a field since
    Collider2D::OnEnable();
}

void PolygonCollider2D::Split() {
    // Equal points do not stop a new attempt when the last split left no pieces.
    if (points_ == splitPoints_ && !pieces_.empty()) return;
    splitPoints_ = points_;
    pieces_.clear();
    if (!ShapeGeometry::Decompose(points_, pieces_)) {
        Console::Warning(points_.size() < 3
                             ? "PolygonCollider2D: an outline needs at least 3 points"
                             : "PolygonCollider2D: the outline crosses itself or has no area; only part of it is used");
    }
}

void PolygonCollider2D::BuildShapes(ShapeList& out, Vec2 scale) const {
    Vec2 o = Offset();
    bool mirrored = scale.x * scale.y < 0;
    for (const ConvexPiece& local : pieces_) {
        ConvexPiece piece;
        piece.count = local.count;
        for (int i = 0; i < local.count; ++i) {
            // The offset is added before scaling, so it scales too: offset 1 at scale 2 lands at
            // 2.
            Vec2 p = o + local.points[static_cast<size_t>(i)];
            piece.points[static_cast<size_t>(i)] = {p.x * scale.x, p.y * scale.y};
        }
        // One negative factor flips the winding: scale (-1, 1) multiplies to -1 and is reversed
        // here, while (-1, -1) gives 1, a half turn that keeps the order.
        if (mirrored) std::reverse(piece.points.begin(), piece.points.begin() + piece.count);
        out.convex.push_back(piece);
    }
}

void PolygonCollider2D::Describe(Engine::TypeBuilder<PolygonCollider2D>& t) {
    t.Field("points", &PolygonCollider2D::points_);
}

}  // namespace Engine
