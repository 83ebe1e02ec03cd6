#pragma once
#include <vector>

#include "character/input/Input.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// Merges several sources: each read asks them in list order and takes the first answer that
/// is not 0 or NONE, so an earlier source wins by order, not by strength. The list is read at
/// every call; entries added later take part from the next read, destroyed ones are skipped.
class MultiInput : public Input {
public:
    static void Describe(Engine::TypeBuilder<MultiInput>& t);

    std::vector<Engine::Handle<Input>> inputs;

    float HorizontalAxis() override { return FirstAxis(&Input::HorizontalAxis); }
    int HorizontalAxisDigital() override { return FirstDigital(&Input::HorizontalAxisDigital); }
    ButtonState HorizontalAxisState() override { return FirstState(&Input::HorizontalAxisState); }
    float VerticalAxis() override { return FirstAxis(&Input::VerticalAxis); }
    int VerticalAxisDigital() override { return FirstDigital(&Input::VerticalAxisDigital); }
    ButtonState VerticalAxisState() override { return FirstState(&Input::VerticalAxisState); }
    float AltHorizontalAxis() override { return FirstAxis(&Input::AltHorizontalAxis); }
    int AltHorizontalAxisDigital() override { return FirstDigital(&Input::AltHorizontalAxisDigital); }
    ButtonState AltHorizontalAxisState() override { return FirstState(&Input::AltHorizontalAxisState); }
    float AltVerticalAxis() override { return FirstAxis(&Input::AltVerticalAxis); }
    int AltVerticalAxisDigital() override { return FirstDigital(&Input::AltVerticalAxisDigital); }
    ButtonState AltVerticalAxisState() override { return FirstState(&Input::AltVerticalAxisState); }
    ButtonState JumpButton() override { return FirstState(&Input::JumpButton); }
    ButtonState RunButton() override { return FirstState(&Input::RunButton); }
    ButtonState PauseButton() override { return FirstState(&Input::PauseButton); }
    ButtonState ActionButton() override { return FirstState(&Input::ActionButton); }
    bool AnyKey() override;
    ButtonState GetActionButtonState(int buttonIndex) override;
    /// Passed to every source in list order.
    void ForceButtonState(int index, ButtonState state) override;

    /// The configuration group is refused (a warning), and the axis names read "NONE": configure
    /// the wrapped sources instead.
    std::string GetAxisForType(KeyType type) override;

protected:
    void RefuseConfiguration() override;
    void Start() override;

private:
    float FirstAxis(float (Input::*read)());
    int FirstDigital(int (Input::*read)());
    ButtonState FirstState(ButtonState (Input::*read)());
};

}  // namespace Stridekit
