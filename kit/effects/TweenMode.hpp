#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"

namespace Stridekit {

/// How a tweener reaches its end: at once, at an even pace, or easing in and out.
PIXELRUN_ENUM(TweenMode, int32_t, SNAP = 0, LINEAR = 1, EASE_IN_OUT = 2)

/// Maps the fraction of a tween's time that has passed (0..1) to the fraction of the way done.
using EasingFunction = float (*)(float t);

struct Easing {
    static float Linear(float t) { return t; }
    /// t² (3 − 2t): slow at both ends.
    static float BezierBlend(float t) { return t * t * (3.0f - 2.0f * t); }
    /// The easing of a mode (Linear for any but EASE_IN_OUT).
    static EasingFunction For(TweenMode mode) { return mode == TweenMode::EASE_IN_OUT ? BezierBlend : Linear; }
};

/// The time a tweener advances by this frame: the kit's frame time (0 while the kit is paused)
/// on game time; otherwise real frame time, so that tweens of menus and other UI shown during
/// a pause run even while the engine's time scale is 0.
float TweenerDeltaTime(bool useGameTime);

}  // namespace Stridekit
