/*
 * Makes sprites and caches the images read from disk. Every factory ends in the FromImage overload
 * that takes a rectangle, which validates the input, clips the rectangle and scans the alpha once,
 * so that drawing need not inspect pixels to choose between copying and blending. Load gets its
 * image from LoadImage, which checks the path and then looks in a cache keyed by the full file
 * path. Sprites share ownership of their image, so emptying the cache leaves existing sprites
 * usable.
 */
#include "engine/render/Sprite.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/Application.hpp"
#include "engine/FileSystem.hpp"

namespace Engine {

namespace fs = std::filesystem;

Color32 Sprite::PixelAt(int x, int y) const {
    if (!texture || x < 0 || y < 0 || x >= rect.width || y >= rect.height) return {};
    return texture->GetPixel(rect.x + x, rect.y + y);
}

SpriteRef Sprites::FromImage(std::shared_ptr<const Image> image, RectInt rect, Vec2 pivot, float ppu,
                             std::string name) {
    if (!image) throw std::invalid_argument("A sprite needs an image");
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // Size() divides by this number.
    if (!(ppu > 0)) throw std::invalid_argument("A sprite needs a positive number of pixels per unit");
    auto s = std::make_shared<Sprite>();
    // The clip must come before the image is moved away on the next line. The pivot then applies
    // to the clipped rectangle: 16 pixels starting at x = 24 of a 32-pixel-wide image leave a
    // sprite 8 wide.
    s->rect = rect.Intersect({0, 0, image->Width(), image->Height()});
    s->texture = std::move(image);
    s->pivot = pivot;
    s->pixelsPerUnit = ppu;
    s->name = std::move(name);
    s->alpha = AlphaOf(*s->texture, s->rect);
    s->opaqueRows.resize(static_cast<size_t>(s->rect.height));
    for (int y = 0; y < s->rect.height; ++y) {
        const Color32* row = s->texture->Row(s->rect.y + y) + s->rect.x;
        s->opaqueRows[static_cast<size_t>(y)] =
            std::all_of(row, row + s->rect.width, [](const Color32& c) { return c.a == 255; });
    }
    return s;
}

SpriteAlpha Sprites::AlphaOf(const Image& image, RectInt rect) {
    rect = rect.Intersect({0, 0, image.Width(), image.Height()});
    bool partial = false, clear = false;
    // Partial alpha outranks full transparency, so the scan ends after the first row that has
    // some. A rectangle without pixels sets neither flag and counts as Opaque.
    for (int y = rect.y; y < rect.y + rect.height && !partial; ++y) {
        const Color32* row = image.Row(y);
        for (int x = rect.x; x < rect.x + rect.width; ++x) {
            const uint8_t a = row[x].a;
            if (a == 0) clear = true;
            else if (a != 255) partial = true;
        }
    }
    return partial ? SpriteAlpha::Blended : clear ? SpriteAlpha::Cutout : SpriteAlpha::Opaque;
}

SpriteRef Sprites::FromImage(std::shared_ptr<const Image> image, Vec2 pivot, float ppu, std::string name) {
    if (!image) throw std::invalid_argument("A sprite needs an image");
    // The size is read before the call that moves the image, because the order in which arguments
    // are evaluated is not fixed.
    RectInt all{0, 0, image->Width(), image->Height()};
    return FromImage(std::move(image), all, pivot, ppu, std::move(name));
}

SpriteRef Sprites::Solid(int width, int height, Color32 color, Vec2 pivot, std::string name) {
    return FromImage(std::make_shared<Image>(width, height, color), pivot, kPixelsPerUnit, std::move(name));
}

SpriteRef Sprites::Procedural(int width, int height, const std::function<Color32(int, int)>& pixel, Vec2 pivot,
                              std::string name) {
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x) image->SetPixel(x, y, pixel(x, y));
    return FromImage(std::move(image), pivot, kPixelsPerUnit, std::move(name));
}

std::vector<SpriteRef> Sprites::Grid(std::shared_ptr<const Image> image, int cw, int ch, Vec2 pivot, float ppu) {
    if (!image) throw std::invalid_argument("A sprite needs an image");
    if (cw <= 0 || ch <= 0) throw std::invalid_argument("Sprite cells need a positive size");
    std::vector<SpriteRef> out;
    // Only whole cells are cut: a 20-pixel-wide image with 8-pixel cells gives columns at x = 0
    // and 8, and the last 4 pixels are left out. Each sprite is named by its index in the result,
    // starting at "0".
    for (int y = 0; y + ch <= image->Height(); y += ch)
        for (int x = 0; x + cw <= image->Width(); x += cw)
            out.push_back(FromImage(image, {x, y, cw, ch}, pivot, ppu, std::to_string(out.size())));
    return out;
}

namespace {
std::map<fs::path, std::shared_ptr<const Image>>& Cache() {
    static std::map<fs::path, std::shared_ptr<const Image>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const Image> Sprites::LoadImage(const std::string& contentPath) {
    fs::path rel(contentPath);
    // The root name is tested separately because a Windows path such as "C:a.png" is not absolute,
    // yet joining it could replace the content folder.
    if (contentPath.empty() || rel.is_absolute() || rel.has_root_name())
        throw std::invalid_argument("Image path must be relative to the content folder: \"" + contentPath + "\"");
    // A ".." is refused wherever it stands, so "a/../b.png" fails even though it would resolve to
    // a place inside.
    for (const fs::path& part : rel)
        if (part == "..")
            throw std::invalid_argument("Image path must stay inside the content folder: \"" + contentPath + "\"");
    fs::path file = Application::ContentPath() / rel;
    auto& cache = Cache();
    // Paths enter the cache only after passing the check below, so a hit returns without repeating
    // it.
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    // The text of the path stays inside; a symbolic link on the way may still lead out.
    if (!FileSystem::IsInside(file, Application::ContentPath()))
        throw std::invalid_argument("Image path must stay inside the content folder: \"" + contentPath + "\"");
    // When loading throws, nothing has been cached, and the next call tries the file again.
    auto image = std::make_shared<const Image>(Image::Load(file));
    cache.emplace(file, image);
    return image;
}

SpriteRef Sprites::Load(const std::string& contentPath, Vec2 pivot, float ppu) {
    return FromImage(LoadImage(contentPath), pivot, ppu, fs::path(contentPath).stem().string());
}

void Sprites::ClearCache() { Cache().clear(); }

}  // namespace Engine
