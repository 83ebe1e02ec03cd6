/*
 * Hands one sprite with its tint and flips to the view, placed by the object's transform; Draw and
 * CoversView pass the same arguments, so the coverage answer describes the very picture that Draw
 * would paint.
 */
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void SpriteRenderer::Draw(RenderView& view) {
    if (!sprite) return;
    view.DrawSprite(*sprite, Affine2::Of(GetTransform()), color, flipX, flipY);
}

bool SpriteRenderer::CoversView(const RenderView& view) const {
    return sprite && view.SpriteCoversView(*sprite, Affine2::Of(GetTransform()), color, flipX, flipY);
}

void SpriteRenderer::Describe(Engine::TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace Engine
