#pragma once
#include "engine/Math.hpp"
#include "engine/render/Affine2.hpp"

namespace Engine {

class Camera;
class RectTransform;

/// Where UI elements are on the screen and in the game world. Screen points are pixels of the
/// game picture with the origin at the bottom left (as Input and Camera give them); local points
/// are in an element's own space (its pivot at the origin, canvas units).
class UIGeometry {
public:
    /// The map from an element's own space to the screen, through its canvas.
    static Affine2 LocalToScreen(const RectTransform& rect);
    /// The screen box around an element's rectangle.
    static Rect ScreenRect(const RectTransform& rect);
    /// The local point of an element under a screen point; false when the element is squeezed
    /// to nothing.
    static bool ScreenToLocalPoint(const RectTransform& rect, Vec2 screen, Vec2& local);
    static bool ContainsScreenPoint(const RectTransform& rect, Vec2 screen);

    /// Where a point of the game world, seen through `camera`, lies in an element's own space:
    /// the anchored position to give a child of `rect` anchored at its pivot so that it stands
    /// over the point (a speech balloon over a character). False when it cannot be placed.
    static bool WorldToLocalPoint(const Camera& camera, Vec3 world, const RectTransform& rect, Vec2& local);
    /// Where a local point of an element lies in the game world seen through `camera`, at depth
    /// `z` (the end of a line drawn from a character to a balloon).
    static Vec3 LocalToWorldPoint(const Camera& camera, const RectTransform& rect, Vec2 local, float z = 0);
};

}  // namespace Engine
