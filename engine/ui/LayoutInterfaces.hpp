#pragma once
#include "engine/Math.hpp"

namespace Engine {

/// The x (axis 0) or y (axis 1) of a vector.
inline float AlongAxis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void SetAlongAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// How components take part in the automatic layout of a canvas. Each frame, before a canvas is
// drawn (and when UILayout::Rebuild asks), its layout runs per axis, x then y: first every
// layout element works out its sizes from the bottom of the hierarchy up
// (CalculateLayoutInput), then every controller sets sizes and places from the top down
// (SetLayout; the controllers of an element's own size before those of its children).
// Axis 0 is x, axis 1 is y.

/// Something with minimum, preferred and flexible sizes that layout groups read. A size below
/// 0 says nothing; among the elements of one object, a higher priority wins, then the larger.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

/// Something that sets sizes and places of rectangles.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
};

/// A controller of its own object's rectangle (a fitter); it runs before the object's other
/// controllers.
class ILayoutSelfController : public ILayoutController {};

}  // namespace Engine
