#pragma once
#include <string>
#include <vector>

#include "character/input/Input.hpp"
#include "character/input/TouchControls.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class SceneObject;
}  // namespace Engine

namespace Stridekit {

/// The input source of on-screen touch controls: a horizontal (and optionally a vertical) touch
/// axis, and touch buttons for jump, run, pause and the action buttons, each found on its scene
/// object when the source starts. A missing control reads as not pressed or 0. There are no
/// alternate axes, no forced states and no configuration.
class BasicTouchInput : public Input {
public:
    static void Describe(Engine::TypeBuilder<BasicTouchInput>& t);

    Engine::Handle<Engine::SceneObject> horizontalAxisGo;
    Engine::Handle<Engine::SceneObject> verticalAxisGo;
    Engine::Handle<Engine::SceneObject> jumpButtonGo;
    Engine::Handle<Engine::SceneObject> runButtonGo;
    /// Entries may be empty.
    std::vector<Engine::Handle<Engine::SceneObject>> actionButtonGos;
    Engine::Handle<Engine::SceneObject> pauseButtonGo;

    float HorizontalAxis() override;
    float VerticalAxis() override;
    /// No alternate axis: an error, and 0 (its digital and button forms follow from it).
    float AltHorizontalAxis() override;
    float AltVerticalAxis() override;
    ButtonState JumpButton() override { return StateOf(actualJumpButton); }
    ButtonState RunButton() override { return StateOf(actualRunButton); }
    ButtonState PauseButton() override { return StateOf(actualPauseButton); }
    /// Whether any touch began this frame.
    bool AnyKey() override;
    ButtonState GetActionButtonState(int buttonIndex) override;
    void ForceButtonState(int index, ButtonState state) override;

    /// Finds the controls on their scene objects, reporting those that are missing.
    virtual void Init();

protected:
    void Start() override { Init(); }
    /// End of the frame: toggle the pause on a pause press, remember the digital axes.
    void LateUpdate() override;

    TouchControlRef<ITouchAxis> actualHorizontalAxis;
    TouchControlRef<ITouchAxis> actualVerticalAxis;
    TouchControlRef<ITouchButton> actualJumpButton;
    TouchControlRef<ITouchButton> actualRunButton;
    TouchControlRef<ITouchButton> actualPauseButton;
    std::vector<TouchControlRef<ITouchButton>> actualActionButtons;

    void RefuseConfiguration() override;

private:
    static ButtonState StateOf(const TouchControlRef<ITouchButton>& button);
};

}  // namespace Stridekit
