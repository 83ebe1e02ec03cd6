#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// Numeric limits of the camera's view in world units: each side, when on, keeps the view's
/// edge from crossing its value. When both sides of an axis are on and the view is wider than
/// the space between them, the view is held at their middle. Used by the rig while enabled.
class CameraBoundaries : public Component {
public:
    bool useLeftBoundary = false;
    float leftBoundary = -10;
    bool useRightBoundary = false;
    float rightBoundary = 10;
    bool useTopBoundary = false;
    float topBoundary = 10;
    bool useBottomBoundary = false;
    float bottomBoundary = -10;

    /// The view's centre kept inside the limits, for a view of `viewSize` world units.
    Vec2 Clamp(Vec2 centre, Vec2 viewSize) const;

    static void Describe(TypeBuilder<CameraBoundaries>& t);
};

}  // namespace Engine
