#include "engine/FrameStepper.hpp"

#include <algorithm>
#include <cmath>

#include "engine/World.hpp"

namespace Engine {

namespace {
// Real frame times are sums of rounded numbers: a frame of exactly one step (or twelve frames of
// 1/144 s, which make five steps) must not miss its step by a rounding error.
constexpr double kTolerance = 1e-9;
}  // namespace

FrameStepper::FrameStepper(World& world, double stepSeconds, int maxStepsPerFrame)
    : world_(world),
      step_(std::isfinite(stepSeconds) && stepSeconds > 0 ? stepSeconds : DefaultStep),
      maxSteps_(std::max(1, maxStepsPerFrame)) {
    world_.GetTime().fixedDeltaTime = static_cast<float>(step_);
}

int FrameStepper::Advance(double realSeconds, std::int64_t stepLimit, const BeforeStep& beforeStep) {
    if (std::isfinite(realSeconds) && realSeconds > 0) banked_ += realSeconds;
    int ran = 0;
    while (banked_ + kTolerance >= step_ && ran < maxSteps_ && ran < stepLimit && !world_.QuitRequested()) {
        banked_ -= step_;
        ++ran;
        ++steps_;
        // Only the newest state reaches the screen; a step that another one follows at once
        // is not drawn.
        const bool last = ran == maxSteps_ || ran == stepLimit || banked_ + kTolerance < step_;
        // What stays banked is the time past this step's end, up to the presented moment.
        if (beforeStep) beforeStep(std::max(0.0, banked_));
        world_.Step(static_cast<float>(step_), last);
    }
    if (ran == maxSteps_ && banked_ + kTolerance >= step_) {
        // Too far behind to catch up: the whole steps left are dropped, the part of a step kept.
        const double whole = std::floor((banked_ + kTolerance) / step_) * step_;
        banked_ -= whole;
        dropped_ += whole;
    }
    return ran;
}

void FrameStepper::StepOnce() {
    ++steps_;
    world_.Step(static_cast<float>(step_), true);
}

double FrameStepper::SecondsUntilNextStep() const { return std::max(0.0, step_ - banked_); }

}  // namespace Engine
