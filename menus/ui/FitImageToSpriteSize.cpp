/*
 * Resizes an image's rectangle on each update from its sprite's pixel size, so a sprite swapped
 * while the game runs is followed without any notice.
 */
#include "menus/ui/FitImageToSpriteSize.hpp"

#include "engine/SceneObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"

namespace Brem {

void FitImageToSpriteSize::Describe(Engine::TypeBuilder<FitImageToSpriteSize>& t) {
    t.Field("originalPixelSize", &FitImageToSpriteSize::originalPixelSize)
        .Field("originalDelta", &FitImageToSpriteSize::originalDelta)
        .Field("image", &FitImageToSpriteSize::image);
}

// Each axis scales on its own: with the default 10 pixels for 100 units, a 20 by 5 sprite becomes
// 200 by 50. The caller must rule out a zero reference size first.
Engine::Vec2 FitImageToSpriteSize::SizeFor(Engine::Vec2 pixels) const {
    return {originalDelta.x * (pixels.x / originalPixelSize.x), originalDelta.y * (pixels.y / originalPixelSize.y)};
}

void FitImageToSpriteSize::Update() {
    // Searched for only while the handle is empty, so an image set in the scene data wins over the
    // owner's.
    if (!image) image = Owner().GetComponent<Engine::UIImage>();
    Engine::UIImage* i = image.Get();
    if (!i || !i->sprite) return;
    // A zero reference size would make the size infinite; the image is left as it is.
    if (originalPixelSize.x == 0 || originalPixelSize.y == 0) return;
    // The rectangle comes from the image's own object, which need not be this component's owner.
    Engine::RectTransform* rect = i->Owner().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const Engine::RectInt& r = i->sprite->rect;
    rect->SetSizeDelta(SizeFor({static_cast<float>(r.width), static_cast<float>(r.height)}));
}

}  // namespace Brem
