#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/render/Affine2.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/CanvasPainter.hpp"
#include "engine/ui/UIEventData.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

template <class T> class TypeBuilder;
class Camera;
class RectTransform;
class Shadow;
class World;

/// The root of a UI: its object's RectTransform and everything below it are drawn and hit
/// together, in hierarchy order (a parent before its children, children in sibling order, a
/// later one over an earlier one).
///
/// An overlay canvas (the default) covers the game picture at its pixel size: its rectangle is
/// kept at the screen's size with its object at the screen's centre, so that the world
/// positions of its elements are screen pixels (origin at the bottom left, y up), as pointer
/// positions are. Overlay canvases are drawn after the cameras, in increasing sorting order,
/// then in creation order. A world canvas is a renderer of the world: the cameras draw it in its
/// sorting order among the other renderers, one canvas unit being one world unit scaled by the
/// canvas object's transform.
///
/// A canvas inside another canvas is drawn as a part of the outer one. A canvas takes pointer
/// events only with an enabled CanvasRaycaster on its object. Before it is drawn (and when the
/// event system aims a pointer), a canvas brings its rectangles up to date and runs its layouts.
class Canvas : public Renderer {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenOverlay;
    /// For a world canvas: the camera through which pointers reach it (when unset, the main
    /// camera, looked up when it is first needed and kept while it stays enabled).
    Handle<Camera> worldCamera;

    /// Whether no canvas encloses this one.
    bool IsRootCanvas() const;
    /// The outermost canvas this one belongs to (itself for a root).
    Canvas* RootCanvas();
    RectTransform& GetRectTransform();

    /// Where the world space of this canvas's elements lands on the screen: nothing changes for
    /// an overlay canvas; a world canvas goes through its event camera (identity without one).
    Affine2 WorldToScreen() const;
    /// The camera that pointers reach a world canvas through; nullptr for an overlay canvas.
    Camera* EventCamera() const;

    /// Brings the rectangles up to date, runs the layouts and works out every element's
    /// placement (done before drawing and aiming; ask for it after changing a canvas to read
    /// the results at once).
    void Prepare();
    /// The same for a given map from the canvas's world space to the screen.
    void PrepareFor(const Affine2& worldToScreen);
    /// The elements as last prepared, in drawing order.
    const std::vector<CanvasItem>& Items() const { return items_; }

    /// Draws the prepared elements (an overlay canvas into the whole picture).
    void DrawOverlay(Framebuffer& target);
    /// Draws a world canvas through a camera.
    void Draw(RenderView& view) override;

    /// Appends the elements under a screen point that pointer rays hit, topmost first
    /// (the canvas must be prepared; `depthBase` orders canvases against each other).
    void Raycast(Vec2 screenPoint, int depthBase, std::vector<RaycastResult>& out);

    /// The enabled canvases of a world, roots and inner ones.
    static void CanvasesOf(const World& world, std::vector<Canvas*>& out);
    /// The root canvases of a world in drawing order (overlay canvases last).
    static void DrawOrder(const World& world, std::vector<Canvas*>& out);
    /// Prepares every root canvas of a world.
    static void PrepareAll(World& world);

    static void Describe(TypeBuilder<Canvas>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void KeepOnScreen();
    void Collect(Transform& t, const Affine2& parentToScreen, float alpha, bool blocks, bool clipped, Rect clip);
    void Paint(CanvasPainter& painter);
    void PaintShadow(CanvasPainter& painter, const CanvasItem& item, const Shadow& shadow);

    std::vector<CanvasItem> items_;
    mutable Handle<Camera> mainCamera_;
};

}  // namespace Engine
