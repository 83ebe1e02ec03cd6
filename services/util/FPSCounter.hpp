#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "services/container/MulticastEvent.hpp"

namespace Brem {

class EngineService;

/// Measures the frame rate over the last 60 frames (a service registered by class). Frames not
/// yet measured count as 0, so for the first 60 frames Lowest is 0 and Average is low.
class FPSCounter {
public:
    /// Starts counting on the engine relay's frame event for the rest of the process.
    FPSCounter();
    ~FPSCounter();
    FPSCounter(const FPSCounter&) = delete;
    FPSCounter& operator=(const FPSCounter&) = delete;

    std::int32_t Average() const { return average_; }
    std::int32_t Highest() const { return highest_; }
    std::int32_t Lowest() const { return lowest_; }

    /// One frame of the given unscaled duration (called by the frame event).
    void CountFrame(float unscaledDeltaTime);

private:
    std::int32_t frameRange_ = 60;
    std::int32_t average_ = 0;
    std::int32_t highest_ = 0;
    std::int32_t lowest_ = 0;
    std::vector<std::int32_t> buffer_;
    std::int32_t bufferIndex_ = 0;
    std::weak_ptr<EngineService> service_;
    EventToken token_ = 0;
};

}  // namespace Brem
