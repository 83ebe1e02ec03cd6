#pragma once
#include "engine/physics/Collider2D.hpp"

namespace Engine {
/// A box of one cell for every filled cell of the Tilemap on the same object, in the tilemap's
/// grid. The shape is taken when the collider joins the simulation; after cells change, Refresh
/// takes it again (cleared cells stop colliding, filled ones start).
class TilemapCollider2D : public Collider2D {
public:
    /// Rebuilds the shape from the tilemap's cells as they are now.
    void Refresh() { ShapeChanged(); }

    void BuildShapes(ShapeList& out, Vec2 scale) const override;
};

}  // namespace Engine
