#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>

#include "character/input/Input.hpp"
#include "engine/EnumNames.hpp"

namespace Stridekit {

/// Raised by an operation a source does not have at all (binding keys on a scripted source is
/// a programming error, not a configuration fault).
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

PIXELRUN_ENUM(AutomaticInputKey, int32_t,
    None = 0,
    Left = 1,
    Right = 2,
    Up = 3,
    Down = 4,
    Jump = 5,
    Action = 6,
    Run = 7
)

/// The source through which scripts move a character: one scripted key at a time, read exactly
/// like a player's input. Directions read HELD from their first frame; a scripted jump reads DOWN
/// in every frame while it is set.
class AutomaticInput : public Input {
public:
    AutomaticInputKey currentKey = AutomaticInputKey::None;

    float HorizontalAxis() override;
    /// Directions read HELD while they are set, from their first frame on.
    ButtonState HorizontalAxisState() override { return Held(HorizontalAxisDigital()); }
    float VerticalAxis() override;
    ButtonState VerticalAxisState() override { return Held(VerticalAxisDigital()); }
    ButtonState JumpButton() override { return Is(AutomaticInputKey::Jump, ButtonState::DOWN); }
    ButtonState RunButton() override { return Is(AutomaticInputKey::Run, ButtonState::HELD); }
    ButtonState PauseButton() override { return ButtonState::NONE; }
    ButtonState ActionButton() override { return Is(AutomaticInputKey::Action, ButtonState::HELD); }
    bool AnyKey() override { return currentKey != AutomaticInputKey::None; }
    /// The one scripted action button, whatever the index.
    ButtonState GetActionButtonState(int) override { return ActionButton(); }
    using Input::ForceButtonState;
    void ForceButtonState(AutomaticInputKey, ButtonState) {}

    /// Binding keys or axes on a scripted source is a programming error; the other configuration
    /// calls answer neutrally.
    bool SetAxis(KeyType, const std::string&, bool) override { throw NotImplementedError(); }
    bool SetKey(KeyType, KeyCode) override { throw NotImplementedError(); }
    bool SetKey(KeyType, KeyCode, int) override { throw NotImplementedError(); }

private:
    ButtonState Is(AutomaticInputKey key, ButtonState state) const {
        return currentKey == key ? state : ButtonState::NONE;
    }
    static ButtonState Held(int digital) { return digital != 0 ? ButtonState::HELD : ButtonState::NONE; }
};

}  // namespace Stridekit
