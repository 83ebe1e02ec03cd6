#include "engine/effects/Bloom.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// One pass of a 5-tap binomial blur along a line of `count` values `stride` apart; the edges
// repeat the last value.
void BlurLine(Vec3* line, int count, int stride, std::vector<Vec3>& scratch) {
    scratch.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) scratch[static_cast<size_t>(i)] = line[i * stride];
    auto at = [&](int i) { return scratch[static_cast<size_t>(std::clamp(i, 0, count - 1))]; };
    for (int i = 0; i < count; ++i) {
        Vec3 s = at(i - 2) + at(i - 1) * 4 + at(i) * 6 + at(i + 1) * 4 + at(i + 2);
        line[i * stride] = s / 16.0f;
    }
}

}  // namespace

void Bloom::Apply(RenderView& view) {
    if (!(intensity > 0)) return;
    const RectInt r = ViewportRows(view);
    if (r.Empty()) return;
    const int hw = (r.width + 1) / 2, hh = (r.height + 1) / 2;
    light_.assign(static_cast<size_t>(hw) * static_cast<size_t>(hh), Vec3{});
    Image& image = view.target.GetImage();
    const float th = std::clamp(threshold, 0.0f, 1.0f);

    // What each pixel gives off, gathered into half-resolution cells.
    bool any = false;
    for (int y = 0; y < r.height; ++y) {
        const Color32* row = image.Row(r.y + y) + r.x;
        Vec3* cells = light_.data() + static_cast<size_t>(y / 2) * static_cast<size_t>(hw);
        for (int x = 0; x < r.width; ++x) {
            const Color32 p = row[x];
            const float m = static_cast<float>(std::max({p.r, p.g, p.b})) / 255.0f;
            if (m <= th) continue;
            const float k = (m - th) / m * (1.0f / 255.0f) * 0.25f;
            cells[x / 2] += Vec3{p.r * k, p.g * k, p.b * k};
            any = true;
        }
    }
    if (!any) return;

    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < hh; ++y) BlurLine(light_.data() + static_cast<size_t>(y) * hw, hw, 1, scratch_);
        for (int x = 0; x < hw; ++x) BlurLine(light_.data() + x, hh, hw, scratch_);
    }

    // Added back, each pixel reading its half-resolution neighbourhood bilinearly.
    auto cell = [&](int cx, int cy) {
        cx = std::clamp(cx, 0, hw - 1);
        cy = std::clamp(cy, 0, hh - 1);
        return light_[static_cast<size_t>(cy) * static_cast<size_t>(hw) + static_cast<size_t>(cx)];
    };
    const float gain = intensity * 255.0f;
    for (int y = 0; y < r.height; ++y) {
        Color32* row = image.Row(r.y + y) + r.x;
        const float fy = (static_cast<float>(y) + 0.5f) * 0.5f - 0.5f;
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < r.width; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) * 0.5f - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx));
            const float tx = fx - static_cast<float>(x0);
            Vec3 top = cell(x0, y0) + (cell(x0 + 1, y0) - cell(x0, y0)) * tx;
            Vec3 bottom = cell(x0, y0 + 1) + (cell(x0 + 1, y0 + 1) - cell(x0, y0 + 1)) * tx;
            Vec3 glow = (top + (bottom - top) * ty) * gain;
            Color32& p = row[x];
            auto add = [](uint8_t v, float g) {
                return static_cast<uint8_t>(std::min(255.0f, static_cast<float>(v) + g + 0.5f));
            };
            if (glow.x > 0.5f || glow.y > 0.5f || glow.z > 0.5f) {
                p.r = add(p.r, glow.x);
                p.g = add(p.g, glow.y);
                p.b = add(p.b, glow.z);
            }
        }
    }
}

}  // namespace Engine
