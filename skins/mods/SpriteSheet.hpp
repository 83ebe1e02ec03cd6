#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Image.hpp"

namespace Brem {

/// Asked for the pixels of an id the sheet does not hold.
class SpriteSheetIDNotFoundException : public std::runtime_error {
public:
    explicit SpriteSheetIDNotFoundException(const std::string& message) : std::runtime_error(message) {}
};

/// Packs pictures into one atlas, in rows from the lower-left corner: each row as high as its
/// highest picture, a picture that does not fit the row's rest opening the next row.
class SpriteSheet {
public:
    static constexpr int DEFAULT_WIDTH = 2048;
    static constexpr int DEFAULT_HEIGHT = 2048;

    explicit SpriteSheet(std::shared_ptr<Engine::Image> texture);

    /// Places the picture and returns its rectangle (x, y from the lower left). std::runtime_error
    /// "texture full, implement redimensionable texture" when it does not fit, std::invalid_argument
    /// for an id given before; the sheet is unchanged then.
    Engine::RectInt AddSprite(const std::string& id, const Engine::Image& texture);
    /// The atlas pixels of the id's rectangle, row by row from the bottom.
    std::vector<Engine::Color32> GetPixels(const std::string& id) const;
    /// Hands the packed pixels on to drawing (pictures here are drawn from memory: it only
    /// counts).
    void Apply() { ++applied_; }
    int AppliedCount() const { return applied_; }
    const std::shared_ptr<Engine::Image>& Atlas() const { return atlas_; }
    /// Moves to a new row when the width does not fit and fails when the height does not.
    void CheckCoordinates(int width, int height);

private:
    std::shared_ptr<Engine::Image> atlas_;
    int x_ = 0;
    int y_ = 0;
    int yMax_ = 0;
    std::map<std::string, Engine::RectInt> spriteRegions_;
    int applied_ = 0;
};

}  // namespace Brem
