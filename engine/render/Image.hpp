#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace Engine {

/// An 8-bit RGBA colour, as pixels are stored.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;
    /// From 0xRRGGBB, opaque.
    static constexpr Color32 Hex(uint32_t rgb) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
    }
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

/// A rectangle of whole pixels.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const RectInt&) const = default;
    constexpr bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    /// The part of this rectangle inside `other`.
    RectInt Intersect(const RectInt& other) const;
};

class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// RGBA pixels, rows from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color32 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    /// Transparent outside the image.
    Color32 GetPixel(int x, int y) const;
    /// Ignored outside the image.
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);
    const std::vector<Color32>& Pixels() const { return pixels_; }
    std::vector<Color32>& Pixels() { return pixels_; }
    Color32* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
    const Color32* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }

    /// The widest or tallest picture that is read; the game's largest sheet is a few hundred
    /// pixels on a side.
    static constexpr int MaxSide = 4096;
    /// The most bytes a read picture may take once decoded (RGBA).
    static constexpr std::uint64_t MaxDecodedBytes = std::uint64_t{64} << 20;

    /// Reads a PNG; ImageError naming the file when it cannot, when it is another kind of file,
    /// or when the picture is larger than MaxSide or MaxDecodedBytes.
    static Image Load(const std::filesystem::path& file);
    /// The same from the bytes of a PNG file; `name` names it in error messages. The size is
    /// checked in the file's header, before anything is decoded.
    static Image Decode(std::span<const std::uint8_t> bytes, const std::string& name);
    /// Writes a PNG; ImageError naming the file when it cannot.
    void SavePng(const std::filesystem::path& file) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace Engine
