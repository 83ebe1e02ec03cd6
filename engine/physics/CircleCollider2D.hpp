#pragma once
#include "engine/physics/Collider2D.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// A circle of `Radius` about the object (plus the offset); the larger scale axis scales it.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Engine::TypeBuilder<CircleCollider2D>& t);

    float Radius() const { return radius_; }
    /// Negative radii are taken as their magnitude.
    void SetRadius(float radius);

    void BuildShapes(ShapeList& out, Vec2 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
