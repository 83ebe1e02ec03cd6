#pragma once
#include <cstdint>

namespace Engine {

/// The clock of one world. The world advances it by the real time of each frame it is given,
/// so a test that steps frames with a fixed dt gets the same results on every run.
struct TimeState {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start
    float deltaTime = 0;      // scaled seconds of this frame (capped by maximumDeltaTime)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

/// Read access to the current world's clock (the game's vocabulary for it).
class Time {
public:
    static float DeltaTime();  // fixed dt inside a fixed step
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static double TimeSinceStart();  // scaled
    static double UnscaledTimeSinceStart();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static TimeState* State();  // nullptr when no world exists
};

}  // namespace Engine
