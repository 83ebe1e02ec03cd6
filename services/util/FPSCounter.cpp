/*
 * Keeps a ring of whole-number frame rates, one per frame event, and recomputes average, highest
 * and lowest over the whole ring after each measured frame. The getters therefore return stored
 * results.
 */
#include "services/util/FPSCounter.hpp"

#include <algorithm>
#include <limits>

#include "engine/Time.hpp"
#include "services/container/Core.hpp"
#include "services/container/EngineService.hpp"

namespace Brem {

FPSCounter::FPSCounter() {
    std::shared_ptr<EngineService> service = Core::Get<EngineService>();
    token_ = service->OnFrame.Add([this] { CountFrame(Engine::Time::UnscaledDeltaTime()); });
    service_ = service;
}

FPSCounter::~FPSCounter() {
    if (auto service = service_.lock()) service->OnFrame.Remove(token_);
}

void FPSCounter::CountFrame(float unscaledDeltaTime) {
    if (buffer_.empty()) {
        buffer_.assign(static_cast<size_t>(frameRange_), 0);
        bufferIndex_ = 0;
    }
    // A frame that took no time has no measurable rate; it leaves the window as it is.
    if (!(unscaledDeltaTime > 0)) return;
    float rate = 1.0f / unscaledDeltaTime;
    // Limits the rate before the cast, since converting a float beyond the integer range is
    // undefined. A 0.016 second frame gives 62.5, stored as 62.
    std::int32_t fps = rate >= static_cast<float>(std::numeric_limits<std::int32_t>::max())
                           ? std::numeric_limits<std::int32_t>::max()
                           : static_cast<std::int32_t>(rate);
    buffer_[static_cast<size_t>(bufferIndex_)] = fps;
    if (++bufferIndex_ >= frameRange_) bufferIndex_ = 0;

    // 64 bits, because several capped rates would overflow a 32-bit sum.
    std::int64_t sum = 0;
    std::int32_t highest = 0;
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    for (std::int32_t v : buffer_) {
        sum += v;
        highest = std::max(highest, v);
        lowest = std::min(lowest, v);
    }
    // Divides by the full window: 30 frames at 60 average 30.
    average_ = static_cast<std::int32_t>(sum / frameRange_);
    highest_ = highest;
    lowest_ = lowest;
}

}  // namespace Brem
