#pragma once
#include "engine/render/Renderer.hpp"

namespace Engine {

/// Draws one sprite at its object's place (the sprite's pivot on the object's position, turned
/// and scaled with the object).
class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Draw(RenderView& view) override;
    bool CoversView(const RenderView& view) const override;
};

}  // namespace Engine
