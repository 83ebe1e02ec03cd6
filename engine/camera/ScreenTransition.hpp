#pragma once
#include <functional>

#include "engine/Math.hpp"
#include "engine/TimeDomain.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/render/CameraEffect.hpp"

namespace Engine {

/// Closes and opens the picture of the camera on its object: the exit covers it with `color`
/// (after `delayExit`, over `durationExit` seconds), the enter uncovers it (after `delayEnter`,
/// over `durationEnter`), drawn as a fade, a shutter or a wipe. It runs on real time by default,
/// so a paused game still opens and closes its screen.
///
/// Callbacks are slots that stay set until they are replaced: `onExitEnded` runs each time the
/// picture is fully covered, `onEnterEnded` each time it is fully uncovered, and
/// `onEnterStarted` runs inside PlayEnter before it returns. A request while the other one plays
/// takes over from the current cover; the interrupted request's ended callback does not run.
class ScreenTransition : public CameraEffect {
public:
    ScreenTransitionStyle style = ScreenTransitionStyle::Fade;
    Color color{0, 0, 0, 1};
    float durationExit = 0.5f;
    float durationEnter = 0.5f;
    float delayExit = 0;
    float delayEnter = 0;
    TimeDomain time = TimeDomain::Unscaled;
    /// The picture starts covered, so the scene's first enter opens it.
    bool startClosed = true;
    /// Eases of the exit and the enter (linear when empty); set in code.
    EaseFunction easeExit;
    EaseFunction easeEnter;

    std::function<void()> onExitEnded;
    std::function<void()> onEnterStarted;
    std::function<void()> onEnterEnded;

    void PlayExit();
    void PlayEnter();
    /// Stops where it is; no callback runs.
    void Stop();
    /// Stops and uncovers the picture at once; no callback runs.
    void Clear();

    /// How much of the picture is covered, as drawn (0 open, 1 closed).
    float Cover() const;
    bool IsExiting() const { return phase_ == Phase::Exiting; }
    bool IsEntering() const { return phase_ == Phase::Entering; }
    bool IsPlaying() const { return phase_ != Phase::Idle; }
    /// Fully covered and not opening.
    bool IsClosed() const { return phase_ != Phase::Entering && amount_ >= 1; }
    /// Fully uncovered and not closing.
    bool IsOpen() const { return phase_ != Phase::Exiting && amount_ <= 0; }

    int EffectOrder() const override { return CameraEffectOrder::Transition; }
    void Apply(RenderView& view) override;

    static void Describe(TypeBuilder<ScreenTransition>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Phase { Idle, Exiting, Entering };
    Phase phase_ = Phase::Idle;
    Phase lastPhase_ = Phase::Exiting;  // which ease draws the cover while idle
    float amount_ = 0;                  // linear cover, 0 open .. 1 closed
    float delay_ = 0;                   // what is left of the request's delay
};

}  // namespace Engine
