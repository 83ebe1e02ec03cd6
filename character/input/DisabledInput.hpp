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
    float VerticalAxis() override { return 0; }
    ButtonState JumpButton() override { return ButtonState::NONE; }
    ButtonState RunButton() override { return ButtonState::NONE; }
    ButtonState PauseButton() override;
    bool AnyKey() override;

protected:
    void RefuseConfiguration() override;

private:
    Engine::Handle<Input> mainInput_;
};

}  // namespace Stridekit
