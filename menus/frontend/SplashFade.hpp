#pragma once
#include "engine/Math.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UIImage.hpp"

namespace Brem {

/// The splash screens' fade: the image starts at alpha `from`, fades in over `fadeIn` (after
/// `delay`), holds for `hold` and fades out over `fadeOut`. The sequence is returned so that a
/// caller can append what follows.
inline Engine::Sequence SplashFade(Engine::UIImage& image, float from, float fadeIn, float hold, float fadeOut,
                                   float delay = 0) {
    Engine::Color c = image.color;
    c.a = from;
    image.color = c;
    Engine::Sequence s = Engine::Tweens::NewSequence();
    if (delay > 0) s.AppendInterval(delay);
    s.Append(Engine::Tweens::Fade(image, 1, fadeIn));
    s.AppendInterval(hold);
    s.Append(Engine::Tweens::Fade(image, 0, fadeOut));
    return s;
}

}  // namespace Brem
