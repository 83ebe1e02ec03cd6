/*
 * Answers a character's input reads from touch controls placed in the scene. Init turns the
 * configured scene-object handles into control references once, and the reads then go through
 * those references, giving a neutral value when one is empty. LateUpdate closes the frame: it acts
 * on the pause button and stores the digital axes, against which the inherited axis states compare
 * in the next frame.
 */
#include "character/input/BasicTouchInput.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {

// An unset handle and an object without the component both end as an empty reference, so callers
// need only one test.
template <class TControl> TouchControlRef<TControl> FindControl(const Engine::Handle<Engine::SceneObject>& object) {
    Engine::SceneObject* o = object.Get();
    return TouchControlRef<TControl>(o ? o->GetComponent<TControl>() : nullptr);
}

float AxisValue(const TouchControlRef<ITouchAxis>& axis) {
    const ITouchAxis* a = axis.Get();
    return a ? a->Value() : 0.0f;
}

}  // namespace

void BasicTouchInput::Init() {
    actualHorizontalAxis = FindControl<ITouchAxis>(horizontalAxisGo);
    if (!actualHorizontalAxis)
        Engine::Console::Warning("Couldn't find an ITouchAxis on the horizontal axis SceneObject");
    // This control is optional: an unassigned object is passed over silently, and the warning is
    // for an assigned object that lacks the control.
    if (verticalAxisGo) {
        actualVerticalAxis = FindControl<ITouchAxis>(verticalAxisGo);
        if (!actualVerticalAxis)
            Engine::Console::Warning("Couldn't find an ITouchAxis on the vertical axis SceneObject");
    }
    actualJumpButton = FindControl<ITouchButton>(jumpButtonGo);
    if (runButtonGo) {
        actualRunButton = FindControl<ITouchButton>(runButtonGo);
        if (!actualRunButton) Engine::Console::Warning("Couldn't find a ITouchButton on the run button SceneObject");
    }
    if (pauseButtonGo) {
        actualPauseButton = FindControl<ITouchButton>(pauseButtonGo);
        if (!actualPauseButton)
            Engine::Console::Warning("Couldn't find a ITouchButton on the pause button SceneObject");
    }
    // One slot per configured entry, filled or not, keeps the indices aligned: with objects A,
    // empty, C, button 1 reads NONE and button 2 is still C.
    actualActionButtons.assign(actionButtonGos.size(), TouchControlRef<ITouchButton>());
    for (size_t i = 0; i < actionButtonGos.size(); ++i) {
        if (!actionButtonGos[i]) continue;
        actualActionButtons[i] = FindControl<ITouchButton>(actionButtonGos[i]);
        if (!actualActionButtons[i])
            Engine::Console::Warning("Couldn't find a ITouchButton on the action button SceneObject for button " +
                                     std::to_string(i));
    }
}

ButtonState BasicTouchInput::StateOf(const TouchControlRef<ITouchButton>& button) {
    const ITouchButton* b = button.Get();
    return b ? b->GetButtonState() : ButtonState::NONE;
}

float BasicTouchInput::HorizontalAxis() { return AxisValue(actualHorizontalAxis); }
float BasicTouchInput::VerticalAxis() { return AxisValue(actualVerticalAxis); }

float BasicTouchInput::AltHorizontalAxis() {
    Engine::Console::Error("BasicTouchInput does not support the alternate axis.");
    return 0.0f;
}
// Shares the error and the 0 of the horizontal form.
float BasicTouchInput::AltVerticalAxis() { return AltHorizontalAxis(); }

ButtonState BasicTouchInput::GetActionButtonState(int buttonIndex) {
    // The negative test must precede the cast, which would turn -1 into a huge index. With three
    // buttons, 0 to 2 pass and 3 reads NONE. Before Init the list is empty, so every index reads
    // NONE.
    if (buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= actualActionButtons.size()) return ButtonState::NONE;
    return StateOf(actualActionButtons[static_cast<size_t>(buttonIndex)]);
}

bool BasicTouchInput::AnyKey() { return TouchScreen::AnyTouchBegan(); }

void BasicTouchInput::ForceButtonState(int, ButtonState) {
    Engine::Console::Warning("Touch input does not support force button state");
}

void BasicTouchInput::RefuseConfiguration() {
    Engine::Console::Error("BasicTouchInput does not allow for in game control configuration.");
}

void BasicTouchInput::LateUpdate() {
    // DOWN lasts one frame, so holding the button toggles the pause once.
    if (PauseButton() == ButtonState::DOWN) {
        if (TimeManager* clock = TimeManager::Instance()) clock->TogglePause(false);
    }
    // Passing false leaves out the alternate axes, whose reads would log an error every frame. The
    // stored value turns a press into a hold: an axis at 0.4 after 0 reads DOWN, 1 is stored here,
    // and the next frame at 0.4 reads HELD.
    RememberDigitalAxes(false);
}

// Registers the configured objects only; the resolved references are rebuilt by Init.
void BasicTouchInput::Describe(Engine::TypeBuilder<BasicTouchInput>& t) {
    t.Field("horizontalAxisGo", &BasicTouchInput::horizontalAxisGo)
        .Field("verticalAxisGo", &BasicTouchInput::verticalAxisGo)
        .Field("jumpButtonGo", &BasicTouchInput::jumpButtonGo)
        .Field("runButtonGo", &BasicTouchInput::runButtonGo)
        .Field("actionButtonGos", &BasicTouchInput::actionButtonGos)
        .Field("pauseButtonGo", &BasicTouchInput::pauseButtonGo);
}

}  // namespace Stridekit
