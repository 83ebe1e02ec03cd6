/*
 * Blends a colour over a clipped rectangle, leaving opaque colours to FillRect and blending
 * translucent ones straight into the image's rows.
 */
#include "engine/render/CameraEffect.hpp"

namespace Engine {

void Overlay(Framebuffer& frame, RectInt rows, Color32 c) {
    if (c.a == 0) return;
    const RectInt in = rows.Intersect(frame.Clip());
    if (in.Empty()) return;
    if (c.a == 255) {
        frame.FillRect(in, c);
        return;
    }
    Image& image = frame.GetImage();
    for (int y = in.y; y < in.y + in.height; ++y) Framebuffer::BlendSpan(image.Row(y) + in.x, in.width, c);
}

}  // namespace Engine
