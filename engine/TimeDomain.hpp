#pragma once
#include <array>
#include <functional>

#include "engine/EnumNames.hpp"
#include "engine/Time.hpp"

namespace Engine {

/// Which clock a time-driven effect follows: the game's scaled time (it slows down and stops
/// with the time scale) or real time (it runs on while the game is paused).
PIXELRUN_ENUM(TimeDomain, int, Scaled, Unscaled)

/// The seconds of this frame on the chosen clock.
inline float FrameDelta(const TimeState& time, TimeDomain domain) {
    return domain == TimeDomain::Unscaled ? time.unscaledDeltaTime : time.deltaTime;
}

/// Maps the linear progress of an animation (0 to 1) to its eased progress. An empty function
/// is linear. Any callable fits, so the game can hand in the eases of its tween library.
using EaseFunction = std::function<float(float)>;

inline float ApplyEase(const EaseFunction& ease, float t) { return ease ? ease(t) : t; }

}  // namespace Engine
