/*
 * Deals contact damage through whichever hurt boxes the touched object carries. Init builds one
 * damage record, and DoHit refills it for each hit before handing over its address.
 */
#include "kit/hazards/Hazard.hpp"

#include "character/health/CharacterHurtBox.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/EnemyHurtBox.hpp"

namespace Stridekit {

void Hazard::Init() { damageInfo = DamageInfo(damageAmount, damageType, GetTransform().Position2D()); }

void Hazard::DoHit(Engine::Collider2D& other) {
    // hasFired is set only once a hurt box was found, so touching plain scenery does not use up a
    // one-shot hazard.
    if (oneShot && hasFired) return;
    // From the one hurt towards the hazard, so that a knock-back throws it away.
    const Engine::Vec2 direction = GetTransform().Position2D() - other.GetTransform().Position2D();
    if (damageCharacters) {
        if (auto* hurtBox = other.Owner().GetComponent<CharacterHurtBox>()) {
            damageInfo.SetDirection(direction);
            damageInfo.SetDamageType(damageType);
            // Type and amount are copied again on each hit, so changes to the public fields after
            // waking count from the next one.
            damageInfo.SetAmount(damageAmount);
            hurtBox->Damage(&damageInfo);
            hasFired = true;
        }
    }
    if (damageEnemies) {
        if (auto* hurtBox = other.Owner().GetComponent<EnemyHurtBox>()) {
            damageInfo.SetDirection(direction);
            damageInfo.SetDamageType(damageType);
            damageInfo.SetAmount(damageAmount);
            hurtBox->Damage(&damageInfo);
            hasFired = true;
        }
    }
}

}  // namespace Stridekit
