/*
 * Packs pictures with a cursor: x_ and y_ mark the next free corner, yMax_ the top of the highest
 * picture so far. AddSprite lets CheckCoordinates move the cursor, copies the pixels and records
 * the rectangle that GetPixels later reads back.
 */
#include "skins/mods/SpriteSheet.hpp"

#include <algorithm>

namespace Brem {

SpriteSheet::SpriteSheet(std::shared_ptr<Engine::Image> texture) : atlas_(std::move(texture)) {
    if (!atlas_) throw std::invalid_argument("A sprite sheet needs a texture to pack into");
}

// With an atlas 2048 wide, x_ at 2000 and yMax_ at 30, a picture 100 wide would end at 2100, so it
// goes to x 0, y 30. One ending exactly at 2048 still fits.
void SpriteSheet::CheckCoordinates(int width, int height) {
    if (x_ + width > atlas_->Width()) {
        x_ = 0;
        y_ = yMax_;
    }
    if (width > atlas_->Width() || y_ + height > atlas_->Height())
        throw std::runtime_error("texture full, implement redimensionable texture");
    yMax_ = std::max(yMax_, y_ + height);
}

Engine::RectInt SpriteSheet::AddSprite(const std::string& id, const Engine::Image& texture) {
    if (spriteRegions_.count(id)) throw std::invalid_argument("The sprite sheet already holds " + id);
    // CheckCoordinates may already have opened a new row when it throws, so the cursor is put
    // back.
    const int savedX = x_, savedY = y_, savedYMax = yMax_;
    try {
        CheckCoordinates(texture.Width(), texture.Height());
    } catch (...) {
        x_ = savedX;
        y_ = savedY;
        yMax_ = savedYMax;
        throw;
    }
    const int atlasHeight = atlas_->Height();
    for (int row = 0; row < texture.Height(); ++row) {
        // Picture rows are stored from the top; the sheet counts from the bottom.
        const int fromBottom = texture.Height() - 1 - row;
        // In an atlas 2048 high with y_ at 0, a picture 10 high puts its top row in atlas row 2038
        // and its bottom row in 2047.
        for (int col = 0; col < texture.Width(); ++col)
            atlas_->SetPixel(x_ + col, atlasHeight - 1 - (y_ + fromBottom), texture.GetPixel(col, row));
    }
    const Engine::RectInt rect{x_, y_, texture.Width(), texture.Height()};
    spriteRegions_[id] = rect;
    x_ += texture.Width();
    return rect;
}

std::vector<Engine::Color32> SpriteSheet::GetPixels(const std::string& id) const {
    auto found = spriteRegions_.find(id);
    if (found == spriteRegions_.end()) throw SpriteSheetIDNotFoundException(id + " ID not found");
    const Engine::RectInt& r = found->second;
    std::vector<Engine::Color32> pixels;
    pixels.reserve(static_cast<size_t>(r.width) * static_cast<size_t>(r.height));
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) pixels.push_back(atlas_->GetPixel(x, atlas_->Height() - 1 - y));
    return pixels;
}

}  // namespace Brem
