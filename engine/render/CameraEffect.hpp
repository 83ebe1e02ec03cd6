#pragma once
#include "engine/Component.hpp"
#include "engine/render/Renderer.hpp"

namespace Engine {

/// Where a camera effect runs among the effects of its camera (lower first). The picture is
/// bloomed and graded first, then flashed; the letterbox bars and the screen transition come
/// last so that they stay the colour they are given.
namespace CameraEffectOrder {
constexpr int Bloom = 100;
constexpr int ColorGrading = 200;
constexpr int Flash = 300;
/// A material pass of the game's own (after the picture is finished, before the bars).
constexpr int Postprocess = 350;
constexpr int Letterbox = 400;
constexpr int Transition = 500;
}  // namespace CameraEffectOrder

/// A whole-picture pass of one camera: a component on the camera's object that the render
/// system runs right after the camera has drawn its renderers, inside the camera's viewport
/// only (the framebuffer's clip is the viewport). A camera drawn later (higher depth) therefore
/// draws over the effects of an earlier one, and the render system's passes (the interface
/// canvases) draw over every camera and its effects.
///
/// Effects run in increasing EffectOrder(), then in the order they were added; only enabled
/// effects on active objects run.
class CameraEffect : public Component {
public:
    virtual int EffectOrder() const = 0;
    /// Changes the pixels of `view.pixelRect` (screen pixels, bottom-left origin; use
    /// `view.Row()` for framebuffer rows).
    virtual void Apply(RenderView& view) = 0;
};

/// The framebuffer rectangle (columns and rows from the top left) of a camera's viewport.
inline RectInt ViewportRows(const RenderView& view) {
    const RectInt& r = view.pixelRect;
    return {r.x, view.target.Height() - r.y - r.height, r.width, r.height};
}

/// Lays `colour` over the rectangle `rows` (framebuffer columns and rows) by its alpha, as
/// Framebuffer::FillRect does, quicker for the opaque pictures that cameras draw.
void Overlay(Framebuffer& frame, RectInt rows, Color32 colour);

}  // namespace Engine
