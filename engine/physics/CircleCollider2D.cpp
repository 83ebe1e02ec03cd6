/*
 * Describes a circle as a scaled centre and radius, and reports radius changes through
 * ShapeChanged.
 */
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    radius = std::fabs(radius);
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeList& out, Vec2 scale) const {
    Vec2 o = Offset();
    // The result must stay a circle, so one factor serves both axes: radius 0.5 under scale (-3,
    // 2) becomes 1.5.
    float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.circles.push_back({{o.x * scale.x, o.y * scale.y}, std::fabs(radius_) * s});
}

void CircleCollider2D::Describe(Engine::TypeBuilder<CircleCollider2D>& t) {
    t.Field("radius", &CircleCollider2D::radius_);
}

}  // namespace Engine
