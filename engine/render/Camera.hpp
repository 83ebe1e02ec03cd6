#pragma once
#include <cstdint>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/Image.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// An orthographic view of the world. Its transform's position is the centre of the view (its
/// rotation is not used); `orthographicSize` is half the view's height in world units, so the
/// default shows 22.5 units over the 180 pixels of the screen: 8 pixels per unit.
///
/// Screen coordinates are pixels of the game's framebuffer with the origin at the bottom left
/// and y up; z of a screen point is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(Engine::TypeBuilder<Camera>& t);

    float orthographicSize = 11.25f;
    Color backgroundColor{0.18f, 0.2f, 0.28f, 1};
    /// Part of the screen drawn into, 0..1 from the bottom left.
    Rect viewport{0, 0, 1, 1};
    /// Cameras draw in increasing depth; a later one draws over an earlier.
    float depth = 0;
    /// Fill the viewport with the background colour before drawing.
    bool clearBackground = true;
    /// Layers (bit per layer) of the objects this camera draws.
    LayerMask cullingMask = -1;

    /// The enabled camera tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* Main();

    /// The viewport in screen pixels (bottom-left origin).
    RectInt PixelRect() const;
    float PixelsPerUnit() const;
    /// World units shown across and up.
    Vec2 ViewSize() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && LayerMask::Contains(cullingMask, layer); }
};

}  // namespace Engine
