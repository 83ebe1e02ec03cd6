#pragma once
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "kit/effects/FX_Base.hpp"

namespace Stridekit::Extras {

/// Cross-fades UI graphics (every tinted renderer among its children when `targets` is empty)
/// to `fadeColour` over `fadeTime` seconds of real time, alpha included, so that it works while
/// the game is paused.
class FX_UIFadeToColour : public FX_Base {
public:
    Engine::Color fadeColour;
    float fadeTime = 0;
    std::vector<Engine::Handle<Engine::Component>> targets;

    void DoEffect() override;

    static void Describe(Engine::TypeBuilder<FX_UIFadeToColour>& t) {
        t.Field("fadeColour", &FX_UIFadeToColour::fadeColour)
            .Field("fadeTime", &FX_UIFadeToColour::fadeTime)
            .Field("targets", &FX_UIFadeToColour::targets);
    }

protected:
    bool CanPlayOnAwake() override;

private:
    Engine::Routine Fade(std::vector<Engine::Handle<Engine::Component>> faded);
};

}  // namespace Stridekit::Extras
