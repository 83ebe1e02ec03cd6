/*
 * Supplies the part of AbstractSkineableReferences that depends on the renderer type: how to read
 * and replace the sprite of one Engine::SpriteRenderer.
 */
#pragma once
#include "engine/render/SpriteRenderer.hpp"
#include "skins/mods/AbstractSkineableReferences.hpp"

namespace Brem {

/// Sprite renderers that follow the sprite mods.
class SpriteRendererSkineableReferences : public AbstractSkineableReferences<Engine::SpriteRenderer> {
public:
    static void Describe(Engine::TypeBuilder<SpriteRendererSkineableReferences>& t) { DescribeBase(t); }

protected:
    Engine::SpriteRef GetSprite(Engine::SpriteRenderer* renderer) override {
        // A null renderer reads as an empty sprite, and SetSprite ignores one.
        return renderer ? renderer->sprite : nullptr;
    }
    void SetSprite(Engine::SpriteRenderer* renderer, const Engine::SpriteRef& sprite) override {
        if (renderer) renderer->sprite = sprite;
    }
};

}  // namespace Brem
