#pragma once
#include "engine/physics/Collider2D.hpp"

namespace Engine {

/// A circle of `Radius` about the object (plus the offset); the larger scale axis scales it.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    /// Negative radii are taken as their magnitude.
    void SetRadius(float radius);

    void BuildShapes(ShapeList& out, Vec2 scale) const override;

private:
    friend void RegisterPhysicsTypes();
    float radius_ = 0.5f;
};

}  // namespace Engine
