#pragma once
#include "engine/text/TextLabel.hpp"

namespace Brem {

/// The colour of an options row's or tab's label: yellow while it is selected, else white.
inline void ColorOptionLabel(Engine::TextLabel* label, bool selected) {
    if (label) label->color = selected ? Engine::Color{1, 0.92f, 0.016f, 1} : Engine::Color{1, 1, 1, 1};
}

}  // namespace Brem
