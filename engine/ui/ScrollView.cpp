/*
 * Keeps a content rectangle scrolled inside a viewport by writing the content's anchored position.
 * Drags place the content relative to where the pointer went down, the wheel moves it by steps,
 * and LateUpdate adds the elastic pull, the coasting and the clamping while no drag runs. Offset
 * is the shared limit check: it tells how far a proposed move must be corrected, and each movement
 * type applies that in its own way. During a drag LateUpdate measures the velocity that coasting
 * uses after release. ReportIfMoved compares positions to decide when listeners hear of a change.
 */
#include "engine/ui/ScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Time.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIGeometry.hpp"

namespace Engine {

namespace {

// How far a drag past the edge shows: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
    // Guards the division below. Returning the whole overshoot makes OnDrag cancel its own
    // correction, so the content then follows the pointer freely.
    if (!(viewSize > 0)) return over;
    // The result approaches viewSize but does not reach it: 100 past the edge of a 100 wide view
    // shows as (1 - 1 / 1.55) * 100, about 35.5. The sign of the overshoot is kept.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from `current` to `target` taking about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The lower bound keeps an elasticity of 0 from dividing by zero; the spring then just gets
    // there almost at once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A polynomial in place of exp(-x), which keeps the step stable for long frames. From 0 to 10
    // at rest with smoothTime and dt both 0.1, x is 2, decay about 0.147 and the result about
    // 5.59.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step reached or passed the target, from either side. Snapping there and
    // dropping the velocity prevents swinging around the edge.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& t) {
    // Only the settings are registered. Drag state, velocity and the reported position are left
    // out as they belong to the running view.
    t.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movementType", &ScrollView::movementType)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
        .Field("onValueChanged", &ScrollView::onValueChanged);
}

RectTransform* ScrollView::View() {
    if (RectTransform* v = viewport.Get()) return v;
    return &GetRectTransform();
}

Rect ScrollView::ViewBounds() { return View()->GetRect(); }

// The content's corners go through world space into the viewport's space, and their bounding box
// is returned. Scaled or turned content is therefore measured as it appears in the window. Without
// content the rectangle is empty.
Rect ScrollView::ContentBounds() {
    RectTransform* c = content.Get();
    if (!c) return {};
    RectTransform* v = View();
    const Rect r = c->GetRect();
    const Transform& ct = c->GetTransform();
    const Transform& vt = v->GetTransform();
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    const Vec2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = vt.InverseTransformPoint(ct.TransformPoint(Vec3(corners[i]))).xy();
        if (i == 0) {
            minX = maxX = p.x;
            minY = maxY = p.y;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The delta is added in the viewport's space, while callers pass differences of anchored position;
// the two agree because the content is a child of the viewport. Axes that are switched off get no
// correction.
Vec2 ScrollView::Offset(Vec2 delta) {
    Vec2 offset{};
    if (movementType == ScrollMovement::Unrestricted || !content) return offset;
    const Rect view = ViewBounds();
    Rect c = ContentBounds();
    c.x += delta.x;
    c.y += delta.y;
    const Vec2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float lo = axis == 0 ? c.xMin() : c.yMin();
        float size = axis == 0 ? c.width : c.height;
        const float viewLo = axis == 0 ? view.xMin() : view.yMin();
        const float viewSize = axis == 0 ? view.width : view.height;
        // Content smaller than the window counts as window-sized, placed by its pivot.
        if (size < viewSize) {
            // The padding is split by the content's pivot, which decides where small content
            // rests. For size 60 in a view of 100 with pivot 0.5, lo moves down by 20 and the
            // content settles in the middle; pivot 1 rests it at the upper end.
            const float excess = viewSize - size;
            lo -= excess * AlongAxis(pivot, axis);
            size = viewSize;
        }
        const float hi = lo + size, viewHi = viewLo + viewSize;
        float o = 0;
        // A gap at the low side is closed first, else one at the high side. With a view of 0..100
        // and content 300 wide, lo = 20 gives -20, and lo = -250 (hi = 50) gives +50.
        if (lo > viewLo) o = viewLo - lo;
        else if (hi < viewHi) o = viewHi - hi;
        SetAlongAxis(offset, axis, o);
    }
    return offset;
}

// An axis that is switched off keeps its present coordinate, so callers may pass a full position
// without checking the flags.
void ScrollView::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 p = c->AnchoredPosition();
    if (horizontal) p.x = position.x;
    if (vertical) p.y = position.y;
    if (p != c->AnchoredPosition()) c->SetAnchoredPosition(p);
}

Vec2 ScrollView::NormalizedPosition() {
    const Rect view = ViewBounds(), c = ContentBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? c.width : c.height, viewSize = axis == 0 ? view.width : view.height;
        const float lo = axis == 0 ? c.xMin() : c.yMin(), viewLo = axis == 0 ? view.xMin() : view.yMin();
        float n = 0;
        // The hidden length is the divisor: content 300 wide in a view of 100 with its low edge 50
        // before the view's gives 50 / 200 = 0.25. Content pulled past an edge gives values
        // outside 0..1. Content that fits has no hidden length, hence the separate branch giving 0
        // or 1.
        if (size > viewSize) n = (viewLo - lo) / (size - viewSize);
        else n = viewLo > lo ? 1.0f : 0.0f;
        SetAlongAxis(out, axis, n);
    }
    return out;
}

