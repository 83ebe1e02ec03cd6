/*
 * Makes the kit's classes reachable by name at run time, by passing each C++ type to a registry
 * together with a string. RegisterKitTypes is the entry point: it registers stored records,
 * components and plain records group by group, and hands platforms, HUD and menus to their own
 * registration functions. Inventory, conditions, triggers and cameras go through a local helper,
 * which also publishes the events that responders find by name. The last steps register the
 * message that starts effects and install two factories, through which the character engine
 * obtains a level manager and score keepers without naming the kit's classes. What is set up here
 * lives in the registries, so the code keeps no data of its own beyond one run-once flag.
 */
#include "kit/KitTypes.hpp"

#include <string>
#include <vector>

#include "character/core/Character.hpp"
#include "character/core/Platform.hpp"
#include "character/common/TimeManager.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/health/CharacterHitBox.hpp"
#include "character/movements/special/SpecialMovement_GrapplingHook.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/activation/ActivationGroup.hpp"
#include "kit/audio/AudioManager.hpp"
#include "kit/audio/AudioManagerData.hpp"
#include "kit/audio/MusicPlayer.hpp"
#include "kit/audio/SoundEffect.hpp"
#include "kit/cameras/CameraZone.hpp"
#include "kit/cameras/FixedZoneCamera.hpp"
#include "kit/cameras/PlatformCamera.hpp"
#include "kit/cameras/SimpleParallax.hpp"
#include "kit/cameras/SmoothCenteringZoneCamera.hpp"
#include "kit/conditions/ActionButtonCondition.hpp"
#include "kit/conditions/ActivatedCondition.hpp"
#include "kit/conditions/ActiveMovementCondition.hpp"
#include "kit/conditions/ActiveMovementNotInListCondition.hpp"
#include "kit/conditions/AndConditionCombiner.hpp"
#include "kit/conditions/CoolDownCondition.hpp"
#include "kit/conditions/DeactivatedCondition.hpp"
#include "kit/conditions/FacingDirectionCondition.hpp"
#include "kit/conditions/HeightCondition.hpp"
#include "kit/conditions/InputDirectionCondition.hpp"
#include "kit/conditions/IsInColliderCondition.hpp"
#include "kit/conditions/JumpButtonCondition.hpp"
#include "kit/conditions/MinimumHealthCondition.hpp"
#include "kit/conditions/MustBeAirborneCondition.hpp"
#include "kit/conditions/MustBeGroundedCondition.hpp"
#include "kit/conditions/MustHaveItemCondition.hpp"
#include "kit/conditions/OrConditionCombiner.hpp"
#include "kit/conditions/PowerUpActiveCondition.hpp"
#include "kit/effects/ColorTweener.hpp"
#include "kit/effects/FX_Base.hpp"
#include "kit/effects/FX_DisableAfterDelay.hpp"
#include "kit/effects/FX_FadeToColour.hpp"
#include "kit/effects/FX_Flash.hpp"
#include "kit/effects/FX_ImpartForce2D.hpp"
#include "kit/effects/FX_MoveTo.hpp"
#include "kit/effects/FX_Shake.hpp"
#include "kit/effects/FX_SnapTo.hpp"
#include "kit/effects/FX_SpinningObject.hpp"
#include "kit/effects/FX_UIFadeToColour.hpp"
#include "kit/effects/IMobPositionTweener.hpp"
#include "kit/effects/MultiPlatformEnabler.hpp"
#include "kit/effects/MultiPlatformScaler.hpp"
#include "kit/effects/PositionTweener.hpp"
#include "kit/effects/RenderParticlesOnLayer.hpp"
#include "kit/effects/RotationBySpeedTweener.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/EnemyAI.hpp"
#include "kit/enemies/EnemyAI_HideOnDamage.hpp"
#include "kit/enemies/EnemyAI_PatrolToAttack.hpp"
#include "kit/enemies/EnemyAI_PatrolToChargeToAttack.hpp"
#include "kit/enemies/EnemyAI_SeeAndCharge.hpp"
#include "kit/enemies/EnemyAI_SeeAndShoot.hpp"
#include "kit/enemies/EnemyAI_SeeAndShootWithHide.hpp"
#include "kit/enemies/EnemyAI_SenseAndShoot.hpp"
#include "kit/enemies/EnemyHazard.hpp"
#include "kit/enemies/EnemyHitBox.hpp"
#include "kit/enemies/EnemyHurtBox.hpp"
#include "kit/enemies/EnemyHurtBoxWithDamageFilter.hpp"
#include "kit/enemies/EnemySpawner.hpp"
#include "kit/enemies/JumpOnHeadHitBox.hpp"
#include "kit/enemies/RotatingEnemy.hpp"
#include "kit/enemies/SequenceDrivenEnemy.hpp"
#include "kit/enemies/SequenceTypes.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"
#include "kit/enemies/movement/EnemyMovement_Charge.hpp"
#include "kit/enemies/movement/EnemyMovement_ChargeAtTarget.hpp"
#include "kit/enemies/movement/EnemyMovement_ChargeWithBounce.hpp"
#include "kit/enemies/movement/EnemyMovement_Damage_PlayAnimationOnly.hpp"
#include "kit/enemies/movement/EnemyMovement_Damaged_Bobble.hpp"
#include "kit/enemies/movement/EnemyMovement_Damaged_Knockback.hpp"
#include "kit/enemies/movement/EnemyMovement_Distributor.hpp"
#include "kit/enemies/movement/EnemyMovement_FlyUpAndDown.hpp"
#include "kit/enemies/movement/EnemyMovement_HideWithDeploy.hpp"
#include "kit/enemies/movement/EnemyMovement_MeleeAttack.hpp"
#include "kit/enemies/movement/EnemyMovement_MoveToPosition.hpp"
#include "kit/enemies/movement/EnemyMovement_Patrol.hpp"
#include "kit/enemies/movement/EnemyMovement_PatrolWithShoot.hpp"
#include "kit/enemies/movement/EnemyMovement_PlayAnimationOnly.hpp"
#include "kit/enemies/movement/EnemyMovement_ShootWithDeployAndAim.hpp"
#include "kit/enemies/movement/EnemyMovement_ShowDialog.hpp"
#include "kit/enemies/movement/EnemyMovement_SimpleShoot.hpp"
#include "kit/enemies/movement/EnemyMovement_VerticalSnapper.hpp"
#include "kit/enemies/movement/EnemyMovement_WaypointMover.hpp"
#include "kit/hazards/AutoEvent.hpp"
#include "kit/hazards/EscapeKeyHandler.hpp"
#include "kit/hazards/Hazard.hpp"
#include "kit/hud/HudTypes.hpp"
#include "kit/items/Item.hpp"
#include "kit/items/ItemData.hpp"
#include "kit/items/ItemManager.hpp"
#include "kit/items/ItemsToLives.hpp"
#include "kit/items/RandomItemSpawner.hpp"
#include "kit/items/StackableItem.hpp"
#include "kit/level/LevelManager.hpp"
#include "kit/level/LevelTypes.hpp"
#include "kit/level/RespawnPoint.hpp"
#include "kit/level/TimeManagerWithTimer.hpp"
#include "kit/menu/MenuTypes.hpp"
#include "kit/persistence/KitXml.hpp"
#include "kit/persistence/PersistableObject.hpp"
#include "kit/persistence/PersistableObjectManager.hpp"
#include "kit/persistence/PersistenceTypes.hpp"
#include "kit/platforms/PlatformKitTypes.hpp"
#include "kit/pools/Pool.hpp"
#include "kit/pools/Spawner.hpp"
#include "kit/powerups/PowerUpManager.hpp"
#include "kit/projectiles/AlternateAxisAimer.hpp"
#include "kit/projectiles/AutoAimProjectileAimer.hpp"
#include "kit/projectiles/GrappleAimer.hpp"
#include "kit/projectiles/GrapplingHookProjectile.hpp"
#include "kit/projectiles/GrenadeProjectile.hpp"
#include "kit/projectiles/Projectile.hpp"
#include "kit/projectiles/ProjectileAimer.hpp"
#include "kit/projectiles/ProjectileHitBox.hpp"
#include "kit/responders/EventResponder.hpp"
#include "kit/responders/KitEvents.hpp"
#include "kit/scores/ScoreManager.hpp"
#include "kit/triggers/EngineTrigger.hpp"
#include "kit/triggers/OneWayTrigger.hpp"
#include "kit/triggers/ProximityTrigger.hpp"
#include "kit/triggers/TimerTrigger.hpp"
#include "kit/triggers/TriggerCombiner.hpp"
#include "kit/triggers/TriggerPlatformTrigger.hpp"
#include "kit/triggers/WindAffector.hpp"
#include "kit/ui/UIDialog.hpp"
#include "kit/ui/UIDialogTyper.hpp"

