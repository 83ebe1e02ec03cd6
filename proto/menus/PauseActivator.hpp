#pragma once
#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Proto {

/// Opens the mini-game's pause popup from the on-screen pause button; it never closes it. It
/// stays enabled only in editions with touch controls.
class PauseActivator : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PauseActivator>&) {}

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Proto
