#pragma once
#include <memory>

#include "services/container/MulticastEvent.hpp"

namespace Brem {

class EngineService;

/// A timer with a target in seconds that ticks on the engine relay's frame event and raises
/// OnTimeout once the target is passed.
class Countdown {
public:
    virtual ~Countdown();
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    MulticastEvent<> OnTimeout;

    /// Starts from 0. Starting a running countdown restarts it; it still ticks once per frame.
    virtual void Start();
    /// Stops ticking; the elapsed time and Ended stay as they are.
    virtual void Stop();
    /// One tick (called every frame while started).
    virtual void Update();
    virtual float CurrentTime() const = 0;

    float Target() const { return target_; }
    void SetTarget(float target) { target_ = target; }
    bool Ended() const { return ended_; }
    void SetEnded(bool ended) { ended_ = ended; }
    float TimeElapsed() const { return timeElapsed_; }
    float SecondsRemaining() const { return target_ - timeElapsed_; }
    bool Running() const { return token_ != 0; }

protected:
    Countdown() = default;

private:
    float timeElapsed_ = 0;
    float previousTime_ = 0;
    float target_ = 0;
    bool ended_ = false;
    std::weak_ptr<EngineService> service_;
    EventToken token_ = 0;
};

/// A countdown on unscaled engine time (it runs on while the game is paused).
class UnscaledTimeCountdown : public Countdown {
public:
    UnscaledTimeCountdown() = default;
    float CurrentTime() const override;
};

}  // namespace Brem
