#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.hpp"
#include "services/util/Observable.hpp"

namespace Brem {

/// A picture loaded for a user-made item; shared, so a texture still shown outlives a newer
/// download of the same address.
using Texture2D = std::shared_ptr<const Engine::Image>;

/// One published or installed item of the user-made-content service: a hero skin.
class CharacterModItem : public std::enable_shared_from_this<CharacterModItem> {
public:
    /// The file of the sprite sheet in the item's content folder.
    static constexpr const char* SpritesheetFileName = "Character.png";

    /// The item's id; it becomes the skin's id.
    std::uint64_t fileId = 0;
    /// The author's player id.
    std::uint64_t ownerID = 0;
    std::string title;
    std::string description;
    /// The author's display name.
    std::string owner;
    /// The folder of the item's files on the device, or a web address.
    std::string contentFolderPath;
    std::string previewImagePath;
    std::vector<std::string> tags{"Character"};
    /// Empty until loaded; the skin collections listen to it.
    Observable<Texture2D> spritesheetTex;
    Observable<Texture2D> previewTex;

    /// Loads the textures the item does not have yet. A sprite sheet that is not laid out like
    /// the hero's model sheet is refused with a warning and the item keeps no sheet.
    void RetrieveTextures();
};

/// The result of an upload to the content service.
struct UploadModResult {
    std::shared_ptr<CharacterModItem> item;
    bool success = false;
};

}  // namespace Brem