void ScrollView::SetNormalizedPositionAlong(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Rect view = ViewBounds(), bounds = ContentBounds();
    const float size = axis == 0 ? bounds.width : bounds.height, viewSize = axis == 0 ? view.width : view.height;
    const float lo = axis == 0 ? bounds.xMin() : bounds.yMin(), viewLo = axis == 0 ? view.xMin() : view.yMin();
    const float hidden = size - viewSize;
    // The inverse of NormalizedPosition: value 0.25 with 200 hidden puts the low edge 50 before
    // the view's. The value is not clamped, and the horizontal and vertical flags are not
    // consulted.
    const float wantLo = viewLo - value * hidden;
    Vec2 p = c->AnchoredPosition();
    SetAlongAxis(p, axis, AlongAxis(p, axis) + wantLo - lo);
    if (p != c->AnchoredPosition()) c->SetAnchoredPosition(p);
    velocity_ = {};
    ReportIfMoved();
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Each call measures the bounds again and reports by itself, so a change on both axes can run
    // onValueChanged twice, first with only x moved.
    SetNormalizedPositionAlong(0, position.x);
    SetNormalizedPositionAlong(1, position.y);
}

void ScrollView::OnEnable() {
    UIBehaviour::OnEnable();
    dragging_ = false;
    velocity_ = {};
    // Starting from the present position keeps moves made while disabled out of the measured
    // velocity.
    if (RectTransform* c = content.Get()) previousPosition_ = c->AnchoredPosition();
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    // From where the pointer went down, so that the content keeps under the finger.
    if (!UIGeometry::ScreenToLocalPoint(*View(), e.pressPosition, pointerStart_)) return;
    contentStart_ = content->AnchoredPosition();
    velocity_ = {};
    dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    Vec2 local;
    if (!UIGeometry::ScreenToLocalPoint(*View(), e.position, local)) return;
    // Computed from the start of the drag instead of the last event, so the corrections below do
    // not add up from one event to the next.
    Vec2 position = contentStart_ + (local - pointerStart_);
    const Vec2 offset = Offset(position - content->AnchoredPosition());
    // This puts the content exactly at its limit. The elastic type then gives back a damped part:
    // dragged 100 too far in a 100 wide view, it shows about 35.5 past the edge.
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        const Rect view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // The velocity is kept on purpose here, since LateUpdate coasts on with it.
    dragging_ = false;
}

void ScrollView::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content) return;
    Vec2 delta = e.scrollDelta;
    if (vertical && !horizontal) {
        // A view that scrolls one way takes the stronger of the two wheel axes, so an ordinary
        // wheel also moves a horizontal list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    } else if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // The wheel turned up shows what is above: the content moves down.
    Vec2 position = content->AnchoredPosition() + Vec2{-delta.x, -delta.y} * scrollSensitivity;
    // Only the clamped type is corrected here; an elastic one may pass the edge and is pulled back
    // by LateUpdate.
    if (movementType == ScrollMovement::Clamped) position += Offset(position - content->AnchoredPosition());
    SetContentPosition(position);
    ReportIfMoved();
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::UnscaledDeltaTime();
    const Vec2 offset = Offset({});
    // A nonzero offset alone is enough to enter, so content left outside its limits by a resize is
    // brought back even when nothing is moving.
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float v = AlongAxis(velocity_, axis);
            float p = AlongAxis(position, axis);
            const float o = AlongAxis(offset, axis);
            // The spring takes precedence over inertia on an axis that is past its edge, and
            // starts from the coasting velocity. The axes are independent: one can spring while
            // the other coasts.
            if (movementType == ScrollMovement::Elastic && o != 0) {
                p = SmoothDamp(p, p + o, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowing independent of the frame rate: 1000
                // units a second at 0.135 is down to 135 after one second. Below 1 unit a second
                // it stops, as the decay alone would never reach zero.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
            SetAlongAxis(velocity_, axis, v);
            SetAlongAxis(position, axis, p);
        }
        if (movementType == ScrollMovement::Clamped) position += Offset(position - c->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vec2 moved = (c->AnchoredPosition() - previousPosition_) / dt;
        // Blends towards the latest speed, by about a sixth per frame at 60 frames a second and
        // fully from dt = 0.1. Holding the pointer still before release thus lets the velocity
        // fade.
        velocity_ = Vec2::Lerp(velocity_, moved, std::min(1.0f, dt * 10));
    }
    // Must follow the measurement above, and runs on idle frames too, so a new drag measures only
    // its own movement.
    previousPosition_ = c->AnchoredPosition();
    ReportIfMoved();
}

void ScrollView::ReportIfMoved() {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 p = c->AnchoredPosition();
    if (reported_ && p == reportedPosition_) return;
    // The first position seen only sets the baseline and calls no listener. Both fields are stored
    // before Invoke, so a listener that sets the same position again does not start another
    // report.
    const bool first = !reported_;
    reported_ = true;
    reportedPosition_ = p;
    if (!first) onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace Engine