namespace Stridekit {

namespace {

/// The inventory, activation groups, power-ups, trigger conditions, triggers, event responders
/// and zone cameras, with the events responders can listen to by name.
void RegisterItemsTriggersAndCameras() {
    using Engine::TypeRegistry;

    // Items and inventory.
    TypeRegistry::Record<StackableItemData>("StackableItemData");
    // The string is written out apart from the template argument, so renaming the C++ class leaves
    // the registered name as it was. Changing the string, on the other hand, changes the name for
    // everything that looks the type up by it.
    TypeRegistry::Component<ItemManager>("ItemManager");
    TypeRegistry::Component<Item>("Item");
    // The second template argument states which component type this one extends. Where a base is
    // registered in this file too, its line stands above those of its derived types; put new lines
    // after their base to keep that order.
    TypeRegistry::Component<StackableItem, Item>("StackableItem");
    TypeRegistry::Component<ItemHealth, Item>("ItemHealth");
    TypeRegistry::Component<TimeBoost, Item>("TimeBoost");
    // The string "PowerUp" is used twice in this function: here for a component type, and further
    // down for an event of PowerUpManager. The two do not collide, because one goes to
    // TypeRegistry and the other to KitEvents.
    TypeRegistry::Component<PowerUp, Item>("PowerUp");
    // Registered without a base although it sits among the items: it is a component beside the
    // Item family, not a kind of Item.
    TypeRegistry::Component<ItemsToLives>("ItemsToLives");
    TypeRegistry::Component<RandomItemSpawner>("RandomItemSpawner");

    // Activation groups and power-ups.
    TypeRegistry::Component<ActivationGroup>("ActivationGroup");
    // Record is used for plain data types and Component for those that sit on scene objects.
    // Picking the wrong call for a new type files it under the wrong kind.
    TypeRegistry::Record<EventResponse>("EventResponse");
    TypeRegistry::Record<PowerUpResponse>("PowerUpResponse");
    TypeRegistry::Component<GenericResponder>("GenericResponder");
    // PowerUpManager and EventResponder are siblings under GenericResponder, so a change to that
    // base affects both power-up handling and event handling.
    TypeRegistry::Component<PowerUpManager, GenericResponder>("PowerUpManager");
    TypeRegistry::Component<EventResponder, GenericResponder>("EventResponder");

    // Conditions.
    TypeRegistry::Component<AdditionalCondition>("AdditionalCondition");
    // The conditions form a flat family: each of them names AdditionalCondition as its base, and
    // none extends another condition. A new condition needs its header included above as well as a
    // line here, and forgetting the line does not stop the program from compiling.
    TypeRegistry::Component<ActionButtonCondition, AdditionalCondition>("ActionButtonCondition");
    TypeRegistry::Component<JumpButtonCondition, AdditionalCondition>("JumpButtonCondition");
    TypeRegistry::Component<ActivatedCondition, AdditionalCondition>("ActivatedCondition");
    TypeRegistry::Component<DeactivatedCondition, AdditionalCondition>("DeactivatedCondition");
    TypeRegistry::Component<ActiveMovementCondition, AdditionalCondition>("ActiveMovementCondition");
    TypeRegistry::Component<ActiveMovementNotInListCondition, AdditionalCondition>("ActiveMovementNotInListCondition");
    TypeRegistry::Component<FacingDirectionCondition, AdditionalCondition>("FacingDirectionCondition");
    TypeRegistry::Component<HeightCondition, AdditionalCondition>("HeightCondition");
    TypeRegistry::Component<InputDirectionCondition, AdditionalCondition>("InputDirectionCondition");
    TypeRegistry::Component<IsInColliderCondition, AdditionalCondition>("IsInColliderCondition");
    TypeRegistry::Component<MinimumHealthCondition, AdditionalCondition>("MinimumHealthCondition");
    TypeRegistry::Component<MustBeAirborneCondition, AdditionalCondition>("MustBeAirborneCondition");
    TypeRegistry::Component<MustBeGroundedCondition, AdditionalCondition>("MustBeGroundedCondition");
    TypeRegistry::Component<MustHaveItemCondition, AdditionalCondition>("MustHaveItemCondition");
    TypeRegistry::Component<PowerUpActiveCondition, AdditionalCondition>("PowerUpActiveCondition");
    TypeRegistry::Component<CoolDownCondition, AdditionalCondition>("CoolDownCondition");
    // The two combiners are themselves registered as AdditionalCondition. A combiner can therefore
    // stand wherever a condition is referred to by its base type, just like the single conditions
    // above.
    TypeRegistry::Component<AndConditionCombiner, AdditionalCondition>("AndConditionCombiner");
    TypeRegistry::Component<OrConditionCombiner, AdditionalCondition>("OrConditionCombiner");

    // Triggers.
    TypeRegistry::Record<TriggerTarget>("TriggerTarget");
    TypeRegistry::Component<Trigger>("Trigger");
    TypeRegistry::Component<EngineTrigger, Trigger>("EngineTrigger");
    TypeRegistry::Component<ProximityTrigger, Trigger>("ProximityTrigger");
    TypeRegistry::Component<OneWayTrigger, Trigger>("OneWayTrigger");
    TypeRegistry::Component<TimerTrigger, Trigger>("TimerTrigger");
    // As with the condition combiners, the combiner is a Trigger in its own right, so the trigger
    // events published below under Trigger's name belong to its base class too.
    TypeRegistry::Component<TriggerCombiner, Trigger>("TriggerCombiner");
    TypeRegistry::Component<TriggerPlatformTrigger, Trigger>("TriggerPlatformTrigger");
    // Grouped with the triggers but declared without a base, so the registry is not told of any
    // link between it and Trigger.
    TypeRegistry::Component<WindAffector>("WindAffector");

    // Kit cameras.
    TypeRegistry::Component<CameraZone>("CameraZone");
    // A transition point is registered as a kind of CameraZone, so code that handles zones by
    // their base type has to expect it as well.
    TypeRegistry::Component<CameraTransitionPoint, CameraZone>("CameraTransitionPoint");
    TypeRegistry::Component<PlatformCamera>("PlatformCamera");
    TypeRegistry::Component<FixedZoneCamera, PlatformCamera>("FixedZoneCamera");
    TypeRegistry::Record<CameraAxisSettings>("CameraAxisSettings");
    // The end of a chain of three: SmoothCenteringZoneCamera extends FixedZoneCamera, which
    // extends PlatformCamera. A change to either of the upper two reaches this one.
    TypeRegistry::Component<SmoothCenteringZoneCamera, FixedZoneCamera>("SmoothCenteringZoneCamera");
    TypeRegistry::Component<SimpleParallax>("SimpleParallax");

    // The events responders find by name.
    KitEvents::Register("TriggerEntered", &Trigger::TriggerEntered);
    // Each call ties a name to the address of an event member. The compiler checks that the member
    // exists, but not that the string matches it, so a misspelt string still builds and the event
    // is then registered under the wrong name.
    KitEvents::Register("TriggerExited", &Trigger::TriggerExited);
    // The event belongs to AutoEvent, whose component type is registered by RegisterKitTypes among
    // the hazards and small scene components, not in this helper.
    KitEvents::Register("GenericEvent", &AutoEvent::GenericEvent);
    KitEvents::Register("CollectItem", &Item::CollectItem);
    KitEvents::Register("ItemCollected", &ItemManager::ItemCollected);
    KitEvents::Register("ItemConsumed", &ItemManager::ItemConsumed);
    KitEvents::Register("ItemDepleted", &ItemManager::ItemDepleted);
    KitEvents::Register("ItemMaxUpdated", &ItemManager::ItemMaxUpdated);
    // Published once, on Persistable, and not separately for the classes that save their state. A
    // listener to "Loaded" is therefore tied to that class's member.
    KitEvents::Register("Loaded", &Persistable::Loaded);
    KitEvents::Register("Activated", &ActivationGroup::Activated);
    KitEvents::Register("Deactivated", &ActivationGroup::Deactivated);
    KitEvents::Register("AllActivated", &ActivationGroup::AllActivated);
    KitEvents::Register("PowerUp", &PowerUpManager::PowerUp);
    // From here on, events of the character engine's classes are published too. This function
    // names only the events of Character, CharacterHealth, CharacterLoader, TimeManager and
    // Platform; it does not register those classes as components.
    KitEvents::Register("ChangeAnimationState", &Character::ChangeAnimationState);
    KitEvents::Register("WillExitScene", &Character::WillExitScene);
    KitEvents::Register("Respawned", &Character::Respawned);
    KitEvents::Register("AttackStarted", &Character::AttackStarted);
    KitEvents::Register("AttackFinished", &Character::AttackFinished);
    KitEvents::Register("AttackCausedDamage", &Character::AttackCausedDamage);
    KitEvents::Register("Healed", &CharacterHealth::Healed);
    KitEvents::Register("Damaged", &CharacterHealth::Damaged);
    KitEvents::Register("Died", &CharacterHealth::Died);
    KitEvents::Register("GameOver", &CharacterHealth::GameOver);
    KitEvents::Register("GainLives", &CharacterHealth::GainLives);
    KitEvents::Register("MaxValuesUpdated", &CharacterHealth::MaxValuesUpdated);
    KitEvents::Register("CharacterLoaded", &CharacterLoader::CharacterLoaded);
    KitEvents::Register("GamePaused", &TimeManager::GamePaused);
    KitEvents::Register("GameUnPaused", &TimeManager::GameUnPaused);
    KitEvents::Register("PlatformActivated", &Platform::PlatformActivated);
    KitEvents::Register("PlatformDeactivated", &Platform::PlatformDeactivated);
    KitEvents::Register("SceneLoaded", &LevelManager::SceneLoaded);
    // "Respawned" was already registered for Character above. Four names occur twice in this list,
    // each time with a different class: "Respawned", "ChangeAnimationState", "Damaged" and "Died".
    // The name alone therefore does not identify one event, and the class in the second argument
    // tells them apart.
    KitEvents::Register("Respawned", &LevelManager::Respawned);
    KitEvents::Register("LevelComplete", &LevelManager::LevelComplete);
    // The enemy counterparts of events registered above for Character and CharacterHealth.
    // "Damaged", for example, stands for CharacterHealth::Damaged in one line and Enemy::Damaged
    // in another, so check both when changing what either one sends.
    KitEvents::Register("ChangeAnimationState", &Enemy::ChangeAnimationState);
    KitEvents::Register("Damaged", &Enemy::Damaged);
    KitEvents::Register("Died", &Enemy::Died);
    KitEvents::Register("Collided", &Enemy::Collided);
    KitEvents::Register("CharacterDamaged", &Enemy::CharacterDamaged);
}

}  // namespace

// Runs the registrations group by group, then the message and the factories. Apart from the
// message, which a static flag limits to the first call, everything here is carried out again on
// each call. Call it before anything looks up a kit type or event by name, or asks the character
// engine's interfaces for a level manager or score keeper.
void RegisterKitTypes() {
    using Engine::TypeRegistry;
    using namespace Extras;

    // --- stored records (XML in the preferences store) ---
    RegisterXmlRecord<PersistableObjectData>("PersistableObjectData");
    // These types go through RegisterXmlRecord, while records such as SongData and
    // StackableItemData use TypeRegistry::Record. A new type that is to be stored as XML belongs
    // in this group.
    RegisterXmlRecord<LevelLockData>("LevelLockData");
    RegisterXmlRecord<LevelManagerData>("LevelManagerData");
    RegisterXmlRecord<AudioManagerData>("AudioManagerData");
    RegisterXmlRecord<ItemData>("ItemData");

    // --- persistence and level ---
    TypeRegistry::Component<PersistableObject>("PersistableObject");
    TypeRegistry::Component<PersistableObjectManager>("PersistableObjectManager");
    TypeRegistry::Component<RespawnPoint>("RespawnPoint");
    // LevelManager also implements ILevelManager, as the factory at the end relies on, but that
    // interface is not given as a base here. A line without a second argument therefore does not
    // prove that the class has no base in C++.
    TypeRegistry::Component<LevelManager>("LevelManager");
    // The base, TimeManager, comes from the character engine and is not registered in this file.
    TypeRegistry::Component<TimeManagerWithTimer, TimeManager>("TimeManagerWithTimer");

    // --- audio ---
    TypeRegistry::Record<SongData>("SongData");
    TypeRegistry::Component<MusicPlayer>("MusicPlayer");
    TypeRegistry::Component<AudioManager>("AudioManager");
    TypeRegistry::Component<SoundEffect>("SoundEffect");

    // --- tweeners and effects ---
    TypeRegistry::Component<PositionTweener>("PositionTweener");
    TypeRegistry::Component<IMobPositionTweener>("IMobPositionTweener");
    TypeRegistry::Component<ColorTweener>("ColorTweener");
    TypeRegistry::Component<RotationBySpeedTweener>("RotationBySpeedTweener");
    TypeRegistry::Component<FX_Base>("FX_Base");
    TypeRegistry::Component<FX_Flash, FX_Base>("FX_Flash");
    TypeRegistry::Component<FX_Shake, FX_Base>("FX_Shake");
    TypeRegistry::Component<FX_DisableAfterDelay, FX_Base>("FX_DisableAfterDelay");
    TypeRegistry::Component<FX_FadeToColour, FX_Base>("FX_FadeToColour");
    // Extends FX_Base directly and not FX_FadeToColour, despite the similar names, so a change to
    // the non-UI fade does not carry over to it. FX_UIMoveTo below is the opposite case: it does
    // extend FX_MoveTo.
    TypeRegistry::Component<FX_UIFadeToColour, FX_Base>("FX_UIFadeToColour");
    TypeRegistry::Component<FX_ImpartForce2D, FX_Base>("FX_ImpartForce2D");
    TypeRegistry::Component<FX_MoveTo, FX_Base>("FX_MoveTo");
    TypeRegistry::Component<FX_UIMoveTo, FX_MoveTo>("FX_UIMoveTo");
    TypeRegistry::Component<FX_SnapTo, FX_Base>("FX_SnapTo");
    TypeRegistry::Component<FX_SpinningObject, FX_Base>("FX_SpinningObject");
    TypeRegistry::Record<MultiPlatformEnablerCondition>("MultiPlatformEnablerCondition");
    TypeRegistry::Component<MultiPlatformEnabler>("MultiPlatformEnabler");
    TypeRegistry::Component<MultiPlatformScaler>("MultiPlatformScaler");
    TypeRegistry::Component<RenderParticlesOnLayer>("RenderParticlesOnLayer");

    // --- hazards, pools, spawners and small scene components ---
    TypeRegistry::Component<Hazard>("Hazard");
    TypeRegistry::Component<AutoEvent>("AutoEvent");
    TypeRegistry::Component<EscapeKeyHandler>("EscapeKeyHandler");
    TypeRegistry::Component<Pool>("Pool");
    TypeRegistry::Component<Spawner, Pool>("Spawner");
    // EnemySpawner extends Spawner, which extends Pool, so a change to how Pool behaves reaches
    // enemy spawning as well.
    TypeRegistry::Component<EnemySpawner, Spawner>("EnemySpawner");

    // --- enemies ---
    TypeRegistry::Component<Enemy>("Enemy");
    TypeRegistry::Component<SequenceDrivenEnemy, Enemy>("SequenceDrivenEnemy");
    TypeRegistry::Component<RotatingEnemy, Enemy>("RotatingEnemy");
    TypeRegistry::Record<EnemyStateInfo>("EnemyStateInfo");
    TypeRegistry::Record<EnemyPhase>("EnemyPhase");
    TypeRegistry::Component<EnemyAI>("EnemyAI");
    TypeRegistry::Component<EnemyAI_SeeAndCharge, EnemyAI>("EnemyAI_SeeAndCharge");
    TypeRegistry::Component<EnemyAI_SeeAndShoot, EnemyAI>("EnemyAI_SeeAndShoot");
    // This type and EnemyAI_SenseAndShoot build on EnemyAI_SeeAndShoot, while the other behaviours
    // in the group extend EnemyAI directly. A change to EnemyAI_SeeAndShoot thus has to suit three
    // types.
    TypeRegistry::Component<EnemyAI_SeeAndShootWithHide, EnemyAI_SeeAndShoot>("EnemyAI_SeeAndShootWithHide");
    TypeRegistry::Component<EnemyAI_SenseAndShoot, EnemyAI_SeeAndShoot>("EnemyAI_SenseAndShoot");
    TypeRegistry::Component<EnemyAI_HideOnDamage, EnemyAI>("EnemyAI_HideOnDamage");
    TypeRegistry::Component<EnemyAI_PatrolToAttack, EnemyAI>("EnemyAI_PatrolToAttack");
    TypeRegistry::Component<EnemyAI_PatrolToChargeToAttack, EnemyAI>("EnemyAI_PatrolToChargeToAttack");
    TypeRegistry::Component<EnemyHazard, Hazard>("EnemyHazard");
    // Hit boxes reach Hazard through EnemyHazard, whereas EnemyHurtBox below starts a family of
    // its own without a registered base.
    TypeRegistry::Component<EnemyHitBox, EnemyHazard>("EnemyHitBox");
    TypeRegistry::Component<EnemyHurtBox>("EnemyHurtBox");
    TypeRegistry::Component<EnemyHurtBoxWithDamageFilter, EnemyHurtBox>("EnemyHurtBoxWithDamageFilter");
    // Listed with the enemies, but its base is the character engine's CharacterHitBox and not
    // EnemyHitBox. ProjectileHitBox further down has the same base.
    TypeRegistry::Component<JumpOnHeadHitBox, CharacterHitBox>("JumpOnHeadHitBox");

    // --- enemy movements ---
    TypeRegistry::Component<EnemyMovement>("EnemyMovement");
    TypeRegistry::Component<EnemyDeathMovement, EnemyMovement>("EnemyDeathMovement");
    TypeRegistry::Record<EnemyStateToMovement>("EnemyStateToMovement");
    TypeRegistry::Component<EnemyMovement_Distributor, EnemyMovement>("EnemyMovement_Distributor");
    // The damage movements extend EnemyDeathMovement, which is itself an EnemyMovement, so they
    // can serve where either type is asked for. EnemyMovement_PlayAnimationOnly below has a
    // similar name but extends EnemyMovement directly and cannot take the place of a death
    // movement.
    TypeRegistry::Component<EnemyMovement_Damage_PlayAnimationOnly, EnemyDeathMovement>(
        "EnemyMovement_Damage_PlayAnimationOnly");
    TypeRegistry::Component<EnemyMovement_Damaged_Bobble, EnemyDeathMovement>("EnemyMovement_Damaged_Bobble");
    TypeRegistry::Component<EnemyMovement_Damaged_Knockback, EnemyDeathMovement>("EnemyMovement_Damaged_Knockback");
    TypeRegistry::Component<EnemyMovement_Patrol, EnemyMovement>("EnemyMovement_Patrol");
    TypeRegistry::Component<EnemyMovement_FlyUpAndDown, EnemyMovement>("EnemyMovement_FlyUpAndDown");
    TypeRegistry::Component<EnemyMovement_Charge, EnemyMovement>("EnemyMovement_Charge");
    TypeRegistry::Component<EnemyMovement_ChargeAtTarget, EnemyMovement_Charge>("EnemyMovement_ChargeAtTarget");
    TypeRegistry::Component<EnemyMovement_ChargeWithBounce, EnemyMovement_Charge>("EnemyMovement_ChargeWithBounce");
    TypeRegistry::Component<EnemyMovement_SimpleShoot, EnemyMovement>("EnemyMovement_SimpleShoot");
    TypeRegistry::Component<EnemyMovement_PatrolWithShoot, EnemyMovement_SimpleShoot>("EnemyMovement_PatrolWithShoot");
    // Like EnemyMovement_PatrolWithShoot, this builds on EnemyMovement_SimpleShoot, so changes to
    // the simple shot affect both.
    TypeRegistry::Component<EnemyMovement_ShootWithDeployAndAim, EnemyMovement_SimpleShoot>(
        "EnemyMovement_ShootWithDeployAndAim");
    TypeRegistry::Component<EnemyMovement_HideWithDeploy, EnemyMovement>("EnemyMovement_HideWithDeploy");
    TypeRegistry::Component<EnemyMovement_MeleeAttack, EnemyMovement>("EnemyMovement_MeleeAttack");
    TypeRegistry::Record<EnemyStateToAnimation>("EnemyStateToAnimation");
    TypeRegistry::Component<EnemyMovement_PlayAnimationOnly, EnemyMovement>("EnemyMovement_PlayAnimationOnly");
    TypeRegistry::Component<EnemyMovement_WaypointMover, EnemyMovement>("EnemyMovement_WaypointMover");
    TypeRegistry::Component<EnemyMovement_MoveToPosition, EnemyMovement>("EnemyMovement_MoveToPosition");
    TypeRegistry::Component<EnemyMovement_ShowDialog, EnemyMovement>("EnemyMovement_ShowDialog");
    TypeRegistry::Component<EnemyMovement_VerticalSnapper, EnemyMovement>("EnemyMovement_VerticalSnapper");

    // --- projectiles and aimers ---
    TypeRegistry::Component<Projectile>("Projectile");
    TypeRegistry::Component<GrapplingHookProjectile, Projectile>("GrapplingHookProjectile");
    TypeRegistry::Component<GrenadeProjectile, Projectile>("GrenadeProjectile");
    TypeRegistry::Component<ProjectileHitBox, CharacterHitBox>("ProjectileHitBox");
    TypeRegistry::Component<ProjectileAimer>("ProjectileAimer");
    TypeRegistry::Component<AlternateAxisAimer, ProjectileAimer>("AlternateAxisAimer");
    TypeRegistry::Component<AutoAimProjectileAimer, ProjectileAimer>("AutoAimProjectileAimer");
    TypeRegistry::Component<GrappleAimer, ProjectileAimer>("GrappleAimer");

    // --- platforms, doors, ropes and pushable objects ---
    RegisterPlatformKitTypes();

    // --- items, activation groups, power-ups, conditions, triggers, responders, kit cameras ---
    RegisterItemsTriggersAndCameras();

    // --- dialog ---
    TypeRegistry::Component<UIDialogTyper>("UIDialogTyper");
    TypeRegistry::Component<UIDialog>("UIDialog");

    // --- HUD widgets, action bar, menus and screens ---
    RegisterHudTypes();
    // Like the platform and HUD types, the menu types are registered by a function of their own,
    // so a new menu type is added there and not in this list.
    RegisterMenuTypes();

    // Animation events and responders start effects by name.
    static const bool messages = [] {
        // The initializer of a function-local static runs once, so repeated calls of
        // RegisterKitTypes do not register the message again. The cast selects the StartEffect
        // that takes no arguments and returns nothing; with several overloads the bare name would
        // be ambiguous. The pointer belongs to FX_Base, and such a pointer can be applied to
        // objects of derived effect types too.
        Engine::Messages::Register<FX_Base>("StartEffect", static_cast<void (FX_Base::*)()>(&FX_Base::StartEffect));
        // The value carries no information; the lambda returns something only so that it can
        // initialize the static.
        return true;
    }();
    (void)messages;

    // The character engine reaches the kit's level manager and score keepers through these.
    ILevelManager::SetFactory([](Engine::SceneObject& object) -> ILevelManager* {
        // The manager becomes a component of the object that the caller passes in. It has to be
        // created first, because the setup on the next line works on an existing instance.
        LevelManager* manager = object.AddComponent<LevelManager>();
        // Adding the component is only half of the work: the caller sees just an ILevelManager and
        // cannot do this setup itself, so it has to happen before the pointer is returned.
        LevelManager::SetUpNewLevelManager(*manager);
        return manager;
    });
    // Unlike the level manager's factory, this one receives no scene object. It passes the score
    // type on to ScoreManager, which decides what instance belongs to it, and the result is
    // converted to the interface. That conversion needs the full class definition, hence the
    // ScoreManager header above.
    IScoreManager::SetFactory(
        [](const std::string& scoreType) -> IScoreManager* { return ScoreManager::GetInstanceForType(scoreType); });
}

}  // namespace Stridekit
