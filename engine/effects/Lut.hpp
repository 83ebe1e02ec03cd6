#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/Image.hpp"

namespace Engine {

/// A colour lookup table: a cube of size × size × size colours that a colour (red, green and
/// blue from 0 to 1) is looked up in, between the cells by trilinear interpolation.
///
/// In an image the cube is a strip of `size` squares side by side, size × size pixels each,
/// so the image is size² pixels wide and size pixels high: square b (from the left) holds the
/// colours of blue b / (size − 1); inside a square the column is red and the row (from the top)
/// is green. The identity strip thus grows red to the right, green downwards and blue from
/// square to square.
class Lut {
public:
    /// The identity cube (every colour maps to itself); size is at least 2.
    explicit Lut(int size = 16);

    /// The cube of a strip image; ImageError when the image is not size² × size (size ≥ 2).
    static Lut FromStrip(const Image& strip);
    /// The strip of this cube (the inverse of FromStrip, up to rounding to 8 bits).
    Image ToStrip() const;
    /// Reads a strip from a content path ("Luts/Night.png", relative to the content folder and
    /// not leaving it); the same path gives the same table until ClearCache. ImageError naming
    /// the file when it cannot be read or is not a strip; std::invalid_argument for a path that
    /// leaves the content folder.
    static std::shared_ptr<const Lut> Load(const std::string& contentPath);
    static void ClearCache();

    int Size() const { return size_; }
    Vec3 At(int r, int g, int b) const { return cells_[Index(r, g, b)]; }
    void Set(int r, int g, int b, Vec3 colour) { cells_[Index(r, g, b)] = colour; }
    /// The colour `rgb` maps to (components clamped to 0..1 first).
    Vec3 Sample(Vec3 rgb) const;

private:
    size_t Index(int r, int g, int b) const {
        return (static_cast<size_t>(b) * static_cast<size_t>(size_) + static_cast<size_t>(g)) *
                   static_cast<size_t>(size_) +
               static_cast<size_t>(r);
    }
    int size_ = 0;
    std::vector<Vec3> cells_;
};

}  // namespace Engine
