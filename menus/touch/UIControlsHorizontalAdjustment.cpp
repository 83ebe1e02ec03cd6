/*
 * Turns drag events into sideways moves of a control group. The detector forwards each event to
 * its listeners; the adjustment component records the grip at the start and passes every later
 * position to UIControlsLimits, which does the clamping. Nothing here listens for the end of a
 * drag, because each step has already been applied.
 */
#include "menus/touch/UIControlsHorizontalAdjustment.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "menus/touch/UIControlsLimits.hpp"

namespace Brem {

void UIDragDetector::Describe(Engine::TypeBuilder<UIDragDetector>&) {}

void UIDragDetector::OnBeginDrag(Engine::PointerEventData& e) {
    if (OnBeginDragEvent.Count() > 0) OnBeginDragEvent.Invoke(e);
}

void UIDragDetector::OnDrag(Engine::PointerEventData& e) {
    if (OnDragEvent.Count() > 0) OnDragEvent.Invoke(e);
}

void UIDragDetector::OnEndDrag(Engine::PointerEventData& e) {
    if (OnEndDragEvent.Count() > 0) OnEndDragEvent.Invoke(e);
}

void UIControlsHorizontalAdjustment::Describe(Engine::TypeBuilder<UIControlsHorizontalAdjustment>& t) {
    t.Field("detector", &UIControlsHorizontalAdjustment::detector);
}

void UIControlsHorizontalAdjustment::Awake() {
    limits_ = Engine::Handle<UIControlsLimits>(GetComponent<UIControlsLimits>());
    UIDragDetector* d = detector.Get();
    if (!d) return;
    Engine::Handle<UIControlsHorizontalAdjustment> self(this);
    beginToken_ = d->OnBeginDragEvent.Add([self](Engine::PointerEventData& e) {
        UIControlsHorizontalAdjustment* me = self.Get();
        if (!me || !me->limits_.Get()) return;
        // Keeps the distance between group and finger: a group at 500 taken at 530 gives -30, so a
        // finger at 600 puts it at 570. Pointer and world x are combined directly, so both must
        // use the same units.
        me->offset_ = me->limits_->ChildWorldPosition() - e.position.x;
    });
    dragToken_ = d->OnDragEvent.Add([self](Engine::PointerEventData& e) {
        UIControlsHorizontalAdjustment* me = self.Get();
        if (!me || !me->limits_.Get()) return;
        // The offset stays fixed for the whole drag, so a finger that runs past the rail's end and
        // returns finds the group at the same grip point.
        me->limits_->SetChildWorldPosition(me->offset_ + e.position.x);
    });
}

void UIControlsHorizontalAdjustment::OnDestroy() {
    if (UIDragDetector* d = detector.Get()) {
        d->OnBeginDragEvent.Remove(beginToken_);
        d->OnDragEvent.Remove(dragToken_);
    }
}

}  // namespace Brem
