#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"
#include "engine/TimeDomain.hpp"

namespace Engine {

class AnimationCurve;

/// How a tween moves between its start and its end over time. Every curve has an In form
/// (starts slowly), an Out form (ends slowly) and an InOut form (both). Back overshoots (by an
/// overshoot amount, 1.70158 by default), Elastic swings around the end (amplitude and period),
/// Bounce bounces on the end. `Default` is the library's default, OutQuad, for a tween, and the
/// timeline as it is (Linear) for a sequence.
PIXELRUN_ENUM(Ease, uint8_t,
    Default,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce
)

/// The ease a tween takes when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;
/// Back's overshoot when none is given.
constexpr float kDefaultOvershoot = 1.70158f;

namespace Easing {

/// The eased fraction of a normalized time t in 0..1: 0 at t = 0 and 1 at t = 1 for every
/// ease, in between (and beyond, for Back and Elastic) by the ease's shape. `overshoot` is
/// Back's overshoot and Elastic's amplitude (below 1 counts as 1 for Elastic); `period` is
/// Elastic's period as a fraction of the duration (0: 0.3, or 0.45 for InOutElastic).
/// Default counts as OutQuad.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

/// A curve used as an ease: t runs over the curve's keys from the first to the last, and the
/// curve's value is the eased fraction.
float Evaluate(const AnimationCurve& curve, float t);

/// The ease as a function, for the parts of the engine that take an EaseFunction.
EaseFunction FunctionOf(Ease ease, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace Easing

}  // namespace Engine
