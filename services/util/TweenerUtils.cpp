/*
 * Builds time-scale tweens that run on unscaled time, so the scale they change cannot stall them.
 */
#include "services/util/TweenerUtils.hpp"

#include "engine/tween/Tweens.hpp"

namespace Brem {

Engine::Tween TweenerUtils::DOTimeScale(float target, float duration) {
    return Engine::Tweens::TimeScale(target, duration).SetTimeDomain(Engine::TimeDomain::Unscaled);
}

}  // namespace Brem
