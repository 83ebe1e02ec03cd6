#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class CanvasRaycaster;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// Lets its canvas take pointer events only while the pointer is shown
/// (E_PointerVisibilityChanged).
class RaycasterDisablerOnPointerHidden : public Engine::Component {
public:
    Engine::Handle<Engine::CanvasRaycaster> raycaster;

    static void Describe(Engine::TypeBuilder<RaycasterDisablerOnPointerHidden>&) {}

protected:
    void Awake() override;
};

}  // namespace Brem
