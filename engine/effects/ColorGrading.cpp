#include "engine/effects/ColorGrading.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace Engine {

namespace {

constexpr int N = 32;
constexpr size_t kCells = static_cast<size_t>(N) * N * N;

// The drawn table's whole-number steps: values are 128ths of a level, weights 16384ths, so a
// weighted pair fits 32 bits and every step keeps the table's colours within a small share of a
// level of the exact ones.
constexpr int kValueScale = 128;
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;

// Where each 8-bit channel value falls in the baked table: the lower cell and the share of the
// next one, also as the pair of weights (of the lower cell, of the next) in each of four lanes.
struct Split {
    std::array<int, 256> cell{};
    std::array<float, 256> frac{};
    struct alignas(16) Weights {
        int16_t w[8];
    };
    std::array<Weights, 256> weights{};
    Split() {
        for (int v = 0; v < 256; ++v) {
            const size_t i = static_cast<size_t>(v);
            float p = static_cast<float>(v) / 255.0f * (N - 1);
            cell[i] = std::min(N - 2, static_cast<int>(p));
            frac[i] = p - static_cast<float>(cell[i]);
            const int w = static_cast<int>(std::lround(frac[i] * kWeightOne));
            for (int k = 0; k < 4; ++k) {
                weights[i].w[2 * k] = static_cast<int16_t>(kWeightOne - w);
                weights[i].w[2 * k + 1] = static_cast<int16_t>(w);
            }
        }
    }
};
const Split kSplit;

Vec3 Lerp3(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

Vec3 GridColour(size_t i) {
    const float step = 1.0f / (N - 1);
    const size_t r = i % N, g = (i / N) % N, b = i / (static_cast<size_t>(N) * N);
    return {static_cast<float>(r) * step, static_cast<float>(g) * step, static_cast<float>(b) * step};
}

Vec3 SampleTable(const std::vector<Vec3>& table, Vec3 c) {
    auto split = [](float v, int& i0, float& f) {
        float p = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * (N - 1);
        i0 = std::min(N - 2, static_cast<int>(p));
        f = p - static_cast<float>(i0);
    };
    int r, g, b;
    float fr, fg, fb;
    split(c.x, r, fr);
    split(c.y, g, fg);
    split(c.z, b, fb);
    const size_t base = (static_cast<size_t>(b) * N + static_cast<size_t>(g)) * N + static_cast<size_t>(r);
    const Vec3* t = table.data() + base;
    constexpr size_t G = N, B = static_cast<size_t>(N) * N;
    Vec3 c0 = Lerp3(Lerp3(t[0], t[1], fr), Lerp3(t[G], t[G + 1], fr), fg);
    Vec3 c1 = Lerp3(Lerp3(t[B], t[B + 1], fr), Lerp3(t[B + G], t[B + G + 1], fr), fg);
    return Lerp3(c0, c1, fb);
}

}  // namespace

void ColorGrading::Awake() {
    Allocate();
    if (!defaultLut.empty()) SetDefaultLut(defaultLut);
    mixDirty_ = true;
}

std::shared_ptr<const Lut> ColorGrading::LoadLut(const std::string& path) const {
    if (path.empty()) return nullptr;
    try {
        return Lut::Load(path);
    } catch (const std::exception& e) {
        Console::Error("ColorGrading on " + Owner().Name() + " cannot use the colour lookup '" + path +
                       "': " + e.what());
        return nullptr;
    }
}

void ColorGrading::SetDefaultLut(const std::string& contentPath) {
    defaultLut = contentPath;
    SetDefaultLut(LoadLut(contentPath));
}

void ColorGrading::SetDefaultLut(std::shared_ptr<const Lut> lut) {
    default_ = std::move(lut);
    lookDirty_ = mixDirty_ = true;
}

void ColorGrading::Allocate() {
    if (mix_.size() == kCells) return;
    from_.assign(kCells, {});
    to_.assign(kCells, {});
    mix_.assign(kCells, {});
    drawn_.assign(kCells, {});
}

const ColorGrading::Entry* ColorGrading::Top() const {
    const Entry* top = nullptr;
    for (const Entry& e : entries_)
        if (!top || e.settings.priority > top->settings.priority ||
            (e.settings.priority == top->settings.priority && e.order > top->order))
            top = &e;
    return top;
}

bool ColorGrading::IsEntered(const LutVolume& volume) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == &volume; });
}

const LutVolume* ColorGrading::ActiveVolume() const {
    const Entry* top = Top();
    return top ? &top->settings : nullptr;
}

