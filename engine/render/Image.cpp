/*
 * Keeps RGBA pixels in memory, top row first, and moves them to and from PNG files through
 * SDL_image. Load reads the bytes and hands them to Decode, which checks the signature, the stated
 * size and the chunk layout before SDL sees the data, then converts the decoded surface to RGBA
 * and copies its rows. SavePng goes the other way, lending the pixels to a surface. The failures
 * detected here are thrown as ImageError with the name of the file.
 */
#include "engine/render/Image.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/FileSystem.hpp"

namespace Engine {

static_assert(sizeof(Color32) == 4, "pixels are copied to and from SDL surfaces as RGBA bytes");

// Clamps first so that the cast to a byte cannot wrap, then rounds to nearest: 0.5 gives 127.5,
// stored as 128.
Color32 Color32::From(Color c) {
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

RectInt RectInt::Intersect(const RectInt& o) const {
    // Far edges are exclusive. {0, 0, 10, 10} with {5, 5, 10, 10} gives edges 5 and 10, hence {5,
    // 5, 5, 5}; rectangles that only touch give zero size.
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Negative sizes become 0. The pixel count uses the clamped members, so they must stay declared
// before pixels_, and it is multiplied as size_t so that it does not overflow an int.
Image::Image(int width, int height, Color32 fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

Color32 Image::GetPixel(int x, int y) const {
    // Row does no bounds check of its own, so the coordinates must be tested before it is called.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return Row(y)[x];
}

void Image::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Row(y)[x] = c;
}

void Image::Fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

namespace {

void CheckSize(std::uint64_t width, std::uint64_t height, const std::string& name) {
    // The sides are tested first, so the product cannot overflow for any 32-bit sizes from a
    // header. With the present limits 4096x4096x4 is exactly 64 MB, which is still accepted.
    if (width > static_cast<std::uint64_t>(Image::MaxSide) || height > static_cast<std::uint64_t>(Image::MaxSide) ||
        width * height * 4 > Image::MaxDecodedBytes)
        throw ImageError("Cannot read the image " + name + ": it is " + std::to_string(width) + "x" +
                         std::to_string(height) + " pixels, larger than the " + std::to_string(Image::MaxSide) +
                         " pixels a side and " + std::to_string(Image::MaxDecodedBytes >> 20) +
                         " MB the game reads");
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

}  // namespace

Image Image::Load(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = FileSystem::ReadAllBytes(file);
    } catch (const FileError& e) { throw ImageError("Cannot read the image " + file.string() + ": " + e.what()); }
    return Decode(bytes, file.string());
}

Image Image::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    // The game's pictures are PNGs, which state their size in their first chunk: a small file
    // that would decode into gigabytes is refused before the decoder allocates anything.
    static constexpr std::uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), pngSignature, 8) != 0)
        throw ImageError("Cannot read the image " + name + ": it is not a PNG file");
    // The first chunk follows the 8 signature bytes: its length is at 8, its type at 12, the width
    // at 16 and the height at 20, so 24 bytes are needed.
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        throw ImageError("Cannot read the image " + name + ": the PNG has no header chunk");
    CheckSize(BigEndian32(bytes.data() + 16), BigEndian32(bytes.data() + 20), name);
    // The chunks must lie inside the file and end with the end chunk: the decoder asked to read
    // a chunk that runs past the end waits for bytes that never come (a 242-byte file held it
    // for ever).
    bool ended = false;
    // A chunk is length, type, data and checksum, 12 bytes plus the data: a 13-byte header chunk
    // moves `at` from 8 to 33. The checks keep `at` within the file, so the unsigned subtractions
    // cannot wrap.
    for (std::size_t at = 8; !ended;) {
        if (bytes.size() - at < 12) throw ImageError("Cannot read the image " + name + ": the PNG is cut short");
        const std::uint32_t length = BigEndian32(bytes.data() + at);
        if (length > 0x7fffffffu || length > bytes.size() - at - 12)
            throw ImageError("Cannot read the image " + name + ": a PNG chunk runs past the end of the file");
        ended = std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0;
        at += 12 + static_cast<std::size_t>(length);
    }
    // The stream reads straight from `bytes` without copying, so they must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX)));
    if (!rw) throw ImageError("Cannot read the image " + name + ": " + SDL_GetError());
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    if (!loaded) throw ImageError("Cannot read the image " + name + ": " + IMG_GetError());
    try {
        CheckSize(static_cast<std::uint64_t>(std::max(0, loaded->w)), static_cast<std::uint64_t>(std::max(0, loaded->h)),
                  name);
    } catch (...) {
        // A surface has no destructor to free it when the exception leaves.
        SDL_FreeSurface(loaded);
        throw;
    }
    // Palette, grey and other layouts all become bytes in the order r, g, b, a, which is the
    // layout of Color32.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw ImageError("Cannot convert the image " + name + ": " + SDL_GetError());
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while Image rows
    // are packed.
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
    // The surface borrows the pixels, so freeing it leaves the image intact.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(data, width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw ImageError("Cannot write the image " + file.string() + ": " + SDL_GetError());
    int rc = IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw ImageError("Cannot write the image " + file.string() + ": " + IMG_GetError());
}

}  // namespace Engine
