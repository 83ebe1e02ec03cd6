#include "character/input/AutomaticInput.hpp"

namespace Stridekit {

int AutomaticInput::HorizontalAxisDigital() {
    if (currentKey == AutomaticInputKey::Right) return 1;
    if (currentKey == AutomaticInputKey::Left) return -1;
    return 0;
}

ButtonState AutomaticInput::HorizontalAxisState() {
    return HorizontalAxisDigital() != 0 ? ButtonState::HELD : ButtonState::NONE;
}

int AutomaticInput::VerticalAxisDigital() {
    if (currentKey == AutomaticInputKey::Up) return 1;
    if (currentKey == AutomaticInputKey::Down) return -1;
    return 0;
}

ButtonState AutomaticInput::VerticalAxisState() {
    return VerticalAxisDigital() != 0 ? ButtonState::HELD : ButtonState::NONE;
}

}  // namespace Stridekit
