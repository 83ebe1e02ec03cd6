/*
 * Starts one endless scale tween on its own transform.
 */
#include "menus/ui/SpamButtonTween.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"

namespace Brem {

void SpamButtonTween::Describe(Engine::TypeBuilder<SpamButtonTween>& t) {
    t.Field("targetScale", &SpamButtonTween::targetScale)
        .Field("duration", &SpamButtonTween::duration)
        .Field("ease", &SpamButtonTween::ease);
}

void SpamButtonTween::Start() {
    // A loop count of -1 never ends, and Yoyo plays every second pass backwards, so a duration of
    // 1 makes a whole pulse last 2.
    Engine::Tweens::Scale(GetTransform(), targetScale, duration).SetEase(ease).SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace Brem
