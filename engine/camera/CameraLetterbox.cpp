/*
 * Draws two equal bars over the picture and can animate their height. AnimateAmount records a
 * start, a goal and a duration, Update moves `amount` between them, and Apply turns whatever
 * `amount` then holds into pixels.
 */
#include "engine/camera/CameraLetterbox.hpp"

#include <algorithm>
#include <cmath>

#include "engine/World.hpp"

namespace Engine {

void CameraLetterbox::AnimateAmount(float target, float duration, EaseFunction ease) {
    if (!(duration > 0)) {
        amount = target;
        animating_ = false;
        return;
    }
    from_ = amount;
    to_ = target;
    elapsed_ = 0;
    duration_ = duration;
    ease_ = std::move(ease);
    animating_ = true;
}

void CameraLetterbox::Update() {
    if (!animating_) return;
    elapsed_ += std::max(0.0f, FrameDelta(GetWorld().GetTime(), time));
    float t = std::min(1.0f, elapsed_ / duration_);
    if (t > 1 - 1e-5f) t = 1;  // frame times that add up to the duration end it
    amount = from_ + (to_ - from_) * ApplyEase(ease_, t);
    // Ends exactly on the goal, even when the ease does not return 1 at t = 1.
    if (t >= 1) {
        amount = to_;
        animating_ = false;
    }
}

int CameraLetterbox::BarHeight(int viewportHeight) const {
    // `amount` itself stays unclamped, since an ease may overshoot; 0.1 of 180 rows gives bars of
    // 18.
    const float a = std::clamp(amount, 0.0f, 0.5f);
    if (a >= 0.5f) return (viewportHeight + 1) / 2;
    return static_cast<int>(std::lround(a * static_cast<float>(viewportHeight)));
}

void CameraLetterbox::Apply(RenderView& view) {
    const RectInt r = ViewportRows(view);
    const int bar = BarHeight(r.height);
    if (bar <= 0) return;
    const Color32 c = Color32::From(color);
    view.target.FillRect({r.x, r.y, r.width, bar}, c);
    view.target.FillRect({r.x, r.y + r.height - bar, r.width, bar}, c);
}

}  // namespace Engine
