#include "engine/effects/ColorGrading.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace Engine {

namespace {

constexpr int N = 32;
constexpr size_t kCells = static_cast<size_t>(N) * N * N;

// Where each 8-bit channel value falls in the baked table: the lower cell and the share of the
// next one.
struct Split {
    std::array<int, 256> cell{};
    std::array<float, 256> frac{};
    Split() {
        for (int v = 0; v < 256; ++v) {
            float p = static_cast<float>(v) / 255.0f * (N - 1);
            cell[static_cast<size_t>(v)] = std::min(N - 2, static_cast<int>(p));
            frac[static_cast<size_t>(v)] = p - static_cast<float>(cell[static_cast<size_t>(v)]);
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

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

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
    final_.assign(kCells, {});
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

void ColorGrading::Apply(RenderView& view) {
    if (mixDirty_) Bake();
    const float amount = Mathf::Clamp01(blendAmount);
    if (identity_ || !(amount > 0)) return;
    if (cacheKeys_.size() != kCacheSlots) {
        cacheKeys_.assign(kCacheSlots, 0);
        cacheColours_.assign(kCacheSlots, 0);
    }
    if (bakedAmount_ != amount) {
        for (size_t i = 0; i < kCells; ++i) final_[i] = Lerp3(GridColour(i), mix_[i], amount);
        bakedAmount_ = amount;
        std::fill(cacheKeys_.begin(), cacheKeys_.end(), 0u);
    }
    const RectInt r = ViewportRows(view);
    Image& image = view.target.GetImage();
    const Vec3* table = final_.data();
    constexpr size_t G = N, B = static_cast<size_t>(N) * N;
    // Pixels are read and written as whole words; `rgbBits` are the colour's bytes in a word,
    // whatever the byte order.
    auto word = [](const Color32& c) { return std::bit_cast<uint32_t>(c); };
    const uint32_t rgbBits = word(Color32{255, 255, 255, 0});
    uint32_t* keys = cacheKeys_.data();
    uint32_t* colours = cacheColours_.data();
    // The graded colour bits of a pixel's colour bits: from the cache, or sampled from the table
    // and kept.
    auto graded = [&](uint32_t rgb) {
        const size_t slot = ((rgb * 2654435761u) >> 20) & (kCacheSlots - 1);
        if (keys[slot] == rgb + 1) return colours[slot];
        const Color32 p = std::bit_cast<Color32>(rgb);
        const int r0 = kSplit.cell[p.r], g0 = kSplit.cell[p.g], b0 = kSplit.cell[p.b];
        const float fr = kSplit.frac[p.r], fg = kSplit.frac[p.g], fb = kSplit.frac[p.b];
        const Vec3* t = table + (static_cast<size_t>(b0) * N + static_cast<size_t>(g0)) * N + static_cast<size_t>(r0);
        Vec3 c0 = Lerp3(Lerp3(t[0], t[1], fr), Lerp3(t[G], t[G + 1], fr), fg);
        Vec3 c1 = Lerp3(Lerp3(t[B], t[B + 1], fr), Lerp3(t[B + G], t[B + G + 1], fr), fg);
        Vec3 c = Lerp3(c0, c1, fb);
        const uint32_t out = word(Color32{ToByte(c.x), ToByte(c.y), ToByte(c.z), 0});
        keys[slot] = rgb + 1;
        colours[slot] = out;
        return out;
    };
    for (int y = r.y; y < r.y + r.height; ++y) {
        Color32* row = image.Row(y);
        // Runs of one colour (the sky, a wall) are graded once.
        uint32_t lastIn = 0, lastOut = graded(0);
        for (int x = r.x; x < r.x + r.width; ++x) {
            uint32_t w = word(row[x]);
            const uint32_t rgb = w & rgbBits;
            if (rgb != lastIn) {
                lastIn = rgb;
                lastOut = graded(rgb);
            }
            w = (w & ~rgbBits) | lastOut;
            row[x] = std::bit_cast<Color32>(w);
        }
    }
}

}  // namespace Engine
