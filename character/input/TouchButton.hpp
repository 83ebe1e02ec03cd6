#pragma once
#include "character/common/HandlerList.hpp"
#include "character/input/TouchControls.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class Camera;
class Collider2D;
}  // namespace Engine

namespace Stridekit {

/// A button placed in the world and pressed by the fingers that touch its 2D collider, as seen
/// through a camera. One finger holds it at a time; when that finger leaves and another finger
/// on the button qualifies, the button passes to it without a release.
class TouchButton : public Engine::Component, public ITouchButton {
public:
    static void Describe(Engine::TypeBuilder<TouchButton>& t);

    /// Buttons work out their state before the inputs, characters and game code that read them,
    /// so every reader sees the state of the current frame.
    static constexpr int ExecutionOrder = -600;

    /// Only a touch that begins on the button can press it.
    bool touchMustStartInButton = false;
    /// The camera that maps screen positions into the world; the main camera when unset.
    Engine::Handle<Engine::Camera> inputCamera;

    /// Raised by OnButtonStateChanged, with the button as sender.
    HandlerList<ButtonEventArgs> ButtonStateChanged;

    ButtonState GetButtonState() const override { return buttonState; }
    /// Raises ButtonStateChanged with the current state (nothing without subscribers). The finger
    /// scan does not call it; a derived button may.
    virtual void OnButtonStateChanged();
    /// Takes the 2D collider of the button's own scene object.
    virtual void Init();
    /// Works out this frame's state from the frame's touches.
    virtual void UpdateFingerState();
    /// Called when the button is released; does nothing here.
    virtual void Released() {}
    /// Called when the button goes down; does nothing here.
    virtual void Pressed() {}

    /// The finger that holds the button, -1 for none.
    int FingerId() const { return fingerId; }

protected:
    void Start() override { Init(); }
    void Update() override { UpdateFingerState(); }

    ButtonState buttonState = ButtonState::NONE;
    int fingerId = -1;
    Engine::Handle<Engine::Collider2D> myCollider;
    ButtonEventArgs buttonEventArgs;

private:
    /// inputCamera, else the scene's main camera; none when there is no camera at all.
    Engine::Camera* ViewCamera();

    Engine::Handle<Engine::Camera> fallbackCamera_;
};

}  // namespace Stridekit
