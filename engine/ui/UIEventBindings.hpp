#pragma once
#include <vector>

#include "engine/ui/UIBehaviour.hpp"
#include "engine/ui/UIEvent.hpp"
#include "engine/ui/UIEventData.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// One kind of UI event bound to calls.
struct UIEventBinding {
    UIEventKind kind = UIEventKind::PointerClick;
    UIEvent<> callback;

    static void Describe(TypeBuilder<UIEventBinding>& t);
};

/// Binds UI events of its object to calls set in a file (by-name messages to objects) or added
/// in code: a template row whose pointer click and pointer enter call its renderer. It takes only
/// the kinds it has bindings for, so the other kinds go on to its parents (a scroll view above it
/// still gets the drags).
class UIEventBindings : public UIBehaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IScrollHandler,
                        public ISelectHandler,
                        public IDeselectHandler,
                        public IMoveHandler,
                        public ISubmitHandler,
                        public ICancelHandler {
public:
    std::vector<UIEventBinding> bindings;

    /// The calls of a kind (a binding is added when there is none).
    UIEvent<>& On(UIEventKind kind);

    bool AcceptsUIEvent(UIEventKind kind) const override;
    void OnPointerEnter(PointerEventData&) override { Run(UIEventKind::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { Run(UIEventKind::PointerExit); }
    void OnPointerDown(PointerEventData&) override { Run(UIEventKind::PointerDown); }
    void OnPointerUp(PointerEventData&) override { Run(UIEventKind::PointerUp); }
    void OnPointerClick(PointerEventData&) override { Run(UIEventKind::PointerClick); }
    void OnBeginDrag(PointerEventData&) override { Run(UIEventKind::BeginDrag); }
    void OnDrag(PointerEventData&) override { Run(UIEventKind::Drag); }
    void OnEndDrag(PointerEventData&) override { Run(UIEventKind::EndDrag); }
    void OnScroll(PointerEventData&) override { Run(UIEventKind::Scroll); }
    void OnSelect(BaseEventData&) override { Run(UIEventKind::Select); }
    void OnDeselect(BaseEventData&) override { Run(UIEventKind::Deselect); }
    void OnMove(AxisEventData&) override { Run(UIEventKind::Move); }
    void OnSubmit(BaseEventData&) override { Run(UIEventKind::Submit); }
    void OnCancel(BaseEventData&) override { Run(UIEventKind::Cancel); }

    static void Describe(TypeBuilder<UIEventBindings>& t);

private:
    void Run(UIEventKind kind);
};

}  // namespace Engine
