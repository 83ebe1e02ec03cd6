/*
 * Draws a line through RenderView::DrawLine, one call for each pair of neighbouring points, after
 * taking the points to world space through the object's transform unless they are already there.
 */
#include "engine/render/LineRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void LineRenderer::Draw(RenderView& view) {
    if (points.empty()) return;
    Affine2 toWorld = useWorldSpace ? Affine2{} : Affine2::Of(GetTransform());
    auto at = [&](size_t i) { return toWorld.Apply(points[i].xy()); };
    if (points.size() == 1) {
        // A zero-length line, so that a lone point still leaves a dot.
        view.DrawLine(at(0), at(0), width, color);
        return;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) view.DrawLine(at(i), at(i + 1), width, color);
    // Two points are already joined by the loop above; closing needs a third.
    if (loop && points.size() > 2) view.DrawLine(at(points.size() - 1), at(0), width, color);
}

void LineRenderer::Describe(Engine::TypeBuilder<LineRenderer>& t) {
    t.Field("points", &LineRenderer::points)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
}

}  // namespace Engine
