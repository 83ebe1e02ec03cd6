#pragma once
#include <cstdint>
#include <functional>
#include <limits>

namespace Engine {

class World;

/// Steps a world in frames of one fixed length of game time, whatever the display's rate, so
/// that movement, jump heights and every leeway in seconds are the same on every machine.
///
/// The window's loop hands over the real time of each presented frame. That time is banked;
/// every whole step it holds runs one world frame of `Step()` seconds, and only the last of them
/// is drawn (the screen shows the latest state). A fast display therefore presents some frames
/// with no step at all, a slow one runs two or more steps per presented frame. A machine too
/// slow to keep up runs at most `MaxStepsPerFrame()` steps per presented frame and drops the
/// rest of the time: the game slows down instead of falling ever further behind (and a pause in
/// a debugger does not make the world leap ahead).
///
/// Runs without a window call StepOnce(): each frame is one step, so runs repeat exactly.
///
/// The stepper also sets the world's physics step to its own, so that every world frame holds
/// exactly one physics step and bodies move as evenly as the frames do.
class FrameStepper {
public:
    /// 60 world frames per second of game time.
    static constexpr double DefaultStep = 1.0 / 60.0;
    /// Presented frames down to 10 a second keep the game at full speed.
    static constexpr int DefaultMaxStepsPerFrame = 6;

    explicit FrameStepper(World& world, double stepSeconds = DefaultStep,
                          int maxStepsPerFrame = DefaultMaxStepsPerFrame);

    /// Told before each step how long before the presented frame's moment that step's time ends
    /// (0 for a step that catches up to it): input that happened later belongs to a later step.
    using BeforeStep = std::function<void(double secondsBeforeNow)>;

    /// One presented frame, `realSeconds` after the previous one: runs the steps that the banked
    /// time now holds, at most MaxStepsPerFrame() and at most `stepLimit`, drawing only the last.
    /// Stops early when the world asks to quit. Returns the number of steps run.
    int Advance(double realSeconds, std::int64_t stepLimit = std::numeric_limits<std::int64_t>::max(),
                const BeforeStep& beforeStep = {});
    /// One step, drawn (a frame of a run without a window).
    void StepOnce();

    /// Real time still to pass before the next step is due.
    double SecondsUntilNextStep() const;
    double Step() const { return step_; }
    int MaxStepsPerFrame() const { return maxSteps_; }
    /// Steps run since the stepper was made.
    std::int64_t StepsRun() const { return steps_; }
    /// Real time dropped because frames came too slowly to catch up.
    double DroppedSeconds() const { return dropped_; }

private:
    World& world_;
    double step_;
    int maxSteps_;
    double banked_ = 0;
    double dropped_ = 0;
    std::int64_t steps_ = 0;
};

}  // namespace Engine
