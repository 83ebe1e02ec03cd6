#pragma once

namespace Brem {

/// A stopwatch on scaled engine time (stops while the game is paused) or unscaled engine time.
class Chronometer {
public:
    /// Made without starting, it is paused at 0.
    Chronometer(bool unscaledTime, bool start);

    float CurrentTime() const;
    /// Runs from `addSeconds` (negative counts as 0); the previous count is discarded.
    void Start(float addSeconds = 0);
    float TimeElapsed() const;
    void Pause();
    /// Runs on from the banked time; on a running chronometer it drops the time since the last
    /// start or continue.
    void Continue();
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);
    /// Whether strictly more than `time` seconds have passed.
    bool Passed(float time) const { return time < TimeElapsed(); }

private:
    float accumulatedTime_ = 0;
    float startTime_ = 0;
    bool paused_ = true;
    bool unscaledTime_;
};

}  // namespace Brem
