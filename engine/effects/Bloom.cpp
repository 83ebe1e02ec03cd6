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

    // Added back, each pixel reading its half-resolution neighbourhood bilinearly; the columns'
    // cells and weights are the same on every row.
    columns_.resize(static_cast<size_t>(r.width));
    for (int x = 0; x < r.width; ++x) {
        const float fx = (static_cast<float>(x) + 0.5f) * 0.5f - 0.5f;
        const int x0 = static_cast<int>(std::floor(fx));
        columns_[static_cast<size_t>(x)] = {std::clamp(x0, 0, hw - 1), std::clamp(x0 + 1, 0, hw - 1),
                                            fx - static_cast<float>(x0)};
    }
    const float gain = intensity * 255.0f;
    auto add = [](uint8_t v, float g) {
        return static_cast<uint8_t>(std::min(255.0f, static_cast<float>(v) + g + 0.5f));
    };
    for (int y = 0; y < r.height; ++y) {
        Color32* row = image.Row(r.y + y) + r.x;
        const float fy = (static_cast<float>(y) + 0.5f) * 0.5f - 0.5f;
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(y0);
        const Vec3* upper = light_.data() + static_cast<size_t>(std::clamp(y0, 0, hh - 1)) * static_cast<size_t>(hw);
        const Vec3* lower =
            light_.data() + static_cast<size_t>(std::clamp(y0 + 1, 0, hh - 1)) * static_cast<size_t>(hw);
        for (int x = 0; x < r.width; ++x) {
            const Column& c = columns_[static_cast<size_t>(x)];
            const Vec3 top = upper[c.a] + (upper[c.b] - upper[c.a]) * c.t;
            const Vec3 bottom = lower[c.a] + (lower[c.b] - lower[c.a]) * c.t;
            const Vec3 glow = (top + (bottom - top) * ty) * gain;
            if (glow.x < 0.5f && glow.y < 0.5f && glow.z < 0.5f) continue;
            Color32& p = row[x];
            p.r = add(p.r, glow.x);
            p.g = add(p.g, glow.y);
            p.b = add(p.b, glow.z);
        }
    }
}

}  // namespace Engine
