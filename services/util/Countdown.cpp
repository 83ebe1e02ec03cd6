/*
 * Adds up clock differences on each frame event until the total passes the target, then
 * unsubscribes and raises OnTimeout. Start sets the clock baseline, so time before it is not
 * counted.
 */
#include "services/util/Countdown.hpp"

#include "engine/Time.hpp"
#include "services/container/Core.hpp"
#include "services/container/EngineService.hpp"

namespace Brem {

Countdown::~Countdown() {
    // Leave the frame event, which would otherwise call a countdown that is gone.
    if (auto service = service_.lock(); service && token_) service->OnFrame.Remove(token_);
}

void Countdown::Start() {
    ended_ = false;
    timeElapsed_ = 0;
    previousTime_ = CurrentTime();
    if (token_ != 0) return;  // already ticking: one subscription is enough
    std::shared_ptr<EngineService> service = Core::Get<EngineService>();
    token_ = service->OnFrame.Add([this] { Update(); });
    service_ = service;
}

void Countdown::Stop() {
    if (auto service = service_.lock(); service && token_) service->OnFrame.Remove(token_);
    token_ = 0;
    service_.reset();
}

void Countdown::Update() {
    float now = CurrentTime();
    timeElapsed_ += now - previousTime_;
    if (timeElapsed_ > target_) {
        // Capping the overshoot makes SecondsRemaining exactly 0 at the timeout.
        timeElapsed_ = target_;
        // Unsubscribing before OnTimeout clears the token, so a handler that calls Start gets a
        // fresh subscription and its reset state is kept.
        Stop();
        ended_ = true;
        if (OnTimeout.HasHandlers()) OnTimeout.Invoke();
    }
    previousTime_ = CurrentTime();
}

float UnscaledTimeCountdown::CurrentTime() const { return static_cast<float>(Engine::Time::UnscaledTimeSinceStart()); }

}  // namespace Brem
