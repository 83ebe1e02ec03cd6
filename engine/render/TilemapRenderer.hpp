#pragma once
#include "engine/render/Renderer.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// Draws the Tilemap on its object: each tile's sprite with its pivot on the cell's centre.
class TilemapRenderer : public Renderer {
public:
    static void Describe(Engine::TypeBuilder<TilemapRenderer>& t);

    Color color = Color::White();

    void Draw(RenderView& view) override;
};

}  // namespace Engine
