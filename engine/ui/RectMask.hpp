#pragma once
#include "engine/ui/UIBehaviour.hpp"

namespace Engine {

/// Keeps the drawing and the pointer hits of everything below its object inside its object's
/// rectangle (its bounding box on the screen), as a scroll view's viewport needs. Masks inside
/// masks clip to the overlap.
class RectMask : public UIBehaviour {};

}  // namespace Engine
