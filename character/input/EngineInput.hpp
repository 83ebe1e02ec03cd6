#pragma once
#include <string>
#include <vector>

#include "character/input/Input.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// A source over the platform's named axes and buttons, with no configuration of its own.
/// It reads the raw buttons of the frame as they are: a press and release between two frames
/// reads UP at once, with no DOWN before it (the input map's source, RemapInputWrapper, and the
/// touch source keep such a tap as DOWN, then UP).
class EngineInput : public Input {
public:
    static void Describe(Engine::TypeBuilder<EngineInput>& t);

    std::string jumpButtonName = "Jump";
    std::string runButtonName = "Fire1";
    std::string pauseButtonName = "Pause";
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    std::vector<std::string> actionButtons;

    float HorizontalAxis() override;
    /// The digital forms come from the raw axes, without the platform's smoothing.
    int HorizontalAxisDigital() override;
    /// Axes have no button states here (a warning, and NONE).
    ButtonState HorizontalAxisState() override;
    float VerticalAxis() override;
    int VerticalAxisDigital() override;
    ButtonState VerticalAxisState() override;
    /// No alternate axis: an error, and 0 (its digital and button forms follow from it).
    float AltHorizontalAxis() override;
    float AltVerticalAxis() override;
    ButtonState JumpButton() override { return GetButtonState(jumpButtonName); }
    ButtonState RunButton() override { return GetButtonState(runButtonName); }
    ButtonState PauseButton() override { return GetButtonState(pauseButtonName); }
    /// Whether any key or button is held.
    bool AnyKey() override;
    ButtonState GetActionButtonState(int buttonIndex) override;
    void ForceButtonState(int index, ButtonState state) override;

    virtual ButtonState GetButtonState(const std::string& button);

protected:
    void RefuseConfiguration() override;
};

}  // namespace Stridekit
