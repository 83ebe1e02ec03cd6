#pragma once
#include <string>

#include "character/input/Input.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

class UIInputAxis;
class UIInputButton;

/// The on-screen touch controls as one of the hero's input sources: the jump, action and pause
/// buttons and the horizontal stick. The action button is the Run button (the hero takes Run or
/// Action going down as its action); there is no vertical or alternate axis, and the touch
/// controls cannot be configured.
class UIInput : public Stridekit::Input {
public:
    static void Describe(Engine::TypeBuilder<UIInput>& t);

    Engine::Handle<UIInputButton> jumpButton;
    Engine::Handle<UIInputButton> actionButton;
    Engine::Handle<UIInputButton> pauseButton;
    Engine::Handle<UIInputAxis> horizontalAxis;

    float HorizontalAxis() override { return static_cast<float>(HorizontalAxisDigital()); }
    int HorizontalAxisDigital() override;
    Stridekit::ButtonState HorizontalAxisState() override;
    float VerticalAxis() override { return 0; }
    int VerticalAxisDigital() override { return 0; }
    Stridekit::ButtonState VerticalAxisState() override { return Stridekit::ButtonState::NONE; }
    float AltHorizontalAxis() override { return AltAxis(0.0f); }
    int AltHorizontalAxisDigital() override { return AltAxis(0); }
    Stridekit::ButtonState AltHorizontalAxisState() override { return AltAxis(Stridekit::ButtonState::NONE); }
    float AltVerticalAxis() override { return AltAxis(0.0f); }
    int AltVerticalAxisDigital() override { return AltAxis(0); }
    Stridekit::ButtonState AltVerticalAxisState() override { return AltAxis(Stridekit::ButtonState::NONE); }
    Stridekit::ButtonState JumpButton() override;
    Stridekit::ButtonState RunButton() override;
    Stridekit::ButtonState PauseButton() override;
    Stridekit::ButtonState ActionButton() override { return Stridekit::ButtonState::NONE; }
    Stridekit::ButtonState GetActionButtonState(int) override { return Stridekit::ButtonState::NONE; }
    bool AnyKey() override;
    void ForceButtonState(int index, Stridekit::ButtonState state) override;

protected:
    void RefuseConfiguration() override;

private:
    template <class V> static V AltAxis(V neutral) {
        RefuseAltAxis();
        return neutral;
    }
    static void RefuseAltAxis();
};

}  // namespace Brem
