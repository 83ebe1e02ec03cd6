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
    bool CoversView(const RenderView& view) const override;

private:
    /// The cells whose tiles may show in the view: [x0, x1) by [y0, y1), with `margin` cells more
    /// on every side, cut to the map when `clampToMap`. False when the map has no size or cannot
    /// be drawn.
    bool CellsInView(const RenderView& view, float margin, bool clampToMap, int& x0, int& x1, int& y0, int& y1) const;
};

}  // namespace Engine
