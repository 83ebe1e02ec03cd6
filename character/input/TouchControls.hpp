#pragma once
#include <optional>

#include "character/common/HandlerList.hpp"
#include "character/input/ButtonState.hpp"
#include "engine/Component.hpp"
#include "engine/Input.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

/// An on-screen button as the touch source reads it.
class ITouchButton {
public:
    virtual ~ITouchButton() = default;
    virtual ButtonState GetButtonState() const = 0;
};

/// An on-screen axis as the touch source reads it: -1.0 to +1.0.
class ITouchAxis {
public:
    virtual ~ITouchAxis() = default;
    virtual float Value() const = 0;
};

/// The record of a button's state change; one is kept per button and refilled for every raise.
class ButtonEventArgs : public EventArgs {
public:
    ButtonEventArgs() = default;
    explicit ButtonEventArgs(ButtonState state) : State(state) {}

    virtual void UpdateButtonState(ButtonState state) { State = state; }

    ButtonState State = ButtonState::NONE;
};

/// A touch control found on a scene object. It reads as none once the component that carries
/// the control is destroyed, so a removed control counts as not pressed instead of dangling.
template <class TControl> class TouchControlRef {
public:
    TouchControlRef() = default;
    explicit TouchControlRef(TControl* control)
        : control_(control), component_(dynamic_cast<Engine::Component*>(control)) {}

    TControl* Get() const { return component_.Get() ? control_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    TControl* control_ = nullptr;
    Engine::Handle<Engine::Component> component_;
};

/// The touches of the current frame as the touch controls see them: the screen's touches in the
/// platform's order, then the mouse standing in for one more finger (its left button), so that
/// the controls can be used where there is no touch screen.
///
/// The mouse's finger begins in the frame its button goes down (also when it comes up again in
/// the same poll: the finger is then simply gone in the next frame, which releases what it held),
/// stays while the button is held (reported as stationary) and ends in the frame of release.
class TouchScreen {
public:
    /// The finger id of the mouse's stand-in; far above the ids a screen hands out.
    static constexpr int MouseFingerId = 1000;

    /// Calls `visit(touch)` for every touch of the frame until it returns true. Allocates nothing.
    template <class F> static void ForEachTouch(F&& visit) {
        for (const Engine::Touch& touch : Engine::Input::Touches())
            if (visit(touch)) return;
        if (const std::optional<Engine::Touch> mouse = MouseTouch()) visit(*mouse);
    }

    /// The mouse's stand-in touch of this frame, or none while its left button is up.
    static std::optional<Engine::Touch> MouseTouch();
    /// Whether any touch of this frame began in it.
    static bool AnyTouchBegan();
};

}  // namespace Stridekit
