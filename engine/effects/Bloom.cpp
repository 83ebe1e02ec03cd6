#include "engine/effects/Bloom.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

namespace {

// One pass of a 5-tap binomial blur along each row of a plane of `rows` rows of `count` values;
// the edges repeat the last value. `line` is scratch space of count + 4.
void BlurRows(float* plane, int count, int rows, std::vector<float>& line) {
    line.resize(static_cast<size_t>(count) + 4);
    float* l = line.data() + 2;
    for (int y = 0; y < rows; ++y) {
        float* row = plane + static_cast<size_t>(y) * static_cast<size_t>(count);
        std::memcpy(l, row, static_cast<size_t>(count) * sizeof(float));
        l[-2] = l[-1] = row[0];
        l[count] = l[count + 1] = row[count - 1];
        for (int i = 0; i < count; ++i) row[i] = (l[i - 2] + l[i - 1] * 4 + l[i] * 6 + l[i + 1] * 4 + l[i + 2]) / 16.0f;
    }
}

// The same pass down the columns, a whole row at a time; `copy` is scratch space of the plane's
// size.
void BlurColumns(float* plane, int count, int rows, std::vector<float>& copy) {
    const size_t n = static_cast<size_t>(count) * static_cast<size_t>(rows);
    copy.resize(n);
    std::memcpy(copy.data(), plane, n * sizeof(float));
    auto row = [&](int y) { return copy.data() + static_cast<size_t>(std::clamp(y, 0, rows - 1)) * count; };
    for (int y = 0; y < rows; ++y) {
        const float *a = row(y - 2), *b = row(y - 1), *c = row(y), *d = row(y + 1), *e = row(y + 2);
        float* out = plane + static_cast<size_t>(y) * static_cast<size_t>(count);
        for (int i = 0; i < count; ++i) out[i] = (a[i] + b[i] * 4 + c[i] * 6 + d[i] * 4 + e[i]) / 16.0f;
    }
}

// Whether any of the four pixels from `p` on has a channel of at least `least` (1 to 255).
inline bool AnyBright4(const Color32* p, int least) {
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // The brightest of red, green and blue in the low byte of each pixel's lane.
    const __m128i m = _mm_max_epu8(_mm_max_epu8(v, _mm_srli_epi32(v, 8)), _mm_srli_epi32(v, 16));
    const __m128i low = _mm_and_si128(m, _mm_set1_epi32(0xFF));
    return _mm_movemask_epi8(_mm_cmpgt_epi32(low, _mm_set1_epi32(least - 1))) != 0;
#else
    for (int i = 0; i < 4; ++i)
        if (std::max({p[i].r, p[i].g, p[i].b}) >= least) return true;
    return false;
#endif
}

}  // namespace

