#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {

class RectTransform;

/// Base of the components that live on a UI canvas. Each has a rectangle: the RectTransform of
/// its object, added when the component wakes if the object has none yet.
///
/// A derived component (the game's too) is told when that rectangle changes size through
/// OnRectSizeChanged, called at once by the change (a layout, a new anchor or size, a parent's
/// change of size), while the component is enabled on an active object.
class UIBehaviour : public Component {
public:
    /// The rectangle of this component's object (made when missing).
    RectTransform& GetRectTransform();

protected:
    void Awake() override;
    virtual void OnRectSizeChanged() {}

private:
    friend class RectTransform;
    Handle<RectTransform> rect_;
};

}  // namespace Engine
