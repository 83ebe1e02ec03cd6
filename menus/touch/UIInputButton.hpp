#pragma once
#include "character/input/ButtonState.hpp"
#include "engine/ui/Button.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// An on-screen button that tracks the finger on it: pressed from the finger's down (or its
/// sliding on while its press could still be a click) to its up or its leaving the button. Every
/// reader sees a press as DOWN until the end of the frame it came in, as HELD from the next frame
/// on, and a release as UP for the frame it came in. A tap that presses and releases within one
/// frame is still seen: DOWN in that frame, UP in the next.
///
/// Fingers arrive with the UI's events, after the frame's fixed steps: readers in fixed steps (the
/// character's movements) therefore count their frames in fixed steps, and see a press as DOWN in
/// the first fixed step after it, as readers of the frame see it in the frame it came in.
class UIInputButton : public Engine::Button {
public:
    /// After the frame's readers, so that they all see the same state.
    static constexpr int ExecutionOrder = 1000;
    static void Describe(Engine::TypeBuilder<UIInputButton>& t);

    /// Raised with the new pressed state at every change of it, also when it is unchanged.
    MulticastEvent<bool> OnButtonStateChange;

    bool Pressed() const { return pressed_; }
    void SetPressed(bool pressed) { ChangeState(pressed); }
    bool Down() const { return State() == Stridekit::ButtonState::DOWN; }
    bool Up() const { return State() == Stridekit::ButtonState::UP; }
    /// The button's state for a reader now (in a fixed step or in the frame).
    Stridekit::ButtonState State() const;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;
    void OnPointerEnter(Engine::PointerEventData& e) override;

protected:
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // What one kind of reader (frame or fixed step) has seen.
    struct Lane {
        bool lastPressed = false;
        // Pressed at some time since the lane's last boundary.
        bool pressedSince = false;
        // A press and its release both came since the last boundary.
        bool tapped = false;
        // The release of the tap before the last boundary, reported until the next.
        bool pendingUp = false;
        Stridekit::ButtonState State(bool pressed) const;
        void Change(bool pressed);
        void Boundary(bool pressed);
    };
    void ChangeState(bool pressed);

    bool pressed_ = false;
    Lane frame_;
    Lane fixed_;
};

/// The state of a button for a reader; NONE without a button.
Stridekit::ButtonState StateOf(const UIInputButton* button);

}  // namespace Brem
