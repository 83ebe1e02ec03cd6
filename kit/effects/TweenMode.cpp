/*
 * Picks the clock that tweeners advance by: the kit's or the engine's unscaled one.
 */
#include "kit/effects/TweenMode.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/Time.hpp"

namespace Stridekit {

float TweenerDeltaTime(bool useGameTime) {
    return useGameTime ? TimeManager::FrameTime() : Engine::Time::UnscaledDeltaTime();
}

}  // namespace Stridekit
