#include "menus/frontend/StoreLogoShow.hpp"

#include "engine/Math.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UIImage.hpp"

namespace Brem {

namespace {

void SetAlpha(Engine::UIImage& image, float alpha) {
    Engine::Color c = image.color;
    c.a = alpha;
    image.color = c;
}

}  // namespace

void StoreLogoShow::Describe(Engine::TypeBuilder<StoreLogoShow>& t) {
    t.Field("BG", &StoreLogoShow::BG).Field("Logo", &StoreLogoShow::Logo);
}

void StoreLogoShow::Animate(float fadeStartAt) {
    Engine::Handle<StoreLogoShow> self(this);
    auto then = [self] {
        if (self) self->GetWorld().LoadScene(1);
    };
    if (Engine::UIImage* logo = Logo.Get()) {
        SetAlpha(*logo, fadeStartAt);
        Engine::Sequence s = Engine::Tweens::NewSequence();
        s.AppendInterval(0.6);
        s.Append(Engine::Tweens::Fade(*logo, 1, 0.8));
        s.AppendInterval(1.2);
        s.Append(Engine::Tweens::Fade(*logo, 0, 0.8));
    }
    Engine::UIImage* backdrop = BG.Get();
    if (!backdrop) {
        then();
        return;
    }
    SetAlpha(*backdrop, fadeStartAt);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::Fade(*backdrop, 1, 1.4));
    s.AppendInterval(1.2);
    s.Append(Engine::Tweens::Fade(*backdrop, 0, 1.4));
    s.AppendCallback(then);
}

}  // namespace Brem
