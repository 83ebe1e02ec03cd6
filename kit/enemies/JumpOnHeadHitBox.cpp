/*
 * Tells a stomp from a kick by the owner's vertical speed. A falling owner goes through the
 * inherited hit, then bounces and has the box readied again; otherwise only a hiding enemy can be
 * hurt, without a bounce.
 */
#include "kit/enemies/JumpOnHeadHitBox.hpp"

#include <cmath>

#include "character/core/Character.hpp"
#include "character/health/IHurtable.hpp"
#include "character/core/AirMovement.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

void JumpOnHeadHitBox::Init() {
    DamageInfo record(damageAmount, DamageType::PHYSICAL, Engine::Vec2{});
    CharacterHitBox::Init(&record);
    damageInfo.DamageCauser = OwnerMob();
}

bool JumpOnHeadHitBox::DoHit(Engine::Collider2D& other) {
    IMob* owner = OwnerMob();
    // The previous velocity counts as well, since landing may already have stopped the fall: 0 now
    // and -6 before is still a stomp.
    const bool falling = owner && (owner->Velocity().y < 0 || owner->PreviousVelocity().y < 0);
    if (falling) {
        // A hit refused by the base gives no bounce.
        if (!CharacterHitBox::DoHit(other)) return false;
        DoBobble();
        if (IsActiveAndEnabled()) StartRoutine(ResetCollider());
        return true;
    }
    if (!kickHidingEnemies) return false;
    IHurtable* hurtable = other.Owner().GetComponent<IHurtable>();
    if (!hurtable || hasHitCharacter) return false;
    // The cast yields null for a mob that is not an Enemy, which is then left alone.
    auto* enemy = dynamic_cast<Enemy*>(hurtable->Mob());
    if (!enemy || enemy->State() != EnemyState::HIDING) return false;
    damageInfo.SetDirection(GetTransform().Position2D() - other.GetTransform().Position2D());
    hurtable->Damage(&damageInfo);
    hasHitCharacter = true;
    return true;
}

// Without the jump option, a gravity of -20 and a height of 2.5 give a speed of sqrt(100) = 10.
void JumpOnHeadHitBox::DoBobble() {
    Character* character = GetCharacter();
    if (!character) {
        Engine::Console::Warning("This script should be attached to a Character.");
        return;
    }
    if (doBobbleAsJump) {
        if (auto* air = dynamic_cast<AirMovement*>(character->DefaultAirMovement()))
            air->DoOverridenJump(bobbleHeight, 1);
        // Returns even if the default air movement is not an AirMovement; the plain bounce is no
        // fallback.
        return;
    }
    // The speed that rises exactly bobbleHeight under the character's gravity.
    character->SetVelocityY(std::sqrt(std::fabs(-2.0f * character->Gravity() * bobbleHeight)));
}

Engine::Routine JumpOnHeadHitBox::ResetCollider() {
    co_await Engine::NextFrame{};
    hasHitCharacter = false;
}

}  // namespace Stridekit
