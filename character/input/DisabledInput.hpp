#pragma once
#include "character/input/Input.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

/// Stands in for a character's source while its input is disabled: every axis and button reads
/// neutral, except that the pause button and AnyKey still come from the source it stands in for.
class DisabledInput : public Input {
public:
    void Init(Input* mainInput) { mainInput_ = mainInput; }
    Input* MainInput() const { return mainInput_.Get(); }

    float HorizontalAxis() override { return 0; }
    int HorizontalAxisDigital() override { return 0; }
    ButtonState HorizontalAxisState() override { return ButtonState::NONE; }
    float VerticalAxis() override { return 0; }
    int VerticalAxisDigital() override { return 0; }
    ButtonState VerticalAxisState() override { return ButtonState::NONE; }
    float AltHorizontalAxis() override { return 0; }
    int AltHorizontalAxisDigital() override { return 0; }
    ButtonState AltHorizontalAxisState() override { return ButtonState::NONE; }
    float AltVerticalAxis() override { return 0; }
    int AltVerticalAxisDigital() override { return 0; }
    ButtonState AltVerticalAxisState() override { return ButtonState::NONE; }
    ButtonState JumpButton() override { return ButtonState::NONE; }
    ButtonState RunButton() override { return ButtonState::NONE; }
    ButtonState PauseButton() override;
    ButtonState ActionButton() override { return ButtonState::NONE; }
    bool AnyKey() override;
    ButtonState GetActionButtonState(int) override { return ButtonState::NONE; }
    void ForceButtonState(int, ButtonState) override {}

    bool SetAxis(KeyType type, const std::string& axis, bool reverseAxis) override;
    bool SetKey(KeyType type, KeyCode key) override;
    bool SetKey(KeyType type, KeyCode key, int keyNumber) override;
    KeyCode GetKeyForType(KeyType type, int keyNumber) override;
    std::string GetAxisForType(KeyType type) override;
    bool SaveInputData() override;
    bool LoadInputData(const std::string& dataName) override;
    void LoadInputData(const StandardInputData& data) override;

private:
    Engine::Handle<Input> mainInput_;
};

}  // namespace Stridekit
