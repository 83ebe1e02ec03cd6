/*
 * Runs a timed flash by turning elapsed time into `amount`, which Apply multiplies with the
 * colour's alpha and lays over the viewport. Update leaves `amount` alone when no flash runs, so
 * other code can drive it then.
 */
#include "engine/effects/ScreenFlash.hpp"

#include <algorithm>
#include <cmath>

#include "engine/World.hpp"

namespace Engine {

void ScreenFlash::Flash(Color flashColor, float fadeIn, float hold, float fadeOut) {
    color = flashColor;
    fadeIn_ = std::max(0.0f, fadeIn);
    hold_ = std::max(0.0f, hold);
    fadeOut_ = std::max(0.0f, fadeOut);
    elapsed_ = 0;
    flashing_ = true;
    // Without a rise the flash is at full strength at once, before the first Update.
    amount = fadeIn_ > 0 ? 0.0f : 1.0f;
}

void ScreenFlash::Stop() {
    flashing_ = false;
    amount = 0;
}

void ScreenFlash::Update() {
    if (!flashing_) return;
    elapsed_ += std::max(0.0f, FrameDelta(GetWorld().GetTime(), time));
    // Frame times that add up to the whole flash end it, despite rounding.
    if (elapsed_ >= (fadeIn_ + hold_ + fadeOut_) * (1 - 1e-5f)) {
        Stop();
        return;
    }
    // Each phase takes its length off `t`. With 0.2 in, 0.1 hold and 0.4 out, 0.5 s elapsed leaves
    // t = 0.2 and amount 0.5. A phase of length 0 fails its `<` test, which also avoids dividing
    // by zero.
    float t = elapsed_;
    if (t < fadeIn_) {
        amount = t / fadeIn_;
        return;
    }
    t -= fadeIn_;
    if (t < hold_) {
        amount = 1;
        return;
    }
    t -= hold_;
    if (t < fadeOut_) {
        amount = 1 - t / fadeOut_;
        return;
    }
    Stop();
}

void ScreenFlash::Apply(RenderView& view) {
    const float a = std::clamp(amount, 0.0f, 1.0f) * std::clamp(color.a, 0.0f, 1.0f);
    if (!(a > 0)) return;
    Color32 c = Color32::From(color);
    c.a = static_cast<uint8_t>(std::lround(a * 255.0f));
    Overlay(view.target, ViewportRows(view), c);
}

}  // namespace Engine
