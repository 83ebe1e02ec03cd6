#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/ui/UIEventData.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

class UIControlsLimits;

/// Passes the UI's drag events of its object on as callbacks.
class UIDragDetector : public Engine::Component,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    static void Describe(Engine::TypeBuilder<UIDragDetector>& t);

    MulticastEvent<Engine::PointerEventData&> OnBeginDragEvent;
    MulticastEvent<Engine::PointerEventData&> OnDragEvent;
    MulticastEvent<Engine::PointerEventData&> OnEndDragEvent;

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
};

/// Drags a control group sideways: the group follows the finger from where it was taken, without
/// jumping, and stops at its rail's ends.
class UIControlsHorizontalAdjustment : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIControlsHorizontalAdjustment>& t);

    Engine::Handle<UIDragDetector> detector;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<UIControlsLimits> limits_;
    float offset_ = 0;
    EventToken beginToken_ = 0;
    EventToken dragToken_ = 0;
};

}  // namespace Brem
