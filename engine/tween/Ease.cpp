/*
 * Turns a normalized time into an eased fraction by closed formulas, chosen in one switch. Elastic
 * and Bounce have helpers, and the In and InOut bounces are mirrored from the Out one. Where a
 * formula only comes near 0 or 1 at an end, that end is returned outright. An animation curve can
 * take the place of a formula, and a formula can be wrapped as a function object. Nothing here
 * keeps state between calls.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>

#include "engine/Math.hpp"
#include "engine/animation/AnimationCurve.hpp"

namespace Engine::Easing {

namespace {

constexpr float kHalfPi = Pi / 2;
constexpr float kTwoPi = Pi * 2;

// Four parabolas of equal steepness. As n = d * d, the first reaches 1 at t = 1 / d; the others
// dip to 0.75, 0.9375 and 0.984375 and come back to 1. At t = 1 the last gives 7.5625 * (0.125 /
// 2.75)^2 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic around its end: `a` the amplitude (at least 1), `p` the period.
float ElasticShift(float a, float p) { return p / kTwoPi * std::asin(1 / a); }

// The shift s makes the sine -1 / a at u = 0, so the swing arrives at 1 whatever the amplitude.
// With a = 1 and p = 0.3, s is a quarter period, 0.075. An amplitude below 1 would make asin
// return NaN, so callers must pass at least 1.
float InElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = ElasticShift(a, p);
    const float u = t - 1;
    return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = ElasticShift(a, p);
    // u runs from -1 to 1, and both halves give 0.5 at u = 0, so they join without a jump.
    const float u = 2 * t - 1;
    if (u < 0) return -0.5f * a * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p);
    return 0.5f * a * std::pow(2.0f, -10 * u) * std::sin((u - s) * kTwoPi / p) + 1;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    // NaN would pass through the formulas into the animated value, so it counts as the start.
    if (std::isnan(t)) t = 0;
    const float a = overshoot < 1 ? 1.0f : overshoot;  // elastic amplitude
    switch (ease) {
        case Ease::Linear: return t;
        // In float, cos(kHalfPi) is not exactly 0, so the end is set outright.
        case Ease::InSine: return t >= 1 ? 1 : 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(Pi * t) - 1);
        case Ease::InQuad: return t * t;
        // Default is OutQuad here; a caller that wants it linear must pass Linear instead.
        case Ease::Default:
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2 * t * t;
            return -2 * t * t + 4 * t - 1;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            const float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            const float u = 2 * t - 2;
            return 0.5f * u * u * u * u * u + 1;
        }
        // The power alone gives 2^-10, about 0.001, at t = 0, which would show as a small jump.
        case Ease::InExpo: return t <= 0 ? 0 : (t >= 1 ? 1 : std::pow(2.0f, 10 * (t - 1)));
        case Ease::OutExpo: return t >= 1 ? 1 : (t <= 0 ? 0 : 1 - std::pow(2.0f, -10 * t));
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
            return 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        // The clamp matters when t lies outside 0..1: the root of a negative number would be NaN.
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc: {
            const float u = t - 1;
            return std::sqrt(std::max(0.0f, 1 - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)));
            const float u = 2 * t - 2;
            return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
        }
        case Ease::InElastic: return InElastic(t, a, period > 0 ? period : 0.3f);
        case Ease::OutElastic: return OutElastic(t, a, period > 0 ? period : 0.3f);
        case Ease::InOutElastic: return InOutElastic(t, a, period > 0 ? period : 0.45f);
        case Ease::InBack:
            // Rounding in (overshoot + 1) - overshoot can miss 1. Earlier the value dips below 0:
            // at t = 0.5 with overshoot 1.70158 it is 0.25 * (1.35079 - 1.70158), about -0.088.
            if (t >= 1) return 1;
            return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: {
            if (t >= 1) return 1;
            const float u = t - 1;
            return u * u * ((overshoot + 1) * u + overshoot) + 1;
        }
        case Ease::InOutBack: {
            if (t >= 1) return 1;
            // Both halves must use the same s; they meet at 0.5, where u changes from 1 to -1.
            const float s = overshoot * 1.525f;
            if (t < 0.5f) {
                const float u = 2 * t;
                return 0.5f * (u * u * ((s + 1) * u - s));
            }
            const float u = 2 * t - 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        // The Out bounce with time and value both run from the other end.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - 2 * t));
            return 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a number that names no ease, which then acts as Linear.
    return t;
}

float Evaluate(const AnimationCurve& curve, float t) {
    if (curve.Keys().empty()) return t;
    const float start = curve.StartTime();
    // Maps t onto the key times: with keys from 2 to 6, t = 0.25 samples the curve at 3.
    const float end = curve.EndTime();
    return curve.Evaluate(start + (end - start) * t);
}

// The settings are captured by value, so the function does not depend on the caller's variables.
EaseFunction FunctionOf(Ease ease, float overshoot, float period) {
    return [ease, overshoot, period](float t) { return Evaluate(ease, t, overshoot, period); };
}

}  // namespace Engine::Easing
