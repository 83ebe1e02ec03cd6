#pragma once
#include "engine/physics/Collider2D.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// A box of `Size` centred on the object (plus the offset), turned with the object.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Engine::TypeBuilder<BoxCollider2D>& t);

    Vec2 Size() const { return size_; }
    /// Negative sizes are taken as their magnitude.
    void SetSize(Vec2 size);

    void BuildShapes(ShapeList& out, Vec2 scale) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace Engine
