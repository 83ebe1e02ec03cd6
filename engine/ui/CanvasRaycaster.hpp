#pragma once
#include "engine/Component.hpp"

namespace Engine {

/// Lets pointers reach the elements of the canvas on the same object. A canvas without an
/// enabled raycaster is drawn but takes no pointer events (switching the raycaster off makes
/// a canvas ignore the pointer, for example while the pointer is hidden).
class CanvasRaycaster : public Component {};

}  // namespace Engine
