/*
 * Polls one attack's cool-down and turns the time left into a tint and a fill amount.
 */
#include "kit/hud/UICoolDownIcon.hpp"

#include "character/attacks/BasicAttacks.hpp"
#include "engine/ui/UIImage.hpp"

namespace Stridekit::Extras {

void UICoolDownIcon::UpdateImage() {
    BasicAttacks* attacks = attackMovement.Get();
    if (!attacks) return;
    const float remaining = attacks->GetAttackCoolDownRemaining(attackIndex);
    const float coolDown = attacks->GetAttackCoolDown(attackIndex);
    Engine::UIImage* main = mainImage.Get();
    Engine::UIImage* fill = fillImage.Get();
    // Also covers an attack without a cool-down, which would otherwise divide by zero below.
    if (remaining <= 0 || coolDown <= 0) {
        if (main) main->color = Engine::Color::White();
        if (fill) fill->SetFillAmount(1);
        return;
    }
    if (main) main->color = clearColor;
    // With a cool-down of 4 and 1 remaining, the fill is (4 - 1) / 4 = 0.75.
    if (fill) fill->SetFillAmount((coolDown - remaining) / coolDown);
}

}  // namespace Stridekit::Extras
