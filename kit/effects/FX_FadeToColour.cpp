/*
 * Hands the fade to a colour tweener that is looked up on the first effect and kept for later
 * ones.
 */
#include "kit/effects/FX_FadeToColour.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit::Extras {

void FX_FadeToColour::DoEffect() {
    if (!tweener) {
        ColorTweener* found = GetComponent<ColorTweener>();
        if (!found) {
            found = Owner().AddComponent<ColorTweener>();
            // Set only on a tweener added here; one already on the object keeps its own clock.
            found->useGameTime = true;
        }
        tweener = found;
    }
    Engine::Component* target = fadeTarget.Get();
    if (!target) {
        Engine::Console::Warning("FX_FadeToColour has no fade target");
        return;
    }
    tweener->TweenWithTime(tweenMode, *target, fadeColour, fadeTime);
}

}  // namespace Stridekit::Extras