void ColorGrading::Enter(const LutVolume& volume) {
    if (IsEntered(volume)) return;
    if (mixDirty_) Bake();  // the look shown now, to blend from
    const Entry* top = Top();
    const void* before = top ? top->key : nullptr;
    entries_.push_back({&volume, volume, LoadLut(volume.lookupTexture), nextOrder_++});
    Changed(before, volume.enterBlendTime);
}

void ColorGrading::Leave(const LutVolume& volume) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == &volume; });
    if (it == entries_.end()) return;
    if (mixDirty_) Bake();
    const Entry* top = Top();
    const void* before = top ? top->key : nullptr;
    const float time = it->settings.enterBlendTime;
    entries_.erase(it);
    Changed(before, time);
}

void ColorGrading::LeaveAll() {
    if (entries_.empty()) return;
    if (mixDirty_) Bake();
    const Entry* top = Top();
    const void* before = top->key;
    const float time = top->settings.enterBlendTime;
    entries_.clear();
    Changed(before, time);
}

void ColorGrading::Changed(const void* before, float enterTime) {
    const Entry* top = Top();
    const void* after = top ? top->key : nullptr;
    if (before == after) return;
    lookDirty_ = mixDirty_ = true;
    if (!(enterTime > 0) || mix_.empty()) {
        blending_ = false;
        progress_ = 1;
        return;
    }
    std::copy(mix_.begin(), mix_.end(), from_.begin());
    blending_ = true;
    progress_ = 0;
    blendDuration_ = enterTime;
}

void ColorGrading::LateUpdate() {
    if (!blending_) return;
    progress_ += std::max(0.0f, FrameDelta(GetWorld().GetTime(), time)) / blendDuration_;
    if (progress_ > 1 - 1e-5f) {  // frame times that add up to the duration end it
        progress_ = 1;
        blending_ = false;
    }
    mixDirty_ = true;
}

Vec3 ColorGrading::Look(Vec3 c) const {
    const Entry* top = Top();
    if (!top) return default_ ? default_->Sample(c) : c;
    const float gain = std::exp2(top->settings.exposure);
    Vec3 x{std::min(1.0f, c.x * gain), std::min(1.0f, c.y * gain), std::min(1.0f, c.z * gain)};
    Vec3 y = top->lut ? top->lut->Sample(x) : x;
    return Lerp3(c, y, Mathf::Clamp01(top->settings.blendAmount));
}

void ColorGrading::Bake() {
    Allocate();        // in case it is used before it woke
    if (lookDirty_) {  // the look blended to: once per change of the volume that shows
        for (size_t i = 0; i < kCells; ++i) to_[i] = Look(GridColour(i));
        lookDirty_ = false;
    }
    identity_ = !blending_ && entries_.empty() && !default_;
    if (blending_)
        for (size_t i = 0; i < kCells; ++i) mix_[i] = Lerp3(from_[i], to_[i], progress_);
    else std::copy(to_.begin(), to_.end(), mix_.begin());
    mixDirty_ = false;
    bakedAmount_ = -1;
}

Vec3 ColorGrading::Grade(Vec3 c) {
    if (mixDirty_) Bake();
    const float amount = Mathf::Clamp01(blendAmount);
    return Lerp3(c, SampleTable(mix_, c), amount);
}

