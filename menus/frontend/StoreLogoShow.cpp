/*
 * Plays the backdrop and logo fades side by side; the backdrop's sequence alone decides when the
 * next scene loads.
 */
#include "menus/frontend/StoreLogoShow.hpp"

#include "engine/Math.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/frontend/SplashFade.hpp"

namespace Brem {

void StoreLogoShow::Describe(Engine::TypeBuilder<StoreLogoShow>& t) {
    t.Field("BG", &StoreLogoShow::BG).Field("Logo", &StoreLogoShow::Logo);
}

void StoreLogoShow::Animate(float fadeStartAt) {
    Engine::Handle<StoreLogoShow> self(this);
    auto then = [self] {
        if (self) self->GetWorld().LoadScene(1);
    };
    // Ends after 0.6 + 0.8 + 1.2 + 0.8 = 3.4 s, within the backdrop's 4 s.
    if (Engine::UIImage* logo = Logo.Get()) {
        SplashFade(*logo, fadeStartAt, 0.8f, 1.2f, 0.8f, 0.6f);
    }
    Engine::UIImage* backdrop = BG.Get();
    // With no backdrop to time it, the scene loads at once.
    if (!backdrop) {
        then();
        return;
    }
    SplashFade(*backdrop, fadeStartAt, 1.4f, 1.2f, 1.4f).AppendCallback(then);
}

}  // namespace Brem
