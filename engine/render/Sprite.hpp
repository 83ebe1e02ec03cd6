#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/Image.hpp"

namespace Engine {

/// The game's art scale: 8 pixels make one world unit.
constexpr float kPixelsPerUnit = 8.0f;

/// What the alpha of a sprite's pixels is like, so that drawing can copy rather than blend.
enum class SpriteAlpha : uint8_t {
    Unknown,  // not looked at: every pixel is blended by its alpha
    Opaque,   // every pixel has full alpha
    Cutout,   // every pixel has full alpha or none
    Blended,  // some pixels are partly transparent
};

/// A part of an image drawn as one picture: the pixel rectangle (from the image's top left),
/// the pivot (0..1 of the rectangle, from its bottom left) that sits on the owner's position,
/// and the pixels per world unit.
struct Sprite {
    std::shared_ptr<const Image> texture;
    RectInt rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kPixelsPerUnit;
    std::string name;
    /// Found when the sprite is made from its image.
    SpriteAlpha alpha = SpriteAlpha::Unknown;
    /// For each row of the rectangle from its top, 1 when every pixel of the row is opaque (so
    /// that the row is copied even in a sprite with cut-out parts); found with `alpha`, and empty
    /// when not looked at.
    std::vector<uint8_t> opaqueRows;

    /// Size in world units.
    Vec2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    Color32 PixelAt(int x, int y) const;  // in the rectangle, from its top left
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// Makes sprites: from images, as placeholders drawn in code, and from PNG files of the content
/// folder.
class Sprites {
public:
    static SpriteRef FromImage(std::shared_ptr<const Image> image, RectInt rect, Vec2 pivot = {0.5f, 0.5f},
                               float pixelsPerUnit = kPixelsPerUnit, std::string name = {});
    /// The whole image as one sprite.
    static SpriteRef FromImage(std::shared_ptr<const Image> image, Vec2 pivot = {0.5f, 0.5f},
                               float pixelsPerUnit = kPixelsPerUnit, std::string name = {});
    /// A rectangle of one colour.
    static SpriteRef Solid(int width, int height, Color32 color, Vec2 pivot = {0.5f, 0.5f}, std::string name = "Solid");
    /// A sprite whose pixels come from a function of (x, y), from the top left.
    static SpriteRef Procedural(int width, int height, const std::function<Color32(int x, int y)>& pixel,
                                Vec2 pivot = {0.5f, 0.5f}, std::string name = "Procedural");
    /// Cuts an image into cells of the given size, row by row from the top left.
    static std::vector<SpriteRef> Grid(std::shared_ptr<const Image> image, int cellWidth, int cellHeight,
                                       Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kPixelsPerUnit);

    /// An image of the content folder by relative path ("Sprites/Hero.png"), read once and shared.
    /// std::invalid_argument for a path that would leave the content folder; ImageError when the
    /// file cannot be read.
    static std::shared_ptr<const Image> LoadImage(const std::string& contentPath);
    /// The whole image of a content file as one sprite.
    static SpriteRef Load(const std::string& contentPath, Vec2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = kPixelsPerUnit);
    /// Forgets the images read so far.
    static void ClearCache();
    /// What the alpha of the pixels in a rectangle of an image is like.
    static SpriteAlpha AlphaOf(const Image& image, RectInt rect);
};

}  // namespace Engine
