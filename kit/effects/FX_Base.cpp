#include "kit/effects/FX_Base.hpp"

#include "engine/Console.hpp"

namespace Stridekit::Extras {

void FX_Base::StartEffect() { DoEffect(); }

void FX_Base::StartEffect(std::function<void()>) { Engine::Console::Error("This effect doesn't support call backs"); }

void FX_Base::Awake() {
    if (!playOnAwake || !CanPlayOnAwake()) return;
    if (!Enabled() && PlaysOnAwakeWhileDisabled()) {
        DoEffect();
        return;
    }
    // Routines can only run once the component is live, which it is right after waking when it
    // is enabled; a disabled one plays when it is next enabled.
    playPending_ = true;
}

void FX_Base::OnEnable() {
    if (playPending_ || playWhenEnabled) {
        playPending_ = false;
        DoEffect();
    }
}

}  // namespace Stridekit::Extras
