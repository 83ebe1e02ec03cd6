#pragma once
#include <vector>

#include "character/input/Input.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// Keeps a press of the jump, run or an action button reading DOWN for a configured time after
/// it happened, so that a press a moment too early still counts. Everything else is its source's.
/// The timers run on the frame clock, so they stand still while the game is paused.
class BufferedInput : public Input {
public:
    static void Describe(Engine::TypeBuilder<BufferedInput>& t);

    /// Checks the buttons before the characters read them in the same frame.
    static constexpr int ExecutionOrder = -500;

    Engine::Handle<Input> input;
    float jumpBufferTime = 0.15f;  ///< seconds; 0 turns the jump buffer off
    float runBufferTime = 0.0f;
    std::vector<float> actionButtonBufferTimes;  ///< one per action button, index 0 first

    virtual void Init();
    virtual void CheckButtons();

    float HorizontalAxis() override;
    int HorizontalAxisDigital() override;
    ButtonState HorizontalAxisState() override;
    float VerticalAxis() override;
    int VerticalAxisDigital() override;
    ButtonState VerticalAxisState() override;
    float AltHorizontalAxis() override;
    int AltHorizontalAxisDigital() override;
    ButtonState AltHorizontalAxisState() override;
    float AltVerticalAxis() override;
    int AltVerticalAxisDigital() override;
    ButtonState AltVerticalAxisState() override;
    ButtonState JumpButton() override;
    ButtonState RunButton() override;
    ButtonState PauseButton() override;
    ButtonState ActionButton() override;
    bool AnyKey() override;
    ButtonState GetActionButtonState(int buttonIndex) override;
    void ForceButtonState(int index, ButtonState state) override;

    /// The bindings are the wrapped source's to tell; changing them here is refused (a warning).
    KeyCode GetKeyForType(KeyType type, int keyNumber) override;
    std::string GetAxisForType(KeyType type) override;

protected:
    void RefuseConfiguration() override;
    void Start() override { Init(); }
    void Update() override { CheckButtons(); }

    float jumpButtonTimer = 0;
    float runButtonTimer = 0;
    std::vector<float> actionButtonTimers;

private:
    Input* Source() const;
};

}  // namespace Stridekit
