/*
 * Keeps a UI object's rectangle, described by anchors, pivot, anchored position and size delta, in
 * step with its Transform. Setters first call SyncFromTransform, which takes over a position
 * written straight to the Transform, then change a field and call Apply. Apply writes the local
 * position, stores the resulting size, passes geometry changes down to the children and reports a
 * new size to the object's UIBehaviours. Pose stamps remembered by Apply tell whether the
 * Transform has changed since. The file also finds RectTransforms on objects and caches the
 * components that drawing and layout ask for.
 */
#include "engine/ui/RectTransform.hpp"

#include <typeinfo>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    // These point at the raw fields, so a write through them does no placing; Refresh, called from
    // Awake and OnEnable, does that.
    t.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

RectTransform* RectTransform::Of(const SceneObject& object) {
    const auto& components = object.Components();
    // Usually the first component of a UI object; asked for many times a frame, so the exact type
    // is checked before the general cast.
    for (const auto& c : components)
        if (typeid(*c) == typeid(RectTransform) && !c->IsDestroyRequested())
            return static_cast<RectTransform*>(c.get());
    // The second pass finds classes derived from RectTransform, which the exact type test passes
    // over.
    for (const auto& c : components)
        if (auto* r = dynamic_cast<RectTransform*>(c.get()); r && !r->IsDestroyRequested()) return r;
    return nullptr;
}

RectTransform& RectTransform::Require(SceneObject& object) {
    if (RectTransform* r = Of(object)) return *r;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? Of(parent->Owner()) : nullptr;
}

Rect RectTransform::ParentRectangle() const {
    if (RectTransform* p = ParentRect()) return p->GetRect();
    return {};
}

// The point in the parent's space from which the anchored position counts, chosen between the two
// anchor points by the pivot. For a parent from -100 to 100, anchors 0 and 1 with pivot 0.5 give
// 0.
Vec2 RectTransform::Reference(const Rect& parent) const {
    Vec2 a{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
    Vec2 b{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
    return {a.x + (b.x - a.x) * pivot_.x, a.y + (b.y - a.y) * pivot_.y};
}

Rect RectTransform::GetRect() const {
    // The size put in place last is current unless the object moved to another parent since.
    if (sized_ && GetTransform().PoseStamp() == sizeStamp_)
        return {-pivot_.x * appliedSize_.x, -pivot_.y * appliedSize_.y, appliedSize_.x, appliedSize_.y};
    // Worked out afresh from the parent, which may do the same with its own parent. Nothing is
    // stored here; Apply does that.
    const Rect parent = ParentRectangle();
    const float w = (anchorMax_.x - anchorMin_.x) * parent.width + sizeDelta_.x;
    const float h = (anchorMax_.y - anchorMin_.y) * parent.height + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::SyncFromTransform() const {
    // Before the first Apply the fields hold the intended place and the Transform does not yet, so
    // reading it back would lose them.
    if (!applied_) return;
    const Transform& t = GetTransform();
    if (t.PoseStamp() == stamp_) return;
    const Vec3 p = t.LocalPosition();
    const Vec2 ref = Reference(ParentRectangle());
    // The reverse of the sum in Apply: a local x of 30 with the reference at 10 gives an anchored
    // x of 20.
    anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
    stamp_ = t.PoseStamp();
}

Vec2 RectTransform::AnchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

Vec2 RectTransform::OffsetMin() const {
    SyncFromTransform();
    // The lower-left corner from the lower-left anchor point.
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::OffsetMax() const {
    SyncFromTransform();
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetAnchorMin(Vec2 v) {
    // Without this, Apply would put back the old anchored position and undo a move made directly
    // on the Transform. The other setters sync first for the same reason.
    SyncFromTransform();
    anchorMin_ = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    SyncFromTransform();
    anchorMax_ = v;
    Apply();
}

// Sets both anchors with a single Apply, so children and listeners do not see a size with just one
// of them changed.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SyncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 v) {
    SyncFromTransform();
    pivot_ = v;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    SyncFromTransform();
    anchoredPosition_ = v;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    SyncFromTransform();
    sizeDelta_ = v;
    Apply();
}

void RectTransform::SetOffsetMin(Vec2 v) {
    SyncFromTransform();
    // Moves the lower-left corner and leaves the upper-right one in place. With size 100 and pivot
    // 0.5, an offset of 10 gives size 90 and moves the position by 5, so the upper edge stays at
    // 50.
    const Vec2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vec2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    SyncFromTransform();
    const Vec2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vec2{offset.x * pivot_.x, offset.y * pivot_.y};
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    SyncFromTransform();
    const Rect parent = ParentRectangle();
    // The anchors already supply part of the size: spanning a parent of 200, a wanted 150 needs a
    // size delta of -50.
    if (axis == 0) sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * parent.width;
    else sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * parent.height;
    Apply();
}

// The order is lower left, upper left, upper right, lower right, with z dropped.
std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}).xy(), t.TransformPoint({r.xMin(), r.yMax(), 0}).xy(),
            t.TransformPoint({r.xMax(), r.yMax(), 0}).xy(), t.TransformPoint({r.xMax(), r.yMin(), 0}).xy()};
}

