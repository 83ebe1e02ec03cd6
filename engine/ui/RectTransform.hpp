#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {

template <class T> class TypeBuilder;
class SceneObject;
class Transform;
class Graphic;
class TextLabel;
class CanvasGroup;
class RectMask;
class Shadow;
class Canvas;
class LayoutElement;
class ILayoutElement;
class ILayoutController;

/// The rectangle of a UI element, placed in the rectangle of its parent's RectTransform.
///
/// The anchors (anchorMin, anchorMax: 0..1 of the parent's rectangle, from its bottom left) give
/// two points in the parent; the element's corners are those points moved by offsetMin and
/// offsetMax. With both anchors at one point the element keeps its size (sizeDelta) and sits at
/// anchoredPosition from that point; with anchors apart it stretches with the parent, sizeDelta
/// then being how much larger than the anchors' span it is. The pivot (0..1 of the element's own
/// rectangle) is the point that anchoredPosition places, and the one it scales and turns about.
///
/// The element's Transform follows: its local position is the pivot's place in the parent's
/// space (x and y; z is kept), so world positions, scale and rotation work as for any object.
/// Moving the Transform directly (a tween of the local position, SetPosition) moves the
/// anchored position with it. Positions and sizes are in canvas units: the pixels of the game
/// picture on an overlay canvas.
///
/// A change of size is reported at once to the UIBehaviours of the object (OnRectSizeChanged)
/// and reaches the children, whose stretched rectangles change with it.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 v);
    /// Where the pivot sits from the anchors' reference point (the point between the anchors
    /// that the pivot picks).
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    /// The lower-left and upper-right corners relative to the anchor points.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    /// The rectangle in the element's own space (the pivot at the origin).
    Rect GetRect() const;
    Vec2 Size() const {
        const Rect r = GetRect();
        return {r.width, r.height};
    }
    /// Sets the size along one axis (0 x, 1 y), whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The rectangle's corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    /// The RectTransform of the parent object; nullptr when the parent has none.
    RectTransform* ParentRect() const;

    /// Puts the fields into the Transform and the children now (after fields were written
    /// through the type registry; the setters do it themselves). Canvases do it every frame.
    void Refresh();

    /// The RectTransform of an object; nullptr when it has none.
    static RectTransform* Of(const SceneObject& object);
    /// The RectTransform of an object, added when it has none.
    static RectTransform& Require(SceneObject& object);

    static void Describe(TypeBuilder<RectTransform>& t);

    // --- for the canvas: the UI components of the object, looked up again only when the
    // object's components change (a frame then needs no type tests) ---
    struct LayoutPart {
        Handle<Component> component;
        ILayoutElement* element = nullptr;
        ILayoutController* controller = nullptr;
        bool self = false;  // a controller of its own rectangle
        /// The part's interfaces while its component is enabled and alive; else none.
        bool Live() const;
    };
    struct Parts {
        Handle<Graphic> graphic;
        Handle<TextLabel> label;
        Handle<CanvasGroup> group;
        Handle<RectMask> mask;
        Handle<Shadow> shadow;
        Handle<Canvas> canvas;
        Handle<LayoutElement> layoutElement;
        std::vector<LayoutPart> layouts;  // the components that take part in layouts
    };
    const Parts& GetParts();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    friend class Canvas;
    /// The anchors' reference point in the parent's space for a parent rectangle.
    Vec2 Reference(const Rect& parent) const;
    Rect ParentRectangle() const;
    /// Takes a move of the Transform made from outside into anchoredPosition.
    void SyncFromTransform() const;
    void Apply();
    void NotifySizeChanged();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};

    // What was last put into the Transform.
    mutable uint64_t stamp_ = 0;
    mutable bool applied_ = false;
    Vec2 appliedSize_{};
    Vec2 appliedPivot_{};
    bool sized_ = false;
    uint64_t sizeStamp_ = 0;  // the Transform's stamp when the size was put in place
    bool notifying_ = false;

    Parts parts_;
    size_t partsCount_ = static_cast<size_t>(-1);
    uint64_t partsLast_ = 0;
};

}  // namespace Engine
