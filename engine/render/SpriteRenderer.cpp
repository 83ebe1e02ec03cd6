#include "engine/render/SpriteRenderer.hpp"

namespace Engine {

void SpriteRenderer::Draw(RenderView& view) {
    if (!sprite) return;
    view.DrawSprite(*sprite, Affine2::Of(GetTransform()), color, flipX, flipY);
}

bool SpriteRenderer::CoversView(const RenderView& view) const {
    return sprite && view.SpriteCoversView(*sprite, Affine2::Of(GetTransform()), color, flipX, flipY);
}

}  // namespace Engine
