#pragma once
#include "engine/Math.hpp"
#include "engine/TimeDomain.hpp"
#include "engine/render/CameraEffect.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// Black bars over the top and the bottom of the picture of the camera on its object, each
/// `amount` of the viewport's height (0 none; 0.5 and more covers it all). AnimateAmount moves
/// the amount over time by itself; a tween library can drive `amount` as well.
class CameraLetterbox : public CameraEffect {
public:
    float amount = 0;
    Color color{0, 0, 0, 1};
    /// The clock of AnimateAmount.
    TimeDomain time = TimeDomain::Scaled;

    /// `amount` as a getter and setter pair (what a tween of any float takes).
    float Amount() const { return amount; }
    void SetAmount(float value) { amount = value; }

    /// Moves `amount` to `target` over `duration` seconds (at once for 0) with `ease` (linear
    /// when empty), from where it is now; replaces a running animation.
    void AnimateAmount(float target, float duration, EaseFunction ease = {});
    void StopAnimation() { animating_ = false; }
    bool IsAnimating() const { return animating_; }
    /// The height of each bar in pixels for a viewport `viewportHeight` pixels high.
    int BarHeight(int viewportHeight) const;

    int EffectOrder() const override { return CameraEffectOrder::Letterbox; }
    void Apply(RenderView& view) override;

    static void Describe(TypeBuilder<CameraLetterbox>& t);

protected:
    void Update() override;

private:
    bool animating_ = false;
    float from_ = 0, to_ = 0, elapsed_ = 0, duration_ = 0;
    EaseFunction ease_;
};

}  // namespace Engine
