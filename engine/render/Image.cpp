#include "engine/render/Image.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace Engine {

static_assert(sizeof(Color32) == 4, "pixels are copied to and from SDL surfaces as RGBA bytes");

Color32 Color32::From(Color c) {
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

RectInt RectInt::Intersect(const RectInt& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

Image::Image(int width, int height, Color32 fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

Color32 Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return Row(y)[x];
}

void Image::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Row(y)[x] = c;
}

void Image::Fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

Image Image::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) throw ImageError("Cannot read the image " + file.string() + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw ImageError("Cannot convert the image " + file.string() + ": " + SDL_GetError());
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.Row(y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    if (Empty()) throw ImageError("Cannot write the image " + file.string() + ": the image is empty");
    // SDL only reads the pixels here, but its interface is not const.
    void* data = const_cast<Color32*>(pixels_.data());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(data, width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw ImageError("Cannot write the image " + file.string() + ": " + SDL_GetError());
    int rc = IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw ImageError("Cannot write the image " + file.string() + ": " + IMG_GetError());
}

}  // namespace Engine
