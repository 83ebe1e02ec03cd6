#pragma once
#include <type_traits>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

class Canvas;
class EventSystem;

/// What the event system passes with every UI event. Handlers may mark it used.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem = nullptr;
    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }
};

/// What a pointer ray hit: the object of the topmost graphic under the point.
struct RaycastResult {
    Handle<SceneObject> object;
    Canvas* canvas = nullptr;
    /// The point in screen pixels (bottom-left origin).
    Vec2 screenPosition;
    /// Draw position: higher is in front (over every canvas in draw order).
    int depth = -1;
    bool IsValid() const { return object.Get() != nullptr; }
    void Clear() { *this = {}; }
};

/// One pointer (the mouse, or a finger on a touch screen) as the UI sees it. Positions are in
/// screen pixels with the origin at the bottom left, as Input gives them.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    /// Fingers count from 0 (their finger ids); the mouse's buttons are -1 (left), -2 (right)
    /// and -3 (middle).
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vec2 position;
    /// Movement since the previous frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// Mouse wheel movement of this frame.
    Vec2 scrollDelta;
    /// Presses in a row on the same object, each within the double-click time of the previous.
    int clickCount = 0;
    /// Unscaled time of the last press.
    float clickTime = 0;
    /// The press can still end in a click: set when the pointer goes down, cleared when a drag
    /// takes it elsewhere or when it is released.
    bool eligibleForClick = false;
    bool dragging = false;
    /// A drag starts only after the pointer moved by the event system's drag threshold.
    bool useDragThreshold = true;

    /// The object the pointer is over (the one that got the last enter event).
    Handle<SceneObject> pointerEnter;
    /// The object that took the press (a press or click receiver), and the object hit.
    Handle<SceneObject> pointerPress;
    Handle<SceneObject> rawPointerPress;
    /// The object that receives a click if the press ends on it.
    Handle<SceneObject> pointerClick;
    /// The object that receives the drag events of this press.
    Handle<SceneObject> pointerDrag;
    /// The object that took the previous press (for counting clicks).
    Handle<SceneObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Every object the pointer is inside (each got an enter event and no exit yet).
    std::vector<Handle<SceneObject>> hovered;

    bool IsPointerMoving() const { return delta.SqrLength() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrLength() > 0; }
};

/// A navigation move: its direction and the raw input vector.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vec2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

// --- handlers -----------------------------------------------------------------------------------
//
// A component receives a kind of UI event by deriving from its handler interface. Pointer
// events go to the object under the pointer and, when it has no receiver of that kind, up its
// parents to the first that has one; selection, move, submit and cancel events go to the
// selected object only.

/// Common base of the handler interfaces. A receiver may decline kinds it derives from (a
/// binding component that has no binding for that kind), so that the event goes on to a parent.
class UIEventReceiver {
public:
    virtual ~UIEventReceiver() = default;
    virtual bool AcceptsUIEvent(UIEventKind) const { return true; }
};

class IPointerEnterHandler : public virtual UIEventReceiver {
public:
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual UIEventReceiver {
public:
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual UIEventReceiver {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual UIEventReceiver {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual UIEventReceiver {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual UIEventReceiver {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual UIEventReceiver {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual UIEventReceiver {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual UIEventReceiver {
public:
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler : public virtual UIEventReceiver {
public:
    virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler : public virtual UIEventReceiver {
public:
    /// `e` is a PointerEventData when a pointer press took the selection away.
    virtual void OnDeselect(BaseEventData& e) = 0;
};
class IMoveHandler : public virtual UIEventReceiver {
public:
    virtual void OnMove(AxisEventData& e) = 0;
};
class ISubmitHandler : public virtual UIEventReceiver {
public:
    virtual void OnSubmit(BaseEventData& e) = 0;
};
class ICancelHandler : public virtual UIEventReceiver {
public:
    virtual void OnCancel(BaseEventData& e) = 0;
};

/// Sending UI events to objects. Every call runs inside the world's error containment: an
/// exception escaping a handler is reported on the console and the other handlers still run.
class UIEvents {
public:
    /// Calls `method` on every live component of `target` that receives this kind; true when
    /// there was one.
    template <class H, class D>
    static bool Execute(SceneObject* target, UIEventKind kind, std::type_identity_t<D>& data, void (H::*method)(D&));
    /// Like Execute on the first object from `root` up its parents that has a receiver; that
    /// object, or nullptr.
    template <class H, class D> static SceneObject* ExecuteHierarchy(SceneObject* root, UIEventKind kind,
                                                                     std::type_identity_t<D>& data,
                                                                     void (H::*method)(D&));
    /// The first object from `root` up its parents with a live receiver of this kind.
    template <class H> static SceneObject* FindHandler(SceneObject* root, UIEventKind kind);
    template <class H> static bool HasHandler(const SceneObject* target, UIEventKind kind);
};

template <class H> bool UIEvents::HasHandler(const SceneObject* target, UIEventKind kind) {
    if (!target || !target->ActiveInHierarchy()) return false;
    for (const auto& c : target->Components()) {
        if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) continue;
        if (auto* h = dynamic_cast<H*>(c.get()); h && h->AcceptsUIEvent(kind)) return true;
    }
    return false;
}

template <class H, class D>
bool UIEvents::Execute(SceneObject* target, UIEventKind kind, std::type_identity_t<D>& data, void (H::*method)(D&)) {
    if (!target || !target->ActiveInHierarchy()) return false;
    bool any = false;
    // By index: a handler may add components to its object.
    const auto& components = target->Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) continue;
        auto* h = dynamic_cast<H*>(c);
        if (!h || !h->AcceptsUIEvent(kind)) continue;
        any = true;
        target->GetWorld().Guard(*c, "UI event", [&] { (h->*method)(data); });
        if (i >= components.size()) break;
    }
    return any;
}

template <class H> SceneObject* UIEvents::FindHandler(SceneObject* root, UIEventKind kind) {
    for (SceneObject* o = root; o; o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->Owner() : nullptr)
        if (HasHandler<H>(o, kind)) return o;
    return nullptr;
}

template <class H, class D> SceneObject* UIEvents::ExecuteHierarchy(SceneObject* root, UIEventKind kind,
                                                                    std::type_identity_t<D>& data,
                                                                    void (H::*method)(D&)) {
    SceneObject* target = FindHandler<H>(root, kind);
    if (target) Execute<H, D>(target, kind, data, method);
    return target;
}

}  // namespace Engine
