/*
 * Turns the one scripted key into axis values of 1, -1 or 0; keys that are not directions give 0.
 */
#include "character/input/AutomaticInput.hpp"

namespace Stridekit {

float AutomaticInput::HorizontalAxis() {
    if (currentKey == AutomaticInputKey::Right) return 1;
    if (currentKey == AutomaticInputKey::Left) return -1;
    return 0;
}

float AutomaticInput::VerticalAxis() {
    if (currentKey == AutomaticInputKey::Up) return 1;
    if (currentKey == AutomaticInputKey::Down) return -1;
    return 0;
}

}  // namespace Stridekit
