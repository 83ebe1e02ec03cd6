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
    const int a = c.a, ia = 255 - a;
    const int sr = c.r * a + 127, sg = c.g * a + 127, sb = c.b * a + 127;
    Image& image = frame.GetImage();
    for (int y = in.y; y < in.y + in.height; ++y) {
        Color32* row = image.Row(y);
        for (int x = in.x; x < in.x + in.width; ++x) {
            Color32& d = row[x];
            if (d.a != 255) {  // a picture with holes blends the general way
                d = Framebuffer::Blend(d, c);
                continue;
            }
            d.r = static_cast<uint8_t>((sr + d.r * ia) / 255);
            d.g = static_cast<uint8_t>((sg + d.g * ia) / 255);
            d.b = static_cast<uint8_t>((sb + d.b * ia) / 255);
        }
    }
}

}  // namespace Engine
