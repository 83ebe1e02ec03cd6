/*
 * Chooses an image's sprite once, on waking, from a list of platforms; changing the list
 * afterwards does not change the image.
 */
#include "menus/ui/ImageBuildSwitcher.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIImage.hpp"
#include "services/util/PlatformUtils.hpp"

namespace Brem {

void ImageBuildSwitcher::PlatformImage::Describe(Engine::TypeBuilder<PlatformImage>& t) {
    t.Field("platform", &PlatformImage::platform).Field("sprite", &PlatformImage::sprite);
}

void ImageBuildSwitcher::Describe(Engine::TypeBuilder<ImageBuildSwitcher>& t) {
    t.Field("images", &ImageBuildSwitcher::images).Field("fallback", &ImageBuildSwitcher::fallback);
}

// The first entry that has both the platform and a sprite wins. An entry without a sprite is
// passed over, so a later duplicate or the fallback can still serve.
Engine::SpriteRef ImageBuildSwitcher::SpriteFor(Engine::PlatformId platform) const {
    for (const PlatformImage& entry : images)
        if (entry.platform == platform && entry.sprite) return entry.sprite;
    return fallback;
}

void ImageBuildSwitcher::Awake() {
    Engine::UIImage* image = Owner().GetComponent<Engine::UIImage>();
    if (!image) return;
    if (Engine::SpriteRef sprite = SpriteFor(PlatformUtils::Platform())) image->sprite = sprite;
}

}  // namespace Brem
