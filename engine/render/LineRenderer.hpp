#pragma once
#include <vector>

#include "engine/render/Renderer.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// A line through its points, in world space or in the object's own space.
class LineRenderer : public Renderer {
public:
    static void Describe(Engine::TypeBuilder<LineRenderer>& t);

    std::vector<Vec3> points;
    /// In world units; at least one pixel is drawn.
    float width = 1.0f / kPixelsPerUnit;
    Color color = Color::White();
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;

    void Draw(RenderView& view) override;
};

}  // namespace Engine
