/*
 * Flattens the transform tree under a canvas into a list of items, then paints and hit-tests from
 * that list. PrepareFor fits the canvas to the screen, runs layout and refills items_; Paint and
 * Raycast read what the last preparation left there. Draw prepares again for the camera of its
 * view, while DrawOverlay relies on an earlier Prepare. A root canvas gathers nested canvases
 * along with its other descendants. The enabled canvases of all worlds share one list, which the
 * static functions filter by world.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasRaycaster.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILayout.hpp"
#include "engine/ui/UISystem.hpp"

namespace Engine {

namespace {

// Every enabled canvas, in the order they were enabled.
std::vector<Canvas*>& EnabledCanvases() {
    // Built on first use, so it exists however early a canvas is enabled.
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Scales, then turns about z, then moves; z is dropped. The first two pairs are the images of the
// x and y axes: a turn of 90 degrees with scale (2, 1) gives (0, 2) and (-1, 0).
Affine2 LocalMatrix(const Transform& t) {
    const Vec3 p = t.LocalPosition();
    const Vec3 s = t.LocalScale();
    const float r = t.LocalRotation() * Deg2Rad;
    const float c = std::cos(r), sn = std::sin(r);
    return {c * s.x, sn * s.x, -sn * s.y, c * s.y, p.x, p.y};
}

// The upright box around the four transformed corners. For a turned rectangle it is larger than
// the shape: a 10 by 10 square at 45 degrees gives a box about 14.1 wide, so a turned mask clips
// to that box.
Rect ScreenBounds(const Affine2& m, const Rect& r) {
    const Vec2 corners[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMax(), r.yMin()}),
                             m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Rectangles that do not meet give a size of zero, not a negative one: spans 0..10 and 20..30 give
// x0 = 20, x1 = 10 and width 0.
Rect Overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class T> T* Live(const Handle<T>& h) {
    T* p = h.Get();
    return p && p->IsActiveAndEnabled() ? p : nullptr;
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode).Field("worldCamera", &Canvas::worldCamera);
}

void Canvas::Awake() {
    UISystem::Require(GetWorld());
    GetRectTransform();
    if (IsRootCanvas()) KeepOnScreen();
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    if (IsRootCanvas()) KeepOnScreen();
}

// The list holds raw pointers, so a canvas has to leave it before it goes away.
void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

RectTransform& Canvas::GetRectTransform() { return RectTransform::Require(Owner()); }

// Answered afresh from the ancestors on each call: disabling an outer canvas can make a nested one
// a root. Other canvases on the same object do not count.
bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        for (const auto& c : t->Owner().Components())
            if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && canvas->IsActiveAndEnabled())
                return false;
    return true;
}

// The walk goes on to the top instead of stopping at the first match, so the outermost active
// canvas wins; with none above, it is this one.
Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        for (const auto& c : t->Owner().Components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->IsActiveAndEnabled()) root = canvas;
    return root;
}

// Null outside world space. Otherwise the assigned camera comes first, then the remembered main
// camera, then a new lookup, which may also find none.
Camera* Canvas::EventCamera() const {
    if (renderMode != CanvasRenderMode::WorldSpace) return nullptr;
    if (Camera* c = worldCamera.Get(); c && c->IsActiveAndEnabled()) return c;
    // Looking the main camera up searches the world: it is kept while it stays usable.
    if (Camera* c = mainCamera_.Get(); c && c->IsActiveAndEnabled()) return c;
    Camera* c = Camera::Main();
    mainCamera_ = c;
    return c;
}

Affine2 Canvas::WorldToScreen() const {
    Camera* camera = EventCamera();
    if (!camera) return {};
    const RectInt r = camera->PixelRect();
    const float ppu = camera->PixelsPerUnit();
    const Vec3 c = camera->GetTransform().Position();
    // Puts the camera's position at the centre of its pixel rectangle. With x = 2, 100 pixels per
    // unit and a rectangle 800 wide from 0, the offset is 400 - 200 = 200, so world x = 2 lands on
    // 2 * 100 + 200 = 400.
    return {ppu, 0, 0, ppu, r.x + r.width * 0.5f - c.x * ppu, r.y + r.height * 0.5f - c.y * ppu};
}

// Makes one canvas unit one pixel with the origin at the screen's corner, which is what lets
// WorldToScreen answer the identity for overlays. Each value is compared before it is set, so an
// unchanged screen causes no writes here.
void Canvas::KeepOnScreen() {
    if (renderMode != CanvasRenderMode::ScreenOverlay) return;
    RectTransform& r = GetRectTransform();
    const Vec2 size{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    Transform& t = GetTransform();
    if (r.Pivot() != Vec2{0.5f, 0.5f}) r.SetPivot({0.5f, 0.5f});
    // With both anchors on one point, the size delta is the whole size.
    if (r.AnchorMin() != Vec2{0.5f, 0.5f} || r.AnchorMax() != Vec2{0.5f, 0.5f})
        r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (r.SizeDelta() != size) r.SetSizeDelta(size);
    if (t.LocalScale() != Vec3{1, 1, 1}) t.SetLocalScale({1, 1, 1});
    if (t.LocalRotation() != 0) t.SetLocalRotation(0);
    const Vec3 p = t.Position();
    // The pivot is the centre, so on a 1920 by 1080 screen it goes to (960, 540) and the rectangle
    // spans 0..1920 and 0..1080. The depth is kept.
    if (p.x != size.x / 2 || p.y != size.y / 2) t.SetPosition({size.x / 2, size.y / 2, p.z});
    r.Refresh();
}

void Canvas::Prepare() { PrepareFor(WorldToScreen()); }

// The order matters: the screen size feeds the layout, and the items copy matrices and clip bounds
// that must already be final.
void Canvas::PrepareFor(const Affine2& worldToScreen) {
    if (IsRootCanvas()) KeepOnScreen();
    RectTransform& rect = GetRectTransform();
    UILayout::RefreshRects(rect);
    UILayout::Rebuild(rect);
    items_.clear();
    Transform& t = GetTransform();
    const Transform* parent = t.Parent();
    const Affine2 parentToWorld = parent ? Affine2::Of(*parent) : Affine2{};
    // The parent's matrix is passed because Collect multiplies in the canvas's own local matrix
    // first. Groups and masks above the canvas have no part in it.
    Collect(t, worldToScreen * parentToWorld, 1, true, false, {});
}

// Walks depth first, parent before children, so later items cover earlier ones. Alpha, blocking
// and clip are passed by value: a change made here reaches the descendants but not the siblings.
// An inactive object cuts off its whole subtree; one without a RectTransform still passes its
// matrix on.
void Canvas::Collect(Transform& t, const Affine2& parentToScreen, float alpha, bool blocks, bool clipped, Rect clip) {
    SceneObject& o = t.Owner();
    if (!o.ActiveSelf() || o.IsDestroyRequested()) return;
    const Affine2 m = parentToScreen * LocalMatrix(t);
    if (RectTransform* r = RectTransform::Of(o)) {
        const RectTransform::Parts& parts = r->GetParts();
        if (CanvasGroup* g = Live(parts.group)) {
            // Nested groups multiply: 0.5 inside 0.5 shows at 0.25, but at 0.5 when the inner one
            // ignores its parents. Blocking that is switched off stays off below, until such a
            // group sets it anew.
            if (g->ignoreParentGroups) {
                alpha = g->alpha;
                blocks = g->blocksRaycasts;
            } else {
                alpha *= g->alpha;
                blocks = blocks && g->blocksRaycasts;
            }
        }
        Graphic* graphic = Live(parts.graphic);
        TextLabel* label = Live(parts.label);
        if (label && !label->PlacedByCanvas()) label->SetPlacedByCanvas(true);
        if (graphic || label) {
            CanvasItem item;
            item.rect = r;
            item.graphic = graphic;
            item.label = label;
            item.shadow = Live(parts.shadow);
            item.toScreen = m;
            item.alpha = alpha;
            item.blocksRaycasts = blocks;
            item.clipped = clipped;
            item.clip = clip;
            items_.push_back(item);
        }
        // Comes after the item is stored, so a mask clips its descendants and not its own graphic.
        if (Live(parts.mask)) {
            // A filled image masks to its filled part: what it holds shows only as far as it
            // is filled, as a balloon that opens from one side.
            const auto* image = dynamic_cast<const UIImage*>(graphic);
            const Rect bounds = ScreenBounds(m, image ? image->FilledPart(r->GetRect()) : r->GetRect());
            clip = clipped ? Overlap(clip, bounds) : bounds;
            clipped = true;
        }
    }
    for (size_t i = 0; i < t.ChildCount(); ++i) Collect(*t.GetChild(i), m, alpha, blocks, clipped, clip);
}

void Canvas::Paint(CanvasPainter& painter) {
    InputField* editing = InputField::Focused();
    for (const CanvasItem& item : items_) {
        // Skips painting only; the item stays in the list, and Raycast does not look at alpha, so
        // an invisible graphic can still be hit.
        if (!(item.alpha > 0)) continue;
        if (item.shadow) PaintShadow(painter, item, *item.shadow);
        if (item.graphic) GetWorld().Guard(*item.graphic, "Paint", [&] { item.graphic->Paint(painter, item); });
        if (item.label) {
            painter.DrawText(item, *item.label);
            if (editing && editing->textComponent.Get() == item.label) editing->PaintCaret(painter, item);
        }
    }
}

void Canvas::PaintShadow(CanvasPainter& painter, const CanvasItem& item, const Shadow& shadow) {
    CanvasItem moved = item;
    // Multiplied on the right, the distance is in the item's own units and turns and scales with
    // it: at scale 2, (1, -1) moves the shadow by (2, -2) pixels.
    moved.toScreen = item.toScreen * Affine2::Translation(shadow.effectDistance);
    Color color = shadow.effectColor;
    // Without the graphic's alpha the pixels cannot carry the groups' fade; the colour does.
    if (!shadow.useGraphicAlpha) color.a *= item.alpha;
    painter.SetRecolor(true, color, shadow.useGraphicAlpha);
    if (item.graphic) GetWorld().Guard(*item.graphic, "Paint", [&] { item.graphic->Paint(painter, moved); });
    if (item.label) painter.DrawText(moved, *item.label);
    // Switched off before returning, or the item itself, painted next, would take the shadow's
    // colour.
    painter.SetRecolor(false);
}

void Canvas::DrawOverlay(Framebuffer& target) {
    CanvasPainter painter(target, {0, 0, target.Width(), target.Height()});
    Paint(painter);
}

void Canvas::Draw(RenderView& view) {
    // A nested canvas is painted as part of its root, so drawing it here too would paint it twice.
    if (renderMode != CanvasRenderMode::WorldSpace || !IsRootCanvas()) return;
    // Placed for the camera that draws it (the event camera may be another).
    PrepareFor(view.worldToScreen);
    CanvasPainter painter(view.target, view.pixelRect);
    Paint(painter);
}

// Goes backwards, so the topmost hit is added first, and adds every hit rather than stopping at
// one. Depth is the item's index over the base: item 3 with base 1000 gives 1003.
void Canvas::Raycast(Vec2 screen, int depthBase, std::vector<RaycastResult>& out) {
    for (size_t i = items_.size(); i-- > 0;) {
        const CanvasItem& item = items_[i];
        Graphic* g = item.graphic;
        // The enabled state is asked again because it may have changed since the items were
        // collected.
        if (!g || !g->raycastTarget || !item.blocksRaycasts || !g->IsActiveAndEnabled()) continue;
        if (item.clipped && !item.clip.Contains(screen)) continue;
        // A scale of zero flattens the item, and its matrix then has no inverse to take the point
        // back to local coordinates.
        if (std::fabs(item.toScreen.Determinant()) < 1e-12f) continue;
        const Vec2 local = item.toScreen.Inverse().Apply(screen);
        if (!g->HitTest(local)) continue;
        RaycastResult hit;
        hit.object = &g->Owner();
        hit.canvas = this;
        hit.screenPosition = screen;
        hit.depth = depthBase + static_cast<int>(i);
        out.push_back(hit);
    }
}

// Appends nested canvases too, unlike DrawOrder, which takes roots only.
void Canvas::CanvasesOf(const World& world, std::vector<Canvas*>& out) {
    for (Canvas* c : EnabledCanvases())
        if (&c->GetWorld() == &world) out.push_back(c);
}

void Canvas::DrawOrder(const World& world, std::vector<Canvas*>& out) {
    // Entries the caller already had in the list keep their places; only those added here are
    // sorted.
    const size_t start = out.size();
    for (Canvas* c : EnabledCanvases())
        if (&c->GetWorld() == &world && c->IsRootCanvas()) out.push_back(c);
    // A total order (creation serials are unique), sorted without the temporary buffer of a
    // stable sort so that a frame allocates nothing.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), [](Canvas* a, Canvas* b) {
        const bool ao = a->renderMode == CanvasRenderMode::ScreenOverlay;
        const bool bo = b->renderMode == CanvasRenderMode::ScreenOverlay;
        if (ao != bo) return bo;  // world canvases first: the overlays cover them
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->CreationSerial() < b->CreationSerial();
    });
}

void Canvas::PrepareAll(World& world) {
    // By index: a size callback run by a layout may enable or disable canvases.
    auto& canvases = EnabledCanvases();
    // The size is read on each turn, so a root canvas enabled during the loop is prepared in the
    // same pass.
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* c = canvases[i];
        if (&c->GetWorld() == &world && c->IsRootCanvas()) c->Prepare();
    }
}

}  // namespace Engine
