/*
 * Works out how far a list or grid must move to show a chosen element, and makes a tween of its
 * local y to that target. Both scrollers follow the same path: read the current position and
 * window height, compute a target, build the tween and keep it so it can be stopped. When the
 * element is already in view the target is the current position. The list measures its window on
 * each call, while the grid relies on cached sizes.
 */
#include "services/util/ListScroll.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Brem {

namespace {

Engine::Tween MoveLocalY(Engine::RectTransform* rect, float to, float duration) {
    if (!rect) return {};
    return Engine::Tweens::LocalMoveY(rect->GetTransform(), to, duration);
}

}  // namespace

// ------------------------------------------------------------------ the list

void VerticalLayoutScrollTweener::Setup(const Data& data) {
    content = data.content;
    viewport = data.viewport;
}

float VerticalLayoutScrollTweener::CurrentContentPosition() const {
    const Engine::RectTransform* c = content.Get();
    return c ? c->GetTransform().LocalPosition().y : 0;
}

float VerticalLayoutScrollTweener::ViewportHeight() const {
    const Engine::RectTransform* v = viewport.Get();
    return v ? v->GetRect().height : 0;
}

Engine::Tween VerticalLayoutScrollTweener::GetScrollTween(float position, float offset) {
    scrollTween = MoveLocalY(content.Get(), CalculateScrolledPosition(position, offset), scrollMovement);
    return scrollTween;
}

float VerticalLayoutScrollTweener::CalculateScrolledPosition(float position, float offset) const {
    const float c = CurrentContentPosition();
    const float height = ViewportHeight();
    // The content position at which the element's lower edge plus margin meets the window's top;
    // subtracting the height moves it to the bottom. With position -500, offset 40, margin 10,
    // height 300 and content at 0, b is 550 and the target 250.
    const float b = offset + aditionalOffset - position;
    if (std::fabs(b - c) > height) return b - height;
    // Scrolled to 250, an element at -100 lies above the window, so the target is 90, leaving its
    // top 10 below the window's top.
    if (c > -position) return -(position + aditionalOffset);
    return c;
}

void VerticalLayoutScrollTweener::KillTween() { scrollTween.Kill(false); }

void VerticalLayoutScrollTweener::Describe(Engine::TypeBuilder<VerticalLayoutScrollTweener>& t) {
    t.Field("scrollMovement", &VerticalLayoutScrollTweener::scrollMovement)
        .Field("aditionalOffset", &VerticalLayoutScrollTweener::aditionalOffset)
        .Field("viewport", &VerticalLayoutScrollTweener::viewport)
        .Field("content", &VerticalLayoutScrollTweener::content);
}

// ------------------------------------------------------------------ the grid

void VerticalScrollTweener::Setup(Engine::RectTransform& transform, Engine::GridLayoutGroup& layout) {
    gridLayout = &layout;
    grid = &Engine::RectTransform::Require(layout.Owner());
    scrollTransform = &transform;
    RecalculateParameters();
}

// Call again after a size change, as CalculateScrolledPosition uses these cached values. Without a
// layout the cell sizes keep their last values.
void VerticalScrollTweener::RecalculateParameters() {
    const Engine::RectTransform* window = scrollTransform.Get();
    rectHeight = window ? window->GetRect().height : 0;
    if (const Engine::GridLayoutGroup* layout = gridLayout.Get()) {
        verticalSize = layout->cellSize.y;
        // Half the row pitch, so a cell's tested edges lie mid-gap: height 90 and spacing 10 give
        // 50.
        halfCellHeight = (layout->cellSize.y + layout->spacing.y) * 0.5f;
    }
}

Engine::Tween VerticalScrollTweener::GetScrollTween(float position) {
    scrollTween = MoveLocalY(grid.Get(), CalculateScrolledPosition(position), scrollMovement);
    return scrollTween;
}

float VerticalScrollTweener::CurrentGridPosition() const {
    const Engine::RectTransform* g = grid.Get();
    return g ? g->GetTransform().LocalPosition().y : 0;
}

float VerticalScrollTweener::GridHeight() const {
    const Engine::RectTransform* g = grid.Get();
    return g ? g->GetRect().height : 0;
}

float VerticalScrollTweener::CalculateScrolledPosition(float p) const {
    const float g = CurrentGridPosition();
    const float h = halfCellHeight;
    // Cell above the window. With h 50, margin 8 and the grid at 400, a cell at -250 gives 192;
    // the first row at -50 is held to 0.
    if (p > -g - h) return -std::min(0.0f, p + h + moveOffset);
    // Cell below the window. With the grid at 0 and a window of 300, a cell at -550 gives 308,
    // capped at the grid's height.
    if (p < h - g - rectHeight) return -std::max(-GridHeight(), p - h + rectHeight - moveOffset);
    return g;
}

void VerticalScrollTweener::killTween() { scrollTween.Kill(false); }

// The cached sizes are not described, so a record read from a file needs RecalculateParameters
// before its first scroll.
void VerticalScrollTweener::Describe(Engine::TypeBuilder<VerticalScrollTweener>& t) {
    t.Field("scrollMovement", &VerticalScrollTweener::scrollMovement)
        .Field("moveOffset", &VerticalScrollTweener::moveOffset)
        .Field("grid", &VerticalScrollTweener::grid)
        .Field("scrollTransform", &VerticalScrollTweener::scrollTransform)
        .Field("gridLayout", &VerticalScrollTweener::gridLayout);
}

void RegisterListScrollTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::TypeRegistry::Record<VerticalLayoutScrollTweener>("VerticalLayoutScrollTweener");
    Engine::TypeRegistry::Record<VerticalScrollTweener>("VerticalScrollTweener");
}

}  // namespace Brem
