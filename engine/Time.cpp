/*
 * Answers the static clock queries from the current world's time state, looked up anew at each
 * call. Without a world the getters fall back to neutral values, such as a scale of 1, and setting
 * the scale does nothing.
 */
#include "engine/Time.hpp"

#include "engine/World.hpp"

namespace Engine {

TimeState* Time::State() {
    World* w = World::Current();
    return w ? &w->GetTime() : nullptr;
}

float Time::DeltaTime() {
    TimeState* s = State();
    if (!s) return 0;
    return s->inFixedStep ? s->fixedDeltaTime : s->deltaTime;
}
float Time::UnscaledDeltaTime() {
    TimeState* s = State();
    return s ? s->unscaledDeltaTime : 0;
}
float Time::FixedDeltaTime() {
    TimeState* s = State();
    return s ? s->fixedDeltaTime : 0.02f;
}
double Time::TimeSinceStart() {
    TimeState* s = State();
    if (!s) return 0;
    return s->inFixedStep ? s->fixedTime : s->time;
}
double Time::UnscaledTimeSinceStart() {
    TimeState* s = State();
    return s ? s->unscaledTime : 0;
}
float Time::TimeScale() {
    TimeState* s = State();
    return s ? s->timeScale : 1;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0: time can stop but not run backwards.
    if (TimeState* s = State()) s->timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::FrameCount() {
    TimeState* s = State();
    return s ? s->frameCount : 0;
}

}  // namespace Engine
