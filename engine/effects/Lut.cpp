/*
 * Builds colour cubes from strip images, writes them back as strips and samples them between
 * cells. Load checks a content path, looks in a cache shared by the whole process and only then
 * reads the image and passes it to FromStrip. The tables are handed out as shared pointers to
 * const, so those in use outlive ClearCache.
 */
#include "engine/effects/Lut.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/Application.hpp"
#include "engine/FileSystem.hpp"

namespace Engine {

// A size below 2 is raised to 2: the step divides by size - 1, and Sample needs two cells along
// each axis.
Lut::Lut(int size) : size_(std::max(2, size)) {
    cells_.resize(static_cast<size_t>(size_) * static_cast<size_t>(size_) * static_cast<size_t>(size_));
    const float step = 1.0f / static_cast<float>(size_ - 1);
    for (int b = 0; b < size_; ++b)
        for (int g = 0; g < size_; ++g)
            for (int r = 0; r < size_; ++r) Set(r, g, b, {r * step, g * step, b * step});
}

Lut Lut::FromStrip(const Image& strip) {
    const int n = strip.Height();
    if (n < 2 || strip.Width() != n * n)
        throw ImageError("a colour lookup strip is size*size pixels wide and size high (size 2 or more), not " +
                         std::to_string(strip.Width()) + "x" + std::to_string(n));
    Lut lut(n);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                // Blue picks the square and red the column in it: with n = 16, the cell of red 3,
                // green 5, blue 2 is pixel (35, 5).
                Color c = strip.GetPixel(b * n + r, g).ToColor();
                lut.Set(r, g, b, {c.r, c.g, c.b});
            }
    return lut;
}

Image Lut::ToStrip() const {
    Image strip(size_ * size_, size_);
    for (int b = 0; b < size_; ++b)
        for (int g = 0; g < size_; ++g)
            for (int r = 0; r < size_; ++r) {
                Vec3 c = At(r, g, b);
                strip.SetPixel(b * size_ + r, g, Color32::From({c.x, c.y, c.z, 1}));
            }
    return strip;
}

namespace {

std::map<std::string, std::shared_ptr<const Lut>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Lut>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const Lut> Lut::Load(const std::string& contentPath) {
    const std::filesystem::path rel(contentPath);
    // A root name or root directory is refused even when the path is not absolute, as joining it
    // with `/` could discard the content folder.
    if (contentPath.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        throw std::invalid_argument("colour lookup path '" + contentPath + "' must be relative to the content folder");
    for (const auto& part : rel)
        if (part == "..")
            throw std::invalid_argument("colour lookup path '" + contentPath + "' leaves the content folder");
    const std::filesystem::path file = Application::ContentPath() / rel;
    // The normalised path is the key, so "Luts/./Night.png" and "Luts/Night.png" share one table.
    const std::string key = file.lexically_normal().string();
    auto& cache = Cache();
    // A hit skips the check for links below, since a path enters the cache only after passing it.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // The text of the path stays inside; a symbolic link on the way may still lead out.
    if (!FileSystem::IsInside(file, Application::ContentPath()))
        throw std::invalid_argument("colour lookup path '" + contentPath + "' leaves the content folder");
    Image strip = Image::Load(file);
    std::shared_ptr<const Lut> lut;
    // FromStrip knows only the image's sizes, so its error is thrown again with the file's name in
    // front. A failed load stores nothing, and the next call reads the file again.
    try {
        lut = std::make_shared<const Lut>(FromStrip(strip));
    } catch (const ImageError& e) { throw ImageError(file.string() + ": " + e.what()); }
    cache[key] = lut;
    return lut;
}

void Lut::ClearCache() { Cache().clear(); }

Vec3 Lut::Sample(Vec3 rgb) const {
    const float scale = static_cast<float>(size_ - 1);
    // Finds the lower cell and the share of the next one. With size 16, 0.5 gives p = 7.5, cell 7
    // and share 0.5; 1.0 gives cell 14 and share 1, so that cell + 1 stays inside the cube. NaN
    // and infinities count as 0.
    auto split = [&](float v, int& i0, float& f) {
        float p = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * scale;
        i0 = std::min(size_ - 2, static_cast<int>(p));
        f = p - static_cast<float>(i0);
    };
    int r0, g0, b0;
    float fr, fg, fb;
    split(rgb.x, r0, fr);
    split(rgb.y, g0, fg);
    split(rgb.z, b0, fb);
    auto lerp = [](Vec3 a, Vec3 b, float t) { return a + (b - a) * t; };
    // The two digits are the steps in green and blue; red is already blended within each corner.
    Vec3 c00 = lerp(At(r0, g0, b0), At(r0 + 1, g0, b0), fr);
    Vec3 c10 = lerp(At(r0, g0 + 1, b0), At(r0 + 1, g0 + 1, b0), fr);
    Vec3 c01 = lerp(At(r0, g0, b0 + 1), At(r0 + 1, g0, b0 + 1), fr);
    Vec3 c11 = lerp(At(r0, g0 + 1, b0 + 1), At(r0 + 1, g0 + 1, b0 + 1), fr);
    return lerp(lerp(c00, c10, fg), lerp(c01, c11, fg), fb);
}

}  // namespace Engine