void Bloom::Apply(RenderView& view) {
    if (!(intensity > 0)) return;
    const RectInt r = ViewportRows(view);
    if (r.Empty()) return;
    const int hw = (r.width + 1) / 2, hh = (r.height + 1) / 2;
    const size_t cells = static_cast<size_t>(hw) * static_cast<size_t>(hh);
    for (auto& plane : light_) plane.assign(cells, 0.0f);
    Image& image = view.target.GetImage();
    const float th = std::clamp(threshold, 0.0f, 1.0f);

    // What a pixel gives off for each brightest channel: nothing at or below the threshold.
    int least = 256;  // the darkest brightest channel that gives off light
    for (int v = 255; v >= 0; --v) {
        const float m = static_cast<float>(v) / 255.0f;
        if (m <= th) {
            share_[static_cast<size_t>(v)] = 0;
            continue;
        }
        share_[static_cast<size_t>(v)] = (m - th) / m * (1.0f / 255.0f) * 0.25f;
        least = v;
    }

    // What each pixel gives off, gathered into half-resolution cells; dark stretches are passed
    // over four pixels at a time.
    bool any = false;
    if (least <= 255) {
        float* lr = light_[0].data();
        float* lg = light_[1].data();
        float* lb = light_[2].data();
        for (int y = 0; y < r.height; ++y) {
            const Color32* row = image.Row(r.y + y) + r.x;
            const size_t line = static_cast<size_t>(y / 2) * static_cast<size_t>(hw);
            int x = 0;
            while (x < r.width) {
                if (x + 4 <= r.width && !AnyBright4(row + x, least)) {
                    x += 4;
                    continue;
                }
                const int end = std::min(r.width, x + 4);
                for (; x < end; ++x) {
                    const Color32 p = row[x];
                    const int m = std::max({p.r, p.g, p.b});
                    if (m < least) continue;
                    const float k = share_[static_cast<size_t>(m)];
                    const size_t c = line + static_cast<size_t>(x / 2);
                    lr[c] += p.r * k;
                    lg[c] += p.g * k;
                    lb[c] += p.b * k;
                    any = true;
                }
            }
        }
    }
    if (!any) return;

    for (int pass = 0; pass < 2; ++pass)
        for (auto& plane : light_) {
            BlurRows(plane.data(), hw, hh, scratch_);
            BlurColumns(plane.data(), hw, hh, scratch_);
        }

    // Added back, each pixel reading its half-resolution neighbourhood bilinearly: every cell row
    // is first spread to full width (pixel x lies between cells a and b, t of the way), then each
    // picture row mixes the two cell rows around it.
    const size_t w = static_cast<size_t>(r.width);
    for (auto& plane : wide_) plane.resize(w * static_cast<size_t>(hh));
    columns_.resize(w);
    for (int x = 0; x < r.width; ++x) {
        const float fx = (static_cast<float>(x) + 0.5f) * 0.5f - 0.5f;
        const int x0 = static_cast<int>(std::floor(fx));
        columns_[static_cast<size_t>(x)] = {std::clamp(x0, 0, hw - 1), std::clamp(x0 + 1, 0, hw - 1),
                                            fx - static_cast<float>(x0)};
    }
    for (size_t ch = 0; ch < 3; ++ch)
        for (int y = 0; y < hh; ++y) {
            const float* cellRow = light_[ch].data() + static_cast<size_t>(y) * static_cast<size_t>(hw);
            float* out = wide_[ch].data() + static_cast<size_t>(y) * w;
            for (size_t x = 0; x < w; ++x) {
                const Column& c = columns_[x];
                out[x] = cellRow[c.a] + (cellRow[c.b] - cellRow[c.a]) * c.t;
            }
        }
    const float gain = intensity * 255.0f;
    for (auto& plane : glow_) plane.resize(w);
    for (int y = 0; y < r.height; ++y) {
        const float fy = (static_cast<float>(y) + 0.5f) * 0.5f - 0.5f;
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(y0);
        const size_t upper = static_cast<size_t>(std::clamp(y0, 0, hh - 1)) * w;
        const size_t lower = static_cast<size_t>(std::clamp(y0 + 1, 0, hh - 1)) * w;
        for (size_t ch = 0; ch < 3; ++ch) {
            const float* top = wide_[ch].data() + upper;
            const float* bottom = wide_[ch].data() + lower;
            float* g = glow_[ch].data();
            for (size_t x = 0; x < w; ++x) g[x] = (top[x] + (bottom[x] - top[x]) * ty) * gain;
        }
        const float* gr = glow_[0].data();
        const float* gg = glow_[1].data();
        const float* gb = glow_[2].data();
        Color32* row = image.Row(r.y + y) + r.x;
        auto add = [](uint8_t v, float g) {
            return static_cast<uint8_t>(std::min(255.0f, static_cast<float>(v) + g + 0.5f));
        };
        for (size_t x = 0; x < w; ++x) {
            if (gr[x] < 0.5f && gg[x] < 0.5f && gb[x] < 0.5f) continue;
            Color32& p = row[x];
            p.r = add(p.r, gr[x]);
            p.g = add(p.g, gg[x]);
            p.b = add(p.b, gb[x]);
        }
    }
}

}  // namespace Engine