namespace {

// The graded colour bits (red, green and blue bytes, alpha 0) of a colour, from the drawn table:
// along red within each of the four pairs of cells around it, then along green, then along
// blue, each step rounded back to 128ths of a level.
template <class Pair> [[gnu::always_inline]] inline uint32_t GradeBits(const Pair* table, Color32 p) {
    constexpr size_t G = N, B = static_cast<size_t>(N) * N;
    const size_t base = (static_cast<size_t>(kSplit.cell[p.b]) * N + static_cast<size_t>(kSplit.cell[p.g])) * N +
                        static_cast<size_t>(kSplit.cell[p.r]);
    const Pair* t = table + base;
#if defined(__SSE2__)
    const __m128i wr = _mm_load_si128(reinterpret_cast<const __m128i*>(&kSplit.weights[p.r]));
    const __m128i wg = _mm_load_si128(reinterpret_cast<const __m128i*>(&kSplit.weights[p.g]));
    const __m128i wb = _mm_load_si128(reinterpret_cast<const __m128i*>(&kSplit.weights[p.b]));
    const __m128i half = _mm_set1_epi32(1 << (kWeightBits - 1));
    auto down = [&](__m128i x) { return _mm_srai_epi32(_mm_add_epi32(x, half), kWeightBits); };
    auto at = [&](size_t i) { return _mm_madd_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(t + i)), wr); };
    // Lanes of 32 bits: red, green, blue, 0 of each corner pair along red.
    const __m128i lowG = _mm_packs_epi32(down(at(0)), down(at(B)));       // g0 b0 | g0 b1
    const __m128i highG = _mm_packs_epi32(down(at(G)), down(at(B + G)));  // g1 b0 | g1 b1
    const __m128i b0 = _mm_madd_epi16(_mm_unpacklo_epi16(lowG, highG), wg);
    const __m128i b1 = _mm_madd_epi16(_mm_unpackhi_epi16(lowG, highG), wg);
    const __m128i both = _mm_packs_epi32(down(b0), down(b1));  // b0 | b1
    const __m128i graded = _mm_madd_epi16(_mm_unpacklo_epi16(both, _mm_unpackhi_epi64(both, both)), wb);
    const __m128i levels = _mm_srai_epi32(_mm_add_epi32(graded, _mm_set1_epi32(kValueScale << (kWeightBits - 1))),
                                          kWeightBits + 7);
    const __m128i words = _mm_packs_epi32(levels, levels);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
    // The same steps one channel at a time.
    const int16_t* wr = kSplit.weights[p.r].w;
    const int16_t* wg = kSplit.weights[p.g].w;
    const int16_t* wb = kSplit.weights[p.b].w;
    auto down = [](int x) { return (x + (1 << (kWeightBits - 1))) >> kWeightBits; };
    auto pair = [](int a, int b, const int16_t* w) { return a * w[0] + b * w[1]; };
    uint8_t out[3] = {0, 0, 0};
    for (int ch = 0; ch < 3; ++ch) {
        auto alongRed = [&](size_t i) { return down(pair(t[i].v[2 * ch], t[i].v[2 * ch + 1], wr)); };
        const int b0 = down(pair(alongRed(0), alongRed(G), wg));
        const int b1 = down(pair(alongRed(B), alongRed(B + G), wg));
        const int level = (pair(b0, b1, wb) + (kValueScale << (kWeightBits - 1))) >> (kWeightBits + 7);
        out[ch] = static_cast<uint8_t>(std::clamp(level, 0, 255));
    }
    return std::bit_cast<uint32_t>(Color32{out[0], out[1], out[2], 0});
#endif
}

int16_t ToSteps(float v) {
    return static_cast<int16_t>(std::clamp(v, 0.0f, 1.0f) * (255.0f * kValueScale) + 0.5f);
}

}  // namespace

void ColorGrading::Apply(RenderView& view) {
    if (mixDirty_) Bake();
    const float amount = Mathf::Clamp01(blendAmount);
    if (identity_ || !(amount > 0)) return;
    if (bakedAmount_ != amount) {
        // Each cell's steps go in its own pair and in its left neighbour's (the last cell of a
        // row is never the lower one of a pair: it holds itself twice).
        for (size_t i = 0; i < kCells; ++i) {
            const Vec3 c = Lerp3(GridColour(i), mix_[i], amount);
            const int16_t r = ToSteps(c.x), g = ToSteps(c.y), b = ToSteps(c.z);
            int16_t* own = drawn_[i].v;
            own[0] = r, own[2] = g, own[4] = b, own[6] = own[7] = 0;
            if (i % N == N - 1) own[1] = r, own[3] = g, own[5] = b;
            if (i % N != 0) {
                int16_t* left = drawn_[i - 1].v;
                left[1] = r, left[3] = g, left[5] = b;
            }
        }
        bakedAmount_ = amount;
    }
    const RectInt r = ViewportRows(view);
    Image& image = view.target.GetImage();
    const CellPair* table = drawn_.data();
    // Pixels are read and written as whole words; `rgbBits` are the colour's bytes in a word,
    // whatever the byte order.
    auto word = [](const Color32& c) { return std::bit_cast<uint32_t>(c); };
    const uint32_t rgbBits = word(Color32{255, 255, 255, 0});
    for (int y = r.y; y < r.y + r.height; ++y) {
        Color32* row = image.Row(y);
        // Runs of one colour (the sky, a wall) are graded once.
        uint32_t lastIn = 0, lastOut = GradeBits(table, Color32{0, 0, 0, 0});
        for (int x = r.x; x < r.x + r.width; ++x) {
            uint32_t w = word(row[x]);
            const uint32_t rgb = w & rgbBits;
            if (rgb != lastIn) {
                lastIn = rgb;
                lastOut = GradeBits(table, std::bit_cast<Color32>(rgb));
            }
            w = (w & ~rgbBits) | lastOut;
            row[x] = std::bit_cast<Color32>(w);
        }
    }
}

}  // namespace Engine