void RectTransform::Refresh() {
    SyncFromTransform();
    Apply();
}

void RectTransform::Awake() {
    // Called for its side effect: a text label found here is marked as placed by the canvas.
    GetParts();
    Refresh();
}

void RectTransform::OnEnable() {
    GetParts();
    Refresh();
}

void RectTransform::Apply() {
    Transform& t = GetTransform();
    const Rect parent = ParentRectangle();
    const Vec2 ref = Reference(parent);
    const Vec3 p = t.LocalPosition();
    const Vec2 want = ref + anchoredPosition_;
    if (!applied_ || p.x != want.x || p.y != want.y) t.SetLocalPosition({want.x, want.y, p.z});
    // Taken after the write, so that this method's own move is not mistaken for an outside one.
    stamp_ = t.PoseStamp();
    applied_ = true;

    const Vec2 size{(anchorMax_.x - anchorMin_.x) * parent.width + sizeDelta_.x,
                    (anchorMax_.y - anchorMin_.y) * parent.height + sizeDelta_.y};
    const bool sizeChanged = !sized_ || size != appliedSize_;
    const bool geometryChanged = sizeChanged || pivot_ != appliedPivot_;
    const bool first = !sized_;
    // Stored before the children are visited, because their Apply reads this rectangle through
    // GetRect.
    sized_ = true;
    sizeStamp_ = stamp_;
    appliedSize_ = size;
    appliedPivot_ = pivot_;
    // A new pivot shifts the rectangle in local space even at the same size, so the children's
    // reference points move too. Each child goes further down only if its own size or pivot
    // changed.
    if (geometryChanged) {
        // By index: a child's size callback may add children.
        for (size_t i = 0; i < t.ChildCount(); ++i)
            if (RectTransform* child = Of(t.GetChild(i)->Owner())) {
                child->SyncFromTransform();
                child->Apply();
            }
    }
    // Runs after the children have been placed, so listeners find them up to date. The first
    // sizing is not reported.
    if (sizeChanged && !first) NotifySizeChanged();
}

void RectTransform::NotifySizeChanged() {
    // A size change made by a listener of this rectangle is not reported to it again.
    if (notifying_) return;
    notifying_ = true;
    const auto& components = Owner().Components();
    // Goes by index and reads the size each time, since a callback may add components to this
    // object.
    for (size_t i = 0; i < components.size(); ++i) {
        auto* b = dynamic_cast<UIBehaviour*>(components[i].get());
        if (!b || !b->IsActiveAndEnabled() || b->IsDestroyRequested()) continue;
        GetWorld().Guard(*b, "OnRectSizeChanged", [b] { b->OnRectSizeChanged(); });
    }
    notifying_ = false;
}

bool RectTransform::LayoutPart::Live() const {
    const Component* c = component.Get();
    return c && c->IsActiveAndEnabled() && !c->IsDestroyRequested();
}

const RectTransform::Parts& RectTransform::GetParts() {
    const auto& components = Owner().Components();
    // Count and newest serial together serve as the cache key: replacing one component by another
    // keeps the count, but the new one at the end has a different serial.
    const uint64_t last = components.empty() ? 0 : components.back()->CreationSerial();
    if (components.size() == partsCount_ && last == partsLast_) return parts_;
    partsCount_ = components.size();
    partsLast_ = last;
    // The vector is moved out and back so that its memory survives the reset of parts_.
    std::vector<LayoutPart> layouts = std::move(parts_.layouts);
    layouts.clear();
    parts_ = {};
    parts_.layouts = std::move(layouts);
    for (const auto& c : components) {
        Component* comp = c.get();
        if (comp->IsDestroyRequested()) continue;
        // The first live component of each kind wins; later ones are ignored here, whereas
        // `layouts` below collects every match in component order.
        if (auto* g = dynamic_cast<Graphic*>(comp); g && !parts_.graphic) parts_.graphic = g;
        if (auto* l = dynamic_cast<TextLabel*>(comp); l && !parts_.label) {
            parts_.label = l;
            // The canvas draws it in this rectangle; the cameras leave it alone.
            l->SetPlacedByCanvas(true);
        }
        if (auto* g = dynamic_cast<CanvasGroup*>(comp); g && !parts_.group) parts_.group = g;
        if (auto* m = dynamic_cast<RectMask*>(comp); m && !parts_.mask) parts_.mask = m;
        if (auto* sh = dynamic_cast<Shadow*>(comp); sh && !parts_.shadow) parts_.shadow = sh;
        if (auto* cv = dynamic_cast<Canvas*>(comp); cv && !parts_.canvas) parts_.canvas = cv;
        if (auto* e = dynamic_cast<LayoutElement*>(comp); e && !parts_.layoutElement) parts_.layoutElement = e;
        // One component can be both, as a layout group is, and then gets a single entry with both
        // pointers set.
        auto* element = dynamic_cast<ILayoutElement*>(comp);
        auto* controller = dynamic_cast<ILayoutController*>(comp);
        if (element || controller)
            parts_.layouts.push_back(
                {comp, element, controller, dynamic_cast<ILayoutSelfController*>(comp) != nullptr});
    }
    return parts_;
}

}  // namespace Engine
