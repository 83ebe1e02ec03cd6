#include "character/health/HealthTypes.hpp"

#include "character/health/CharacterHealth.hpp"
#include "character/health/CharacterHitBox.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "character/movements/DamageMovement.hpp"
#include "character/movements/DamageMovement_AnimationOnly.hpp"
#include "character/movements/DamageMovement_AnimationPerDamageType.hpp"
#include "character/movements/DamageMovement_AnimationWithBobble.hpp"
#include "character/movements/DamageMovement_ExplosiveForce.hpp"
#include "character/movements/DamageMovement_RandomAnimation.hpp"
#include "character/persistence/PersistableTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterHealthTypes() {
    using Engine::TypeRegistry;

    // --- health ---
    TypeRegistry::Record<DamageImmunity>("DamageImmunity")
        .Field("damageType", &DamageImmunity::damageType)
        .Field("immunity", &DamageImmunity::immunity);
    TypeRegistry::Record<DeathAction>("DeathAction")
        .Field("actionType", &DeathAction::actionType)
        .Field("delay", &DeathAction::delay)
        .Field("supportingData", &DeathAction::supportingData)
        .Field("supportingSceneObject", &DeathAction::supportingSceneObject);
    auto health = TypeRegistry::Component<CharacterHealth>("CharacterHealth");
    AddPersistableFields(health)
        .Field("startingHealth", &CharacterHealth::startingHealth)
        .Field("maxHealth", &CharacterHealth::maxHealth)
        .Field("startingLives", &CharacterHealth::startingLives)
        .Field("maxLives", &CharacterHealth::maxLives)
        .Field("invulnerableTime", &CharacterHealth::invulnerableTime)
        .Field("damageImmunity", &CharacterHealth::damageImmunity)
        .Field("deathActions", &CharacterHealth::deathActions)
        .Field("gameOverActions", &CharacterHealth::gameOverActions)
        .Field("skipDamageAnimationOnDeath", &CharacterHealth::skipDamageAnimationOnDeath)
        .Field("skipDeathActionsOnGameOver", &CharacterHealth::skipDeathActionsOnGameOver)
        .Field("sendEventsOnZeroDamage", &CharacterHealth::sendEventsOnZeroDamage)
        .Field("saveHealthBetweenLevels", &CharacterHealth::saveHealthBetweenLevels);

    // --- hurt and hit boxes ---
    TypeRegistry::Component<CharacterHurtBox>("CharacterHurtBox").Field("health", &CharacterHurtBox::health);
    TypeRegistry::Component<CharacterBlockingHurtBox, CharacterHurtBox>("CharacterBlockingHurtBox")
        .Field("actionButton", &CharacterBlockingHurtBox::actionButton)
        .Field("blockDirection", &CharacterBlockingHurtBox::blockDirection)
        .Field("block", &CharacterBlockingHurtBox::block)
        .Field("unblockableTypes", &CharacterBlockingHurtBox::unblockableTypes);
    TypeRegistry::Component<CharacterHitBox>("CharacterHitBox");
    TypeRegistry::Component<CharacterHitBoxWithMultiHit, CharacterHitBox>("CharacterHitBoxWithMultiHit");

    // --- damage and death reactions (the family components are registered with the framework) ---
    TypeRegistry::Component<DamageMovement_AnimationOnly, DamageMovement>("DamageMovement_AnimationOnly")
        .Field("animationLength", &DamageMovement_AnimationOnly::animationLength)
        .Field("applyGravity", &DamageMovement_AnimationOnly::applyGravity);
    TypeRegistry::Component<DamageMovement_RandomAnimation, DamageMovement_AnimationOnly>(
        "DamageMovement_RandomAnimation")
        .Field("damagedStates", &DamageMovement_RandomAnimation::damagedStates)
        .Field("deathStates", &DamageMovement_RandomAnimation::deathStates);
    TypeRegistry::Record<DamageTypeToDamageAnimation>("DamageTypeToDamageAnimation")
        .Field("damageType", &DamageTypeToDamageAnimation::damageType)
        .Field("animationState", &DamageTypeToDamageAnimation::animationState)
        .Field("animationTime", &DamageTypeToDamageAnimation::animationTime)
        .Field("applyGravity", &DamageTypeToDamageAnimation::applyGravity)
        .Field("collisionsToApply", &DamageTypeToDamageAnimation::collisionsToApply);
    TypeRegistry::Component<DamageMovement_AnimationPerDamageType, DamageMovement>(
        "DamageMovement_AnimationPerDamageType")
        .Field("damageAnimations", &DamageMovement_AnimationPerDamageType::damageAnimations)
        .Field("deathAnimations", &DamageMovement_AnimationPerDamageType::deathAnimations);
    TypeRegistry::Component<DamageMovement_AnimationWithBobble, DamageMovement>("DamageMovement_AnimationWithBobble")
        .Field("bobbleHeight", &DamageMovement_AnimationWithBobble::bobbleHeight);
    TypeRegistry::Component<DamageMovement_ExplosiveForce, DamageMovement>("DamageMovement_ExplosiveForce")
        .Field("forceMultiplier", &DamageMovement_ExplosiveForce::forceMultiplier)
        .Field("useAirMovement", &DamageMovement_ExplosiveForce::useAirMovement)
        .Field("explosionTime", &DamageMovement_ExplosiveForce::explosionTime)
        .Field("drag", &DamageMovement_ExplosiveForce::drag)
        .Field("fixedForce", &DamageMovement_ExplosiveForce::fixedForce)
        .Field("cancelOnGrounded", &DamageMovement_ExplosiveForce::cancelOnGrounded);
}

}  // namespace Stridekit
