#pragma once
#include <string>

#include "services/contracts/PlatformServices.hpp"
#include "skins/mods/CharacterModItem.hpp"

namespace Brem {

/// How a hero skin's pictures become sprites: every sheet is laid out like the hero's model
/// sheet, cells of CellSize pixels read row by row from the top left, and the cell at index i
/// is the sprite "Hero_i" whatever the skin, so a skin replaces the hero's sprites by name.
class SkinSheet {
public:
    static constexpr int CellSize = 16;
    static constexpr const char* SpritePrefix = "Hero";
    /// The folder of the built-in skins; a skin's pictures are in its sub-folder of its name.
    static constexpr const char* SkinFolder = "Sprites/Skins/Hero/";

    /// The sprites of one sheet.
    static Services::SpriteDictionary Cut(const Texture2D& sheet);
    /// Every sprite of the pictures in a content folder (PNG files in name order; a later sprite
    /// of a name replaces an earlier one). A missing folder gives none; a picture that cannot
    /// be read is reported on the console and left out.
    static Services::SpriteDictionary LoadFolder(const std::string& contentFolder);
    /// The sheet shown while a user-made skin's texture is missing (the built-in Placeholder
    /// skin's sprites), read once.
    static const Services::SpriteDictionary& Placeholder();
};

}  // namespace Brem
