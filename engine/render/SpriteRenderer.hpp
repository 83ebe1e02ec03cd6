#pragma once
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteTarget.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// Draws one sprite at its object's place (the sprite's pivot on the object's position, turned
/// and scaled with the object).
class SpriteRenderer : public Renderer, public ISpriteTarget {
public:
    static void Describe(Engine::TypeBuilder<SpriteRenderer>& t);

    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Draw(RenderView& view) override;
    bool CoversView(const RenderView& view) const override;
    SpriteRef& AnimatedSprite() override { return sprite; }
};

}  // namespace Engine
