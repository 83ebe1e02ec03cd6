/*
 * Hooks the overlay canvases into rendering and keeps one canvas that outlives scenes. The
 * constructor installs the label check and the tween properties; OnRender then adds a pass to the
 * world's render system, and that pass calls DrawOverlays.
 */
#include "engine/ui/UISystem.hpp"

#include "engine/render/RenderSystem.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasRaycaster.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

namespace {

// Labels on UI elements are drawn by their canvas, not by the cameras.
bool PlacedByCanvas(TextLabel& label) {
    // The check also marks the label as it answers; a label without a RectTransform is left
    // unmarked.
    if (!RectTransform::Of(label.Owner())) return false;
    label.SetPlacedByCanvas(true);
    return true;
}

}  // namespace

UISystem::UISystem(World& world) : world_(world) {
    TextLabel::SetCanvasPlacementCheck(&PlacedByCanvas);
    RegisterUITweenProperties();
    order_.reserve(16);
}

UISystem* UISystem::Of(World& world) { return world.GetSystem<UISystem>(); }

UISystem& UISystem::Require(World& world) {
    if (UISystem* s = Of(world)) return *s;
    return *world.AddSystem<UISystem>(world);
}

void UISystem::OnRender(World& world) {
    RenderSystem* render = world.GetSystem<RenderSystem>();
    // Keeps the pass from being added again each frame; a different render system gets its own.
    if (render == render_) return;
    render_ = render;
    if (render_)
        passId_ = render_->AddPass(RenderPassOrder, [this](World&, Framebuffer& target) { DrawOverlays(target); });
}

void UISystem::DrawOverlays(Framebuffer& target) {
    // The list is a member so that its storage is reused between frames.
    order_.clear();
    Canvas::DrawOrder(world_, order_);
    for (Canvas* c : order_) {
        if (c->renderMode != CanvasRenderMode::ScreenOverlay) continue;
        c->Prepare();
        c->DrawOverlay(target);
    }
}

Canvas& UISystem::GlobalCanvas() {
    // Once the handle yields no canvas, the next call builds a new one.
    if (Canvas* c = global_.Get()) return *c;
    SceneObject* o = world_.CreateObject("GlobalCanvas");
    world_.DontDestroyOnLoad(o);
    RectTransform::Require(*o);
    Canvas* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = GlobalCanvasSortingOrder;
    o->AddComponent<CanvasRaycaster>();
    global_ = canvas;
    return *canvas;
}

}  // namespace Engine
