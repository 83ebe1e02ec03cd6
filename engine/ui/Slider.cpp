/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * presses and drags become a 0..1 fraction of the track and navigation moves become steps; both
 * end in Set, which clamps, stores, redraws and then notifies. Update repeats the clamp and the
 * redraw, so fields written directly are picked up too. A press has to come before its drags,
 * since it sets the handle offset they subtract.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIGeometry.hpp"

namespace Engine {

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged);
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float v) const {
    // Ordered first because std::clamp is undefined when its low bound exceeds its high one, and
    // minValue may be the larger.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero; it counts as sitting at the start.
    if (std::fabs(maxValue - minValue) < 1e-12f) return 0;
    // Swapped limits work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

float Slider::StepSize() const { return wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f; }

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    // An unchanged value still redraws, as the limits or the direction may have changed, but
    // listeners are not told.
    if (clamped == value) {
        UpdateVisuals();
        return;
    }
    value = clamped;
    UpdateVisuals();
    // Runs last, so listeners see the new value already stored and shown, and one that sets the
    // same value again stops at the test above.
    if (notify) onValueChanged.Invoke(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly rather than through Set, so enabling never raises onValueChanged.
    value = Clamp(value);
    UpdateVisuals();
}

void Slider::Update() {
    Selectable::Update();
    // The value may have been written as a field.
    if (Clamp(value) != value) Set(value, true);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    const int axis = Axis();
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 amin = fill->AnchorMin(), amax = fill->AnchorMax();
        // A reversed fill is pinned to the far end: n = 0.3 spans 0.7 to 1 instead of 0 to 0.3.
        // The anchors across the axis keep their values.
        if (Reversed()) {
            SetAlongAxis(amin, axis, 1 - n);
            SetAlongAxis(amax, axis, 1);
        } else {
            SetAlongAxis(amin, axis, 0);
            SetAlongAxis(amax, axis, n);
        }
        if (amin != fill->AnchorMin() || amax != fill->AnchorMax()) fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Flipped to meet the fill's moving edge: 0.3 puts the handle at 0.7.
        if (Reversed()) n = 1 - n;
        Vec2 amin = handle->AnchorMin(), amax = handle->AnchorMax();
        SetAlongAxis(amin, axis, n);
        SetAlongAxis(amax, axis, n);
        if (amin != handle->AnchorMin() || amax != handle->AnchorMax()) handle->SetAnchors(amin, amax);
    }
}

// Anchors are fractions of the parent's rectangle, so the pointer is measured against that same
// parent, the handle's before the fill's.
RectTransform* Slider::Track() {
    if (RectTransform* h = handleRect.Get())
        if (RectTransform* p = h->ParentRect()) return p;
    if (RectTransform* f = fillRect.Get())
        if (RectTransform* p = f->ParentRect()) return p;
    return &GetRectTransform();
}

void Slider::DragTo(const PointerEventData& e) {
    RectTransform* track = Track();
    Vec2 local;
    if (!track || !UIGeometry::ScreenToLocalPoint(*track, e.position, local)) return;
    local -= handleOffset_;
    const Rect r = track->GetRect();
    const int axis = Axis();
    const float size = axis == 0 ? r.width : r.height;
    // Guards the division below; written this way, it also rejects NaN.
    if (!(size > 0)) return;
    // With xMin -50 and width 200, a local x of 100 gives 150 / 200 = 0.75, or 0.25 once reversed.
    float n = ((axis == 0 ? local.x - r.xMin() : local.y - r.yMin())) / size;
    n = std::clamp(n, 0.0f, 1.0f);
    if (Reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    // Cleared before the handle test, so a press on the bare track does not inherit the offset of
    // an earlier grab.
    handleOffset_ = {};
    RectTransform* handle = handleRect.Get();
    if (handle && UIGeometry::ContainsScreenPoint(*handle, e.position)) {
        // Pressed on the handle: it stays where it is under the pointer.
        Vec2 inHandle;
        if (UIGeometry::ScreenToLocalPoint(*handle, e.position, inHandle)) {
            const Rect hr = handle->GetRect();
            handleOffset_ = inHandle - hr.center();
        }
        // Leaves the value alone; only a later drag changes it.
        return;
    }
    DragTo(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    DragTo(e);
}

void Slider::OnMove(AxisEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    const bool horizontal = Axis() == 0;
    // Negated so the handle follows the key: right to left, a Left move computes value - (-0.1),
    // which raises the value and shifts the handle left.
    const float step = Reversed() ? -StepSize() : StepSize();
    switch (e.moveDir) {
        case MoveDirection::Left:
            if (horizontal && FindSelectableOnLeft() == nullptr) SetValue(value - step);
            else Selectable::OnMove(e);
            break;
        case MoveDirection::Right:
            if (horizontal && FindSelectableOnRight() == nullptr) SetValue(value + step);
            else Selectable::OnMove(e);
            break;
        case MoveDirection::Up:
            if (!horizontal && FindSelectableOnUp() == nullptr) SetValue(value + step);
            else Selectable::OnMove(e);
            break;
        case MoveDirection::Down:
            if (!horizontal && FindSelectableOnDown() == nullptr) SetValue(value - step);
            else Selectable::OnMove(e);
            break;
        case MoveDirection::None: break;
    }
}

// Automatic navigation along the slider's own axis steps the value instead of moving on.
Selectable* Slider::FindSelectableOnLeft() {
    // Null sends OnMove to its stepping branch. In other modes a neighbour found by the base class
    // takes the move instead of a step.
    if (navigation.mode == NavigationMode::Automatic && Axis() == 0) return nullptr;
    return Selectable::FindSelectableOnLeft();
}
Selectable* Slider::FindSelectableOnRight() {
    if (navigation.mode == NavigationMode::Automatic && Axis() == 0) return nullptr;
    return Selectable::FindSelectableOnRight();
}
Selectable* Slider::FindSelectableOnUp() {
    if (navigation.mode == NavigationMode::Automatic && Axis() == 1) return nullptr;
    return Selectable::FindSelectableOnUp();
}
Selectable* Slider::FindSelectableOnDown() {
    if (navigation.mode == NavigationMode::Automatic && Axis() == 1) return nullptr;
    return Selectable::FindSelectableOnDown();
}

}  // namespace Engine
