/*
 * Keeps a row of hearts in step with a character's health. Start subscribes to heals and hits, and
 * both handlers lead through HealthChanged to SetHealth, which redraws the row and restarts its
 * fade. Awake has to fetch the canvas group before that, and OnDestroy gives back both
 * subscriptions.
 */
#include "run/hero/HealthDisplay.hpp"

#include "character/health/CharacterHealth.hpp"
#include "engine/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void HealthDisplay::Describe(Engine::TypeBuilder<HealthDisplay>& t) {
    t.Field("characterHealth", &HealthDisplay::characterHealth).Field("enemy", &HealthDisplay::enemy);
}

void HealthDisplay::Awake() { canvasGroup_ = GetComponent<Engine::CanvasGroup>(); }

void HealthDisplay::Start() {
    // The health's changes: a heal, a hit (both raised once the health has changed).
    if (Stridekit::CharacterHealth* health = characterHealth.Get()) {
        Engine::Handle<HealthDisplay> self(this);
        healed_ = health->Healed.Add([self](Engine::Component&, const Stridekit::HealedEventArgs&) {
            if (HealthDisplay* d = self.Get()) d->HealthChanged();
        });
        damaged_ = health->Damaged.Add([self](Engine::Component&, const Stridekit::DamageInfoEventArgs&) {
            if (HealthDisplay* d = self.Get()) d->HealthChanged();
        });
    }
    HealthChanged();
}

void HealthDisplay::OnDestroy() {
    tweener_.Kill();
    if (Stridekit::CharacterHealth* health = characterHealth.Get()) {
        health->Healed.Remove(healed_);
        health->Damaged.Remove(damaged_);
    }
}

void HealthDisplay::HealthChanged() {
    Stridekit::CharacterHealth* health = characterHealth.Get();
    if (!health) return;
    const Hero* hero = Hero::Instance();
    if (hero && hero->isSuperViri) return;
    SetHealth(health->CurrentHealth());
}

// Child i is lit while i < value: with five hearts and a value of 3, hearts 0 to 2 show and 3 and
// 4 go dark.
void HealthDisplay::SetHealth(int value) {
    Engine::CanvasGroup* group = canvasGroup_.Get();
    if (group) group->SetAlpha(1);
    if (Engine::Transform* hearts = GetTransform().GetChild(0))
        for (size_t i = 0; i < hearts->ChildCount(); ++i)
            hearts->GetChild(i)->Owner().SetActive(static_cast<int>(i) < value);
    // An earlier fade that is still running would go on lowering the alpha alongside the new one.
    tweener_.Kill();
    if (group) tweener_ = Engine::Tweens::Fade(*group, 0, 0.5).SetDelay(1);
}

// Only the sign of the owner's horizontal scale is taken, so -2 gives -1 here; y and z stay as
// they are.
void HealthDisplay::LateUpdate() {
    bool flipped = false;
    if (const Engine::Component* owner = enemy.Get()) flipped = owner->GetTransform().LocalScale().x < 0;
    else if (const Hero* hero = Hero::Instance()) flipped = hero->FacingScaleX() < 0;
    else return;
    Engine::Vec3 scale = GetTransform().LocalScale();
    scale.x = flipped ? -1.0f : 1.0f;
    GetTransform().SetLocalScale(scale);
}

}  // namespace Brem
