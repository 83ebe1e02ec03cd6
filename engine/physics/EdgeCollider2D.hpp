#pragma once
#include <vector>

#include "engine/physics/Collider2D.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// An open chain of segments through points in the object's space; hit from either side.
class EdgeCollider2D : public Collider2D {
public:
    static void Describe(Engine::TypeBuilder<EdgeCollider2D>& t);

    EdgeCollider2D();

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    void BuildShapes(ShapeList& out, Vec2 scale) const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace Engine
