#pragma once
#include "engine/tween/Tween.hpp"

namespace Brem {

/// Tweens the game makes the same way in several places.
class TweenerUtils {
public:
    /// A tween of the engine's time scale from its value now to `target` over `duration`
    /// seconds of real time, so that it runs while the game is slowed or stopped (the library's
    /// default ease).
    static Engine::Tween DOTimeScale(float target, float duration);
};

}  // namespace Brem
