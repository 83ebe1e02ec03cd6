/*
 * Runs a splash image through a timed fade and then asks the scene service for the initial screen.
 * Animate leaves the scene change to a callback appended to the fade, or makes it at once when no
 * image is set.
 */
#include "menus/frontend/ChineseHealthAndSafety.hpp"

#include "engine/Math.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/frontend/SplashFade.hpp"
#include "services/container/Core.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

void ChineseHealthAndSafety::Describe(Engine::TypeBuilder<ChineseHealthAndSafety>& t) {
    t.Field("text", &ChineseHealthAndSafety::text).Field("fadeTime", &ChineseHealthAndSafety::fadeTime).Field("stayTime", &ChineseHealthAndSafety::stayTime);
}

void ChineseHealthAndSafety::Animate(float fadeStartAt) {
    Engine::Handle<ChineseHealthAndSafety> self(this);
    // The callback may outlive this component; the handle then tests empty and no scene change is
    // requested.
    auto then = [self] {
        if (!self) return;
        Core::Get<Services::ISceneService>()->GoToInitialScreen();
    };
    Engine::UIImage* image = text.Get();
    if (!image) {
        then();
        return;
    }
    SplashFade(*image, fadeStartAt, fadeTime, stayTime, fadeTime).AppendCallback(then);
}

}  // namespace Brem
