/*
 * Cuts a hero skin's single texture into named sprites, using rectangles learned from the model
 * sheet. The constructor records each model sprite's rectangle and keeps the sprite itself as a
 * placeholder; CreateSpriteSheet then checks that a texture covers those rectangles, works out one
 * pivot from its preview frame and cuts a sprite per rectangle. LoadSheets stands apart: it
 * gathers ready-made sprites from sheet assets and needs no layout.
 */
#include "skins/skins/HeroSpriteSheetUtils.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/Console.hpp"
#include "engine/render/SpriteSheetAsset.hpp"
#include "engine/serialization/Resources.hpp"

namespace Brem {

namespace {
std::vector<Engine::SpriteRef> ModelSprites() {
    std::vector<Engine::SpriteRef> out;
    for (const auto& sheet : Engine::Resources::LoadAll<Engine::SpriteSheetAsset>(HeroSpriteSheetUtils::MODEL_PATH))
        for (const auto& sprite : sheet->sprites)
            if (sprite) out.push_back(sprite);
    return out;
}
}  // namespace

HeroSpriteSheetUtils& HeroSpriteSheetUtils::Instance() {
    // Built once, on the first call. If the constructor throws, the static stays unbuilt and the
    // next call reads the model sheet again.
    static HeroSpriteSheetUtils instance(ModelSprites());
    return instance;
}

HeroSpriteSheetUtils::HeroSpriteSheetUtils(const std::vector<Engine::SpriteRef>& model) {
    for (const Engine::SpriteRef& sprite : model) {
        if (!sprite) continue;
        // True only until the first rectangle is stored, so the first usable sprite sets the scale
        // for every sprite cut later.
        if (rects_.empty()) pixelsPerUnit_ = sprite->pixelsPerUnit;
        PlaceholderSpriteSheet[sprite->name] = sprite;
        auto same = std::find_if(rects_.begin(), rects_.end(), [&](const auto& r) { return r.first == sprite->name; });
        if (same != rects_.end()) same->second = sprite->rect;
        else rects_.emplace_back(sprite->name, sprite->rect);
    }
    if (rects_.empty()) throw std::invalid_argument(std::string("the hero's model sheet ") + MODEL_PATH + " has no sprite");
    // CalculateVerticalPivot dereferences its search for this name unchecked, so no layout may
    // exist without it.
    if (!PlaceholderSpriteSheet.count(PREVIEW_SPRITE))
        throw std::invalid_argument(std::string("the hero's model sheet ") + MODEL_PATH + " has no sprite " +
                                    PREVIEW_SPRITE);
}

float HeroSpriteSheetUtils::CalculateVerticalPivot(const Engine::Image& texture) const {
    float v = VERTICAL_PIVOT_IN_PIXELS;
    const auto stand = std::find_if(rects_.begin(), rects_.end(), [](const auto& r) { return r.first == PREVIEW_SPRITE; });
    // Only the part of the frame inside the texture has pixels to read.
    const Engine::RectInt frame = stand->second.Intersect({0, 0, texture.Width(), texture.Height()});
    if (frame.Empty()) return std::min(v, 1.0f);
    // Rows from the frame's bottom up (the image's rows count from its top).
    for (int y = frame.y + frame.height - 1; y >= frame.y; --y) {
        // Raised before the row is tested, so the bottom row counts as 1. With the lowest visible
        // pixel in the third row and the default offset, v is 4 + 3 = 7 and the pivot 7 / 12,
        // about 0.58.
        v += 1;
        for (int x = frame.x; x < frame.x + frame.width; ++x)
            if (texture.GetPixel(x, y).a != 0) return v / SIZE;
    }
    return std::min(v, 1.0f);
}

Engine::Vec2 HeroSpriteSheetUtils::CalculatePivot(const Engine::Image& texture) const {
    return {HORIZONTAL_PIVOT, CalculateVerticalPivot(texture)};
}

Services::SpriteDictionary HeroSpriteSheetUtils::CreateSpriteSheet(const Texture2D& texture) const {
    if (!texture) throw std::invalid_argument("no skin texture to cut");
    const Engine::RectInt whole{0, 0, texture->Width(), texture->Height()};
    // Clipping changes a rectangle that sticks out: one at x 60 and 8 wide shrinks to 4 in a
    // texture 64 wide, no longer matches, and the texture is refused before anything is cut.
    for (const auto& [name, rect] : rects_)
        if (rect.Intersect(whole) != rect)
            throw std::invalid_argument("the skin texture is " + std::to_string(texture->Width()) + "x" +
                                        std::to_string(texture->Height()) + ", too small for the model's sprite " +
                                        name);
    const Engine::Vec2 pivot = CalculatePivot(*texture);
    Services::SpriteDictionary out;
    for (const auto& [name, rect] : rects_)
        out[name] = Engine::Sprites::FromImage(texture, rect, pivot, pixelsPerUnit_, name);
    return out;
}

Services::SpriteDictionary HeroSpriteSheetUtils::LoadSheets(const std::string& resourcePath) {
    Services::SpriteDictionary out;
    for (const std::string& path : Engine::Resources::ResourcePaths(resourcePath)) {
        // Caught per path, so one unreadable sheet does not cost the others.
        try {
            auto sheet = Engine::Resources::Load<Engine::SpriteSheetAsset>(path);
            if (!sheet) continue;
            for (const auto& sprite : sheet->sprites)
                if (sprite) out[sprite->name] = sprite;
        } catch (const std::exception& e) {
            Engine::Console::Warning("Skin sheet " + path + " left out: " + e.what());
        }
    }
    return out;
}

}  // namespace Brem
