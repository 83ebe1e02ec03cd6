/*
 * Fades a group of sprites as one: trigger events call Show and Hide, and both use FadeTo, whose
 * tween drives opacity_ and copies it to the renderers gathered by Start. isOpaque holds the state
 * being faded to, not the alpha seen at the moment.
 */
#include "world/setpieces/SpecialTransparentCover.hpp"

#include "engine/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void SpecialTransparentCover::Describe(Engine::TypeBuilder<SpecialTransparentCover>& t) {
    t.Field("fadeDuration", &SpecialTransparentCover::fadeDuration)
        .Field("fadeEase", &SpecialTransparentCover::fadeEase)
        .Field("isOpaque", &SpecialTransparentCover::isOpaque);
}

void SpecialTransparentCover::Start() {
    std::vector<Engine::SpriteRenderer*> renderers;
    Owner().GetComponentsInChildren<Engine::SpriteRenderer>(renderers, true);
    spriteRenderers_.clear();
    for (Engine::SpriteRenderer* r : renderers) {
        r->color = Engine::Color::White();
        spriteRenderers_.emplace_back(r);
    }
    // With isOpaque false at first, this raises the flag; until it is raised, Show returns at
    // once.
    Hide();
}

void SpecialTransparentCover::SetOpacity(float value) {
    opacity_ = value;
    for (const auto& handle : spriteRenderers_)
        if (Engine::SpriteRenderer* r = handle.Get()) r->color.a = value;
}

void SpecialTransparentCover::FadeTo(float opacity) {
    fade_.Kill();
    Engine::Handle<SpecialTransparentCover> self(this);
    // The tween starts from the current opacity, so a fade cut short at 0.4 turns back from 0.4
    // without a jump.
    fade_ = Engine::Tweens::To([self] { return self.Get() ? self.Get()->opacity_ : 0.0f; },
                               [self](float v) {
                                   if (SpecialTransparentCover* c = self.Get()) c->SetOpacity(v);
                               },
                               opacity, fadeDuration)
                .SetEase(fadeEase)
                .SetTarget(this);
}

// Shows what lies behind by fading the cover out. The stay event may repeat, and the flag lets
// just the first call start a fade.
void SpecialTransparentCover::Show() {
    if (!isOpaque) return;
    isOpaque = false;
    FadeTo(0);
}

void SpecialTransparentCover::Hide() {
    const Hero* hero = Hero::Instance();
    if (isOpaque || (hero && hero->isSuperViri)) return;
    isOpaque = true;
    FadeTo(1);
}

void SpecialTransparentCover::OnTriggerStay2D(Engine::Collider2D&) { Show(); }

void SpecialTransparentCover::OnTriggerExit2D(Engine::Collider2D&) { Hide(); }

}  // namespace Brem
