#pragma once
#include <vector>

#include "engine/physics/Collider2D.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// A closed outline of points in the object's space (convex or not, either winding). An outline
/// that crosses itself is reported on the console and only the part that could be split is used.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Engine::TypeBuilder<PolygonCollider2D>& t);

    PolygonCollider2D();

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    void BuildShapes(ShapeList& out, Vec2 scale) const override;

protected:
    void OnEnable() override;

private:
    void Split();

    std::vector<Vec2> points_;
    std::vector<Vec2> splitPoints_;    // the points pieces_ were made from
    std::vector<ConvexPiece> pieces_;  // the outline split into convex pieces, unscaled
};

}  // namespace Engine
