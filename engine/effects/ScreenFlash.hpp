#pragma once
#include "engine/Math.hpp"
#include "engine/TimeDomain.hpp"
#include "engine/render/CameraEffect.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// A full-picture flash over the camera on its object: `color` laid over the picture with an
/// opacity of `amount` (0 to 1) times the colour's alpha. Flash() runs one flash by itself
/// (rise, hold, fall); a tween library can drive `amount` as well.
class ScreenFlash : public CameraEffect {
public:
    Color color = Color::White();
    float amount = 0;
    TimeDomain time = TimeDomain::Scaled;

    /// Rises to full over `fadeIn` seconds, holds `hold` seconds and falls to nothing over
    /// `fadeOut`, in `flashColor`; replaces a running flash.
    void Flash(Color flashColor, float fadeIn, float hold, float fadeOut);
    void Stop();
    bool IsFlashing() const { return flashing_; }

    int EffectOrder() const override { return CameraEffectOrder::Flash; }
    void Apply(RenderView& view) override;

    static void Describe(TypeBuilder<ScreenFlash>& t);

protected:
    void Update() override;

private:
    bool flashing_ = false;
    float elapsed_ = 0, fadeIn_ = 0, hold_ = 0, fadeOut_ = 0;
};

}  // namespace Engine
