#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "skins/mods/CharacterModItem.hpp"

namespace Brem {

/// How a hero skin's picture becomes named sprites. Every sprite of the hero has a name
/// ("Viri_Stand", ...) and a skin is a dictionary from those names to its own sprites; the
/// model sheet that ships with the game gives each name its rectangle, so a user-made skin's
/// single texture is cut at the model's rectangles. The model's own sprites are the placeholder
/// shown while such a texture is missing.
class HeroSpriteSheetUtils {
public:
    static constexpr const char* MODEL_PATH = "Sprites/Skins/Hero/Model";
    /// The sprite every skin has, shown as its preview.
    static constexpr const char* PREVIEW_SPRITE = "Viri_Stand";
    static constexpr float SIZE = 12.0f;
    float VERTICAL_PIVOT_IN_PIXELS = 4;
    float HORIZONTAL_PIVOT = 0.5f;

    /// The model sheet's own sprites.
    Services::SpriteDictionary PlaceholderSpriteSheet;

    /// The process-wide layout, read from the model sheet on first use. std::runtime_error when
    /// the model sheet has no sprite or none named "Viri_Stand".
    static HeroSpriteSheetUtils& Instance();
    /// A layout made from these model sprites, in order (a later sprite of a name replaces an
    /// earlier one). std::invalid_argument when there is no sprite or none named "Viri_Stand".
    explicit HeroSpriteSheetUtils(const std::vector<Engine::SpriteRef>& model);

    /// One sprite per model rectangle, all cut from the texture with the texture's pivot.
    /// std::invalid_argument for no texture or one smaller than the model's rectangles need (a
    /// sheet of another layout would show parts of the wrong frames).
    Services::SpriteDictionary CreateSpriteSheet(const Texture2D& texture) const;
    /// The pivot shared by every sprite of the texture: (HORIZONTAL_PIVOT, the vertical pivot of
    /// its "Viri_Stand" frame).
    Engine::Vec2 CalculatePivot(const Engine::Image& texture) const;
    /// The lowest row with a visible pixel of the "Viri_Stand" frame, counted from 1 at the
    /// frame's bottom, gives (VERTICAL_PIVOT_IN_PIXELS + row) / SIZE; a frame with no visible
    /// pixel (or outside the texture) gives 1.
    float CalculateVerticalPivot(const Engine::Image& texture) const;

    /// Each model sprite's rectangle by name, in the order the sprites were read.
    const std::vector<std::pair<std::string, Engine::RectInt>>& Rects() const { return rects_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    /// Every sprite of the sheet assets at a resource path (a file or a folder, as resources are
    /// found), by name; a later sprite of a name replaces an earlier one. None when nothing is
    /// there; a sheet that cannot be read is reported on the console and left out.
    static Services::SpriteDictionary LoadSheets(const std::string& resourcePath);

private:
    std::vector<std::pair<std::string, Engine::RectInt>> rects_;
    float pixelsPerUnit_ = Engine::kPixelsPerUnit;
};

}  // namespace Brem
