/*
 * Runs the closing and opening of the screen as a small state machine around one linear cover
 * amount. PlayExit and PlayEnter choose the direction and load the delay, Update moves the amount
 * frame by frame and reports the end, and Apply draws what Cover makes of it. The last direction
 * outlives the motion, since an idle picture still needs its ease and side.
 */
#include "engine/camera/ScreenTransition.hpp"

#include <algorithm>
#include <cmath>

#include "engine/World.hpp"

namespace Engine {

namespace {
// Frame times that add up to a duration end it, despite rounding.
constexpr float kEnd = 1e-5f;
}  // namespace

void ScreenTransition::Awake() { amount_ = startClosed ? 1.0f : 0.0f; }

// The amount is not reset, so a reversed request covers only the rest: from 0.4 with a duration of
// 0.5 it takes 0.3 seconds.
void ScreenTransition::PlayExit() {
    phase_ = lastPhase_ = Phase::Exiting;
    delay_ = std::max(0.0f, delayExit);
}

void ScreenTransition::Clear() {
    Stop();
    amount_ = 0;
    lastPhase_ = Phase::Entering;
}

// The phase is set before the callback runs, so a Stop or PlayExit made inside it holds.
void ScreenTransition::PlayEnter() {
    phase_ = lastPhase_ = Phase::Entering;
    delay_ = std::max(0.0f, delayEnter);
    // The caller's "opening has started" work runs before the request returns, so it can
    // place the world before the first opened frame is drawn.
    if (auto started = onEnterStarted) started();
}

void ScreenTransition::Stop() { phase_ = Phase::Idle; }

// Entering eases the opened share, so the ease runs forwards: at amount 0.75 a squaring ease gives
// 1 - 0.25 * 0.25 = 0.9375. The outer clamps catch eases that overshoot.
float ScreenTransition::Cover() const {
    const float a = std::clamp(amount_, 0.0f, 1.0f);
    if (lastPhase_ == Phase::Exiting) return std::clamp(ApplyEase(easeExit, a), 0.0f, 1.0f);
    return std::clamp(1.0f - ApplyEase(easeEnter, 1.0f - a), 0.0f, 1.0f);
}

void ScreenTransition::Update() {
    if (phase_ == Phase::Idle) return;
    float dt = std::max(0.0f, FrameDelta(GetWorld().GetTime(), time));
    // Time beyond the delay goes into the motion: with 0.1 left and a frame of 0.25, 0.15 moves
    // the cover.
    if (delay_ > 0) {
        const float used = std::min(delay_, dt);
        delay_ -= used;
        dt -= used;
        if (delay_ > 0) return;
    }
    if (phase_ == Phase::Exiting) {
        amount_ = durationExit > 0 ? std::min(1.0f, amount_ + dt / durationExit) : 1.0f;
        if (amount_ > 1 - kEnd) amount_ = 1;
        if (amount_ < 1) return;
        // Idle comes first, so the callback can start the next request without it being
        // overwritten.
        phase_ = Phase::Idle;
        if (auto ended = onExitEnded) ended();
    } else {
        amount_ = durationEnter > 0 ? std::max(0.0f, amount_ - dt / durationEnter) : 0.0f;
        if (amount_ < kEnd) amount_ = 0;
        if (amount_ > 0) return;
        phase_ = Phase::Idle;
        if (auto ended = onEnterEnded) ended();
    }
}

void ScreenTransition::Apply(RenderView& view) {
    const float cover = Cover();
    if (!(cover > 0)) return;
    const RectInt r = ViewportRows(view);
    Framebuffer& frame = view.target;
    Color32 c = Color32::From(color);
    switch (style) {
        case ScreenTransitionStyle::Fade:
            c.a = static_cast<uint8_t>(std::lround(cover * color.a * 255.0f));
            Overlay(frame, r, c);
            break;
        case ScreenTransitionStyle::Shutter: {
            // Each bar takes half the cover; at full cover both span the whole height, so rounding
            // leaves no gap.
            const int bar = cover >= 1 ? r.height : static_cast<int>(std::lround(cover * r.height * 0.5f));
            frame.FillRect({r.x, r.y, r.width, bar}, c);
            frame.FillRect({r.x, r.y + r.height - bar, r.width, bar}, c);
            break;
        }
        case ScreenTransitionStyle::Wipe: {
            // At cover 0.25 and width 320 the bar is 80 wide, starting at 0 when exiting and at
            // 240 when entering.
            const int width = cover >= 1 ? r.width : static_cast<int>(std::lround(cover * r.width));
            // Closing sweeps in from the left; opening carries on and leaves to the right.
            const int x = lastPhase_ == Phase::Exiting ? r.x : r.x + r.width - width;
            frame.FillRect({x, r.y, width, r.height}, c);
            break;
        }
    }
}

}  // namespace Engine
