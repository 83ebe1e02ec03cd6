#pragma once
#include "engine/Math.hpp"
#include "engine/ui/UIBehaviour.hpp"
#include "engine/ui/UIEvent.hpp"
#include "engine/ui/UIEventData.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

template <class T> class TypeBuilder;
class RectTransform;

/// A window (`viewport`, its own rectangle when unset) onto a larger `content` (a child of the
/// viewport) that the player drags or scrolls with the mouse wheel, along x, y or both. Past the
/// content's edges it pulls back elastically, stops at the edge, or lets go, per
/// `movementType`; a released drag coasts on with `inertia`, slowing by `decelerationRate` (the
/// share of the speed left after a second). Motion runs on unscaled time.
///
/// The scroll position is the normalized position: 0..1 along each axis, (0, 0) showing the
/// content's bottom-left corner and (1, 1) its top-right corner; onValueChanged runs with it
/// whenever the content moves.
class ScrollView : public UIBehaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    /// Seconds the elastic pull takes to bring the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    /// Canvas units per step of the mouse wheel.
    float scrollSensitivity = 8;
    UIEvent<Vec2> onValueChanged;

    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAlong(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAlong(1, v); }
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    /// The viewport's and the content's rectangles in the viewport's own space.
    Rect ViewBounds();
    Rect ContentBounds();

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    static void Describe(TypeBuilder<ScrollView>& t);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    RectTransform* View();
    /// How far the content must move to be inside its limits after moving by `delta`.
    Vec2 Offset(Vec2 delta);
    void SetContentPosition(Vec2 position);
    void SetNormalizedPositionAlong(int axis, float value);
    void ReportIfMoved();

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    Vec2 reportedPosition_;
    bool reported_ = false;
};

}  // namespace Engine
