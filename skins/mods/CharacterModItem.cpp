/*
 * Fetches an item's preview and sprite sheet through two separate loads and puts the results into
 * the observables that listeners follow. A failure of one ends as a console warning and does not
 * hold up the other.
 */
#include "skins/mods/CharacterModItem.hpp"

#include <exception>

#include "engine/Console.hpp"
#include "engine/render/Sprite.hpp"
#include "skins/mods/TextureUtils.hpp"

namespace Brem {

namespace {
// Adds a slash only where one is missing: "mods/12" and "mods/12/" both lead to
// "mods/12/Character.png". An empty folder gives the bare file name.
std::string Join(const std::string& folder, const std::string& file) {
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + file;
    return folder + "/" + file;
}
}  // namespace

void CharacterModItem::RetrieveTextures() {
    // A weak pointer lets the item go while a load is running; the late texture is then dropped.
    // The item must be owned by a shared_ptr, or the pointer is empty and no texture is stored.
    std::weak_ptr<CharacterModItem> weak = weak_from_this();
    if (!previewTex.Value() && !previewImagePath.empty()) {
        const std::string uri = previewImagePath;
        TextureUtils::LoadTexture(uri, true)
            .Then([weak](const Texture2D& texture) {
                if (auto self = weak.lock()) self->previewTex = texture;
            })
            .Catch([uri](const std::exception_ptr& error) {
                Engine::Console::Warning("Preview not loaded from " + uri + ": " + Engine::ErrorMessage(error));
            });
    }
    // A refused or failed sheet leaves the observable empty, so the next call tries again.
    if (!spritesheetTex.Value() && !contentFolderPath.empty()) {
        const std::string uri = Join(contentFolderPath, SpritesheetFileName);
        TextureUtils::LoadTexture(uri, true)
            .Then([weak, uri](const Texture2D& texture) {
                // A sheet of another layout would cut into the wrong frames: refused before use.
                const std::string why = TextureUtils::CheckSpriteSheet(*texture);
                if (!why.empty()) {
                    Engine::Console::Warning("Sprite sheet refused from " + uri + ": " + why);
                    return;
                }
                if (auto self = weak.lock()) self->spritesheetTex = texture;
            })
            .Catch([uri](const std::exception_ptr& error) {
                Engine::Console::Warning("Sprite sheet not loaded from " + uri + ": " + Engine::ErrorMessage(error));
            });
    }
}

}  // namespace Brem
