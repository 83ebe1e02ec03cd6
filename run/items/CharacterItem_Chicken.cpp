/*
 * Lowers the hero character's terminal velocity while it falls and switches the flapping animation
 * to match. OnStart saves the limit, Update rewrites it each frame from the saved value, and
 * OnDestroy puts it back.
 */
#include "run/items/CharacterItem_Chicken.hpp"

#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/animation/Animator.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void CharacterItem_Chicken::Describe(Engine::TypeBuilder<CharacterItem_Chicken>& t) {
    t.Field("chickenFloatingFactor", &CharacterItem_Chicken::chickenFloatingFactor);
}

void CharacterItem_Chicken::OnStart() {
    animator_ = GetComponentInChildren<Engine::Animator>(true);
    Hero* hero = OwnerHero();
    if (Stridekit::Character* c = hero ? hero->GetCharacter() : nullptr) {
        originalTerminalVelocity = c->terminalVelocity;
        started_ = true;
    }
}

void CharacterItem_Chicken::Update() {
    Hero* hero = OwnerHero();
    Stridekit::Character* c = hero ? hero->GetCharacter() : nullptr;
    // Until OnStart has saved a limit, the field's initial 0 would be written to the character.
    if (!c || !started_) return;
    flapping_ = !c->Grounded() && c->Velocity().y < 0;
    if (Engine::Animator* a = animator_.Get()) a->SetBool(FlappingParameter, flapping_);
    // Scaling the saved limit, not the current one, keeps the factor from compounding: 20 at 0.5
    // stays 10 on every falling frame.
    c->terminalVelocity = flapping_ ? originalTerminalVelocity * chickenFloatingFactor : originalTerminalVelocity;
}

void CharacterItem_Chicken::OnDestroy() {
    Hero* hero = OwnerHero();
    if (Stridekit::Character* c = hero ? hero->GetCharacter() : nullptr; c && started_)
        c->terminalVelocity = originalTerminalVelocity;
    CharacterItem::OnDestroy();
}

}  // namespace Brem
