/*
 * Counts seconds as banked time plus the time since the last start or continue, so nothing has to
 * tick: started with 2 at clock 10, it reads 5 at clock 13.
 */
#include "services/util/Chronometer.hpp"

#include <algorithm>
#include <limits>

#include "engine/Time.hpp"

namespace Brem {

Chronometer::Chronometer(bool unscaledTime, bool start) : unscaledTime_(unscaledTime) {
    if (start) Start(0);
    paused_ = !start;
}

float Chronometer::CurrentTime() const {
    return static_cast<float>(unscaledTime_ ? Engine::Time::UnscaledTimeSinceStart() : Engine::Time::TimeSinceStart());
}

void Chronometer::Start(float addSeconds) {
    paused_ = false;
    accumulatedTime_ = std::clamp(addSeconds, 0.0f, std::numeric_limits<float>::max());
    startTime_ = CurrentTime();
}

float Chronometer::TimeElapsed() const {
    return paused_ ? accumulatedTime_ : accumulatedTime_ + (CurrentTime() - startTime_);
}

void Chronometer::Pause() {
    // Must come before the flag is set: once paused, TimeElapsed returns just the banked time and
    // the running stretch would be lost.
    accumulatedTime_ = TimeElapsed();
    paused_ = true;
}

void Chronometer::Continue() {
    paused_ = false;
    startTime_ = CurrentTime();
}

void Chronometer::SetPaused(bool paused) {
    if (paused) Pause();
    else Continue();
}

}  // namespace Brem
