#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "kit/effects/ColorTweener.hpp"
#include "kit/effects/FX_Base.hpp"
#include "kit/effects/TweenMode.hpp"

namespace Stridekit::Extras {

/// Fades a component's tint to `fadeColour` over `fadeTime` on game time, through the colour
/// tweener on its object (one is added when there is none).
class FX_FadeToColour : public FX_Base {
public:
    Engine::Color fadeColour;
    float fadeTime = 0;
    Engine::Handle<Engine::Component> fadeTarget;
    TweenMode tweenMode = TweenMode::SNAP;
    Engine::Handle<ColorTweener> tweener;

    void DoEffect() override;

    static void Describe(Engine::TypeBuilder<FX_FadeToColour>& t) {
        t.Field("fadeColour", &FX_FadeToColour::fadeColour)
            .Field("fadeTime", &FX_FadeToColour::fadeTime)
            .Field("fadeTarget", &FX_FadeToColour::fadeTarget)
            .Field("tweenMode", &FX_FadeToColour::tweenMode);
    }
};

}  // namespace Stridekit::Extras
