/*
 * Plays a logo's fade in, hold and fade out as one sequence and loads the next scene from its last
 * callback.
 */
#include "menus/frontend/PartnerLogoShow.hpp"

#include "engine/Math.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/frontend/SplashFade.hpp"

namespace Brem {

void PartnerLogoShow::Describe(Engine::TypeBuilder<PartnerLogoShow>& t) {
    t.Field("text", &PartnerLogoShow::text).Field("fadeTime", &PartnerLogoShow::fadeTime).Field("stayTime", &PartnerLogoShow::stayTime);
}

void PartnerLogoShow::Animate(float fadeStartAt) {
    Engine::Handle<PartnerLogoShow> self(this);
    auto then = [self] {
        if (!self) return;
        self->GetWorld().LoadScene(2);
    };
    Engine::UIImage* image = text.Get();
    // Without an image there is nothing to fade, so the scene is loaded at once instead of leaving
    // the game on this screen.
    if (!image) {
        then();
        return;
    }
    SplashFade(*image, fadeStartAt, fadeTime, stayTime, fadeTime).AppendCallback(then);
}

}  // namespace Brem
