#pragma once
#include "engine/Time.hpp"

namespace Stridekit::Extras {

/// The time a menu's cool-downs and waits count down by: game time, except while the engine's
/// time scale is 0 (a pause that stops time), when a menu shown in that pause would otherwise
/// never let a second move or a key capture through; then real time.
inline float MenuDeltaTime() {
    return Engine::Time::TimeScale() > 0 ? Engine::Time::DeltaTime() : Engine::Time::UnscaledDeltaTime();
}

}  // namespace Stridekit::Extras
