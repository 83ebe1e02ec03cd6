#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {
class UpAndDownPlatform;
}

namespace Brem {

/// Switches the world kit's up-and-down platform of the dark lord's lair: starts it after a
/// delay, and turns it round (moving it by its top offset at once) to send it up or down.
class DarkElevator : public Engine::Component {
public:
    float delay = 0.5f;
    /// The kit platform on the same object, looked up when it wakes.
    Engine::Handle<Stridekit::UpAndDownPlatform> platform;

    static void Describe(Engine::TypeBuilder<DarkElevator>& t) { t.Field("delay", &DarkElevator::delay); }

    void ActivateElevator_();
    /// The by-name message "Activate_": a platform going up is turned to go down from its top.
    void Activate_();
    void SetElevatorDown();

protected:
    void Awake() override;
};

/// A door that rises one pixel per activation.
class PixelByPixelDoor : public Engine::Component {
public:
    void Activate_();
};

}  // namespace Brem
