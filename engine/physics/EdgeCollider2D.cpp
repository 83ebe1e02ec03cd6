/*
 * Turns a list of points into an open chain of collision segments, offset first and then scaled.
 */
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

EdgeCollider2D::EdgeCollider2D() { points_ = {{-0.5f, 0}, {0.5f, 0}}; }

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeList& out, Vec2 scale) const {
    Vec2 o = Offset();
    // Writing i + 1 keeps size() - 1 from wrapping on an empty list; three points give two
    // segments.
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        Vec2 a = o + points_[i], b = o + points_[i + 1];
        out.segments.push_back({{a.x * scale.x, a.y * scale.y}, {b.x * scale.x, b.y * scale.y}});
    }
}

void EdgeCollider2D::Describe(Engine::TypeBuilder<EdgeCollider2D>& t) { t.Field("points", &EdgeCollider2D::points_); }

}  // namespace Engine
