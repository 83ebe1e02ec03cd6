/*
 * Chooses, runs and ends attacks from a list of records. WantsAttack looks for a startable record
 * and Attack starts the first one found, through a routine that counts currentAttackTimer up to
 * the record's attackTime. The routine finishes in EndAttack, which clears the shared state, tells
 * the character and starts the cool-down; InterruptAttack is the early way out. currentAttack and
 * currentAttackTimer are what the queries read, with -1 and 0 meaning idle. PostInit must come
 * first, because it builds the per-attack names and timers.
 */
#include "character/attacks/BasicAttacks.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/Character.hpp"
#include "character/core/GroundMovement.hpp"
#include "character/core/SpecialMovement.hpp"
#include "character/core/WallMovement.hpp"
#include "character/health/CharacterHitBox.hpp"
#include "character/input/Input.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

const MovementInfo& BasicAttacks::Info() {
    static const MovementInfo info("Basic Attacks", "Basic Attack class.");
    return info;
}

// --- queries ---

const BasicAttackData* BasicAttacks::CurrentAttackData() const {
    // The pointer leads into the attacks list, so it must not be kept across frames or changes to
    // the list.
    return ValidIndex(currentAttack) ? &attacks[static_cast<size_t>(currentAttack)] : nullptr;
}

const std::string* BasicAttacks::ActiveAttackName() const {
    const BasicAttackData* a = CurrentAttackData();
    return a ? &a->name : nullptr;
}

// Gives -1 when no attack runs. The last frame can take it past 1: 0.52 seconds into a projectile
// attack of 0.5 gives 1.04.
float BasicAttacks::ActiveAttackNormalisedTime() const {
    const BasicAttackData* a = CurrentAttackData();
    if (!a) return -1.0f;
    // An attack without time is at its end from the start (and never a division by zero).
    return a->attackTime > 0 ? currentAttackTimer / a->attackTime : 1.0f;
}

AttackLocation BasicAttacks::ActiveAttackLocation() const {
    const BasicAttackData* a = CurrentAttackData();
    return a ? a->attackLocation : AttackLocation::ANY;
}

bool BasicAttacks::ActiveAttackHasHit() const {
    const BasicAttackData* a = CurrentAttackData();
    const CharacterHitBox* box = a ? a->hitBox.Get() : nullptr;
    return box && box->HasHit();
}

bool BasicAttacks::WantsToSetAnimationState() { return IsAttacking() && attackSystemWantsAnimationStateOverride; }

bool BasicAttacks::ForceMaintainControl() { return IsAttacking() && attackSystemWantsMovementControl; }

bool BasicAttacks::ShouldApplyGravity() const {
    const BasicAttackData* a = CurrentAttackData();
    // Without movement control the record has no say over gravity, so it stays on.
    if (!attackSystemWantsMovementControl || !a) return true;
    return a->applyGravity;
}

AnimationState BasicAttacks::GetAnimationState() const {
    const BasicAttackData* a = CurrentAttackData();
    return a ? a->animation : AnimationState::NONE;
}

const std::string* BasicAttacks::OverrideState() const {
    // The override serves attacks that leave both control and animation state to another movement;
    // with either flag on there is no override to set or remove.
    if (attackSystemWantsMovementControl || attackSystemWantsAnimationStateOverride || !IsAttacking()) return nullptr;
    const size_t i = static_cast<size_t>(currentAttack);
    return i < animationNames.size() ? &animationNames[i] : nullptr;
}

bool BasicAttacks::BlockJump() {
    const BasicAttackData* a = CurrentAttackData();
    return a && a->blockJump;
}
bool BasicAttacks::BlockWall() {
    const BasicAttackData* a = CurrentAttackData();
    return a && a->blockWall;
}
bool BasicAttacks::BlockClimb() {
    const BasicAttackData* a = CurrentAttackData();
    return a && a->blockClimb;
}
bool BasicAttacks::BlockSpecial() {
    const BasicAttackData* a = CurrentAttackData();
    return a && a->blockSpecial;
}

float BasicAttacks::GetAttackCoolDown(int attackIndex) const {
    // Returns the configured length, not the time left. An empty timer list means no attack had a
    // cool-down at start-up.
    if (!ValidIndex(attackIndex) || cooldownTimers.empty()) return 0;
    return attacks[static_cast<size_t>(attackIndex)].coolDown;
}

float BasicAttacks::GetAttackCoolDownRemaining(int attackIndex) const {
    if (attackIndex < 0 || static_cast<size_t>(attackIndex) >= cooldownTimers.size()) return 0;
    const float t = cooldownTimers[static_cast<size_t>(attackIndex)];
    // The countdown may overshoot zero, for example 0.01 less a frame of 0.016, so a negative rest
    // is reported as 0.
    return t > 0 ? t : 0;
}

void BasicAttacks::HitEnemy(IMob*, DamageInfo*) {}

// --- start-up ---

Movement* BasicAttacks::Init(Character& c) {
    Movement* self = AttackMovement::Init(c);
    // Runs after the base Init because it reads `character`.
    PostInit();
    return self;
}

void BasicAttacks::PostInit() {
    animationNames.clear();
    animationNames.reserve(attacks.size());
    bool anyCoolDown = false;
    for (BasicAttackData& a : attacks) {
        animationNames.emplace_back(AsString(a.animation));
        if (CharacterHitBox* box = a.hitBox.Get()) {
            DamageInfo info(a.damageAmount, a.damageType, Engine::Vec2{}, character);
            box->Init(&info);
        }
        if (a.attackType == AttackType::PROJECTILE && !a.ammoType.empty()) {
            IItemManager* items = character ? character->GetComponentInChildren<IItemManager>() : nullptr;
            // Kept as a component handle and cast back to the interface by ItemManager() at each
            // use. The aimer below is held the same way.
            itemManager = dynamic_cast<Engine::Component*>(items);
            if (!items) Engine::Console::Warning("Attack requires ammo but item manager could not be found");
        }
        if (a.coolDown > 0) anyCoolDown = true;
    }
    cooldownTimers.clear();
    // Either empty or one timer per attack. The loops over attacks index it directly, so its
    // length must match the list.
    if (anyCoolDown) cooldownTimers.assign(attacks.size(), 0.0f);
    projectileAimer = dynamic_cast<Engine::Component*>(GetComponent<IProjectileAimer>());
    currentAttack = -1;
}

IItemManager* BasicAttacks::ItemManager() const { return dynamic_cast<IItemManager*>(itemManager.Get()); }

IProjectileAimer* BasicAttacks::ProjectileAimer() const {
    return dynamic_cast<IProjectileAimer*>(projectileAimer.Get());
}

// --- each frame ---

void BasicAttacks::Update() {
    if (cooldownTimers.empty()) return;
    const float frame = TimeManager::FrameTime();
    for (float& t : cooldownTimers)
        if (t > 0) t -= frame;
}

// --- choosing and starting ---

bool BasicAttacks::CheckLocation(const BasicAttackData& data) {
    if (!character) return false;
    Movement* active = character->ActiveMovement();
    switch (data.attackLocation) {
        case AttackLocation::ANY: return true;
        case AttackLocation::ANY_BUT_SPECIAL:
            // No active movement passes too, as both casts then give null.
            return !dynamic_cast<SpecialMovement*>(active) && !dynamic_cast<WallMovement*>(active);
        case AttackLocation::GROUNDED: {
            if (!character->Grounded() || character->OnLadder()) return false;
            Input* input = character->GetInput();
            // A jump pressed in this frame takes precedence over a grounded attack.
            if (input && input->JumpButton() == ButtonState::DOWN) return false;
            if (dynamic_cast<GroundMovement*>(active)) return true;
            // While an attack movement is active it hides the movement below it, so the
            // character's attack location decides: a grounded attack may follow a GROUNDED or ANY
            // one, but not an AIRBORNE one.
            return dynamic_cast<AttackMovement*>(active) && character->GetAttackLocation() != AttackLocation::AIRBORNE;
        }
        case AttackLocation::AIRBORNE:
            if (character->OnLadder()) return false;
            if (dynamic_cast<AirMovement*>(active)) return true;
            return dynamic_cast<AttackMovement*>(active) && character->GetAttackLocation() != AttackLocation::GROUNDED;
    }
    return false;
}

bool BasicAttacks::CheckInput(const BasicAttackData& data) {
    Input* input = character ? character->GetInput() : nullptr;
    if (!input) return false;
    const ButtonState state = input->GetActionButtonState(data.actionButtonIndex);
    return state == ButtonState::DOWN || (state == ButtonState::HELD && data.fireWhenHeld);
}

bool BasicAttacks::CheckAmmo(const BasicAttackData& data) {
    if (data.attackType == AttackType::MELEE || data.ammoType.empty()) return true;
    IItemManager* items = ItemManager();
    // A projectile attack that names an ammo type cannot start when no item manager was found.
    return items && items->ItemCount(data.ammoType) > 0;
}

bool BasicAttacks::CheckConditions() { return CheckAdditionalConditions(); }

void BasicAttacks::ConsumeAmmo(const BasicAttackData& data) {
    if (data.attackType != AttackType::PROJECTILE || data.ammoType.empty()) return;
    if (IItemManager* items = ItemManager()) items->ConsumeItem(data.ammoType, 1);
}

bool BasicAttacks::WantsAttack() {
    // A timer above 0 means an attack is under way, so no other is wanted until it is back at 0.
    if (!Enabled() || currentAttackTimer > 0) return false;
    for (size_t i = 0; i < attacks.size(); ++i) {
        if (!cooldownTimers.empty() && cooldownTimers[i] > 0) continue;
        const BasicAttackData& a = attacks[i];
        // The order of the list is the priority: when two records fit the same button and place,
        // the earlier one is taken.
        if (CheckLocation(a) && CheckInput(a) && CheckAmmo(a) && CheckConditions()) return true;
    }
    return false;
}

// Meant to follow a WantsAttack that returned true, with the same input and location still in
// force. CheckConditions is not asked again; it takes no record and so has no part in which one is
// picked. The result tells whether the attack takes movement control.
bool BasicAttacks::Attack() {
    for (size_t i = 0; i < attacks.size(); ++i) {
        // An attack still cooling down is passed over here as in WantsAttack, so that the
        // attack started is the one that was wanted.
        if (!cooldownTimers.empty() && cooldownTimers[i] > 0) continue;
        const BasicAttackData& a = attacks[i];
        if (CheckLocation(a) && CheckInput(a) && CheckAmmo(a)) {
            StartAttack(static_cast<int>(i));
            return attackSystemWantsMovementControl;
        }
    }
    Engine::Console::Warning("Called Attack() but no suitable attack was found");
    currentAttack = -1;
    currentAttackTimer = 0;
    return false;
}

void BasicAttacks::StartAttack(int attackIndex) {
    // A routine left running would go on adding to the same currentAttackTimer and later end the
    // new attack.
    StopAllRoutines();
    if (!ValidIndex(attackIndex)) return;
    currentAttack = attackIndex;
    currentAttackTimer = 0;
    if (attacks[static_cast<size_t>(attackIndex)].attackType == AttackType::PROJECTILE)
        StartRoutine(DoProjectileAttack(attackIndex));
    else StartRoutine(DoAttack(attackIndex));
}

// --- the attack routines ---

Engine::Routine BasicAttacks::DoAttack(int attackIndex) {
    {
        // The inner block ends this reference before the first wait, after which the list may have
        // moved in memory.
        const BasicAttackData& a = attacks[static_cast<size_t>(attackIndex)];
        if (a.resetVelocityX) character->SetVelocityX(0);
        if (a.resetVelocityY) character->SetVelocityY(0);
        if (CharacterHitBox* box = a.hitBox.Get()) {
            // Turns the shares into seconds: an attack of 0.5 with a window of 0.2 to 0.6 passes
            // 0.1 and 0.3.
            box->Enable(a.attackTime * a.attackHitBoxStart, a.attackTime * a.attackHitBoxEnd);
            box->UpdateDamageInfo(a.damageAmount, a.damageType);
        } else {
            Engine::Console::Warning("Trying to attack but no hit hitbox set");
        }
    }
    // The record is looked up afresh after every frame: the list may have changed meanwhile.
    co_await TimeManager::CountUpWhile(currentAttackTimer, [this, attackIndex] {
        // An index that is no longer valid ends the wait as well, and EndAttack then only clears
        // the state.
        return ValidIndex(attackIndex) && currentAttackTimer < attacks[static_cast<size_t>(attackIndex)].attackTime;
    });
    EndAttack(attackIndex);
}

Engine::Routine BasicAttacks::DoProjectileAttack(int attackIndex) {
    bool fired = false;
    while (ValidIndex(attackIndex) && currentAttackTimer < attacks[static_cast<size_t>(attackIndex)].attackTime) {
        // Time is added before the delay is tested, so a delay of 0 fires in the first pass. With
        // a delay of 0.1 and frames of 0.04 the projectile leaves in the third, at 0.12. An
        // attackTime of 0 skips the loop, and nothing is fired.
        currentAttackTimer += TimeManager::FrameTime();
        if (!fired && currentAttackTimer >= attacks[static_cast<size_t>(attackIndex)].projectileDelay) {
            fired = true;
            InstantiateProjectile(attackIndex);
            // The index is tested again because spawning may have changed the list. Ammo is used
            // at launch, so an attack interrupted before its delay costs none.
            if (ValidIndex(attackIndex)) ConsumeAmmo(attacks[static_cast<size_t>(attackIndex)]);
        }
        co_await Engine::NextFrame{};
    }
    EndAttack(attackIndex);
}

void BasicAttacks::EndAttack(int attackIndex) {
    // The override is read while the attack is still current; it is none while either setting
    // flag is on.
    if (character)
        if (const std::string* o = OverrideState()) character->RemoveAnimationOverride(*o);
    // Without its record there is no hit box to stop and no name to announce, so only the shared
    // state is reset.
    if (!ValidIndex(attackIndex)) {
        currentAttack = -1;
        currentAttackTimer = 0;
        return;
    }
    const BasicAttackData& a = attacks[static_cast<size_t>(attackIndex)];
    currentAttack = -1;
    if (CharacterHitBox* box = a.hitBox.Get()) box->ForceStop();
    currentAttackTimer = 0;
    // No announce of its own: removing the override has announced the change already, and
    // without one the state the attack showed is still the character's until its next update
    // publishes the new one; announcing it again would play its sound and effects twice.
    if (character) character->FinishedAttack(a.name);
    // The cool-down counts from the end of the attack: 0.5 seconds of attack and 1 of cool-down
    // leave 1.5 between two starts. An interrupted attack does not set it.
    if (!cooldownTimers.empty()) cooldownTimers[static_cast<size_t>(attackIndex)] = a.coolDown;
}

void BasicAttacks::InterruptAttack() {
    // Stopped first, so that the routine cannot resume and reach EndAttack, which would announce
    // the same attack a second time.
    StopAllRoutines();
    if (!IsAttacking()) return;
    const int index = currentAttack;
    // Looked up before currentAttack is cleared, since the hit box and the name are still needed
    // below.
    const BasicAttackData& a = attacks[static_cast<size_t>(index)];
    if (character)
        if (const std::string* o = OverrideState()) character->RemoveAnimationOverride(*o);
    if (CharacterHitBox* box = a.hitBox.Get()) box->ForceStop();
    currentAttackTimer = 0;
    currentAttack = -1;
    if (character) character->FinishedAttack(a.name);  // announced as at the end of an attack
}

// --- projectiles ---

Engine::Vec2 BasicAttacks::ProjectileDirection() const {
    // This and ProjectilePosition use `character` unchecked; InstantiateProjectile tests it before
    // calling them.
    if (IProjectileAimer* aimer = ProjectileAimer()) return aimer->GetAimDirection(*character);
    const int facing = character->LastFacedDirection();
    // A character that has faced neither side yet shoots towards positive x.
    return Engine::Vec2{facing == 0 ? 1.0f : static_cast<float>(facing), 0.0f};
}

Engine::Vec3 BasicAttacks::ProjectilePosition() const {
    Engine::Vec3 position = character->GetTransform().Position();
    if (IProjectileAimer* aimer = ProjectileAimer()) {
        const Engine::Vec2 offset = aimer->GetAimOffset(*character);
        position.x += offset.x;
        position.y += offset.y;
    }
    return position;
}

void BasicAttacks::InstantiateProjectile(int attackIndex) {
    // -1 stands for the attack set in deferredAttackIndex, so a caller can spawn a projectile
    // without knowing the index.
    if (attackIndex == -1) attackIndex = deferredAttackIndex;
    if (!ValidIndex(attackIndex) || !character) return;
    const BasicAttackData& a = attacks[static_cast<size_t>(attackIndex)];
    if (!a.projectilePrefab) return;
    Engine::SceneObject* copy = Engine::Templates::Instantiate(*a.projectilePrefab, nullptr, ProjectilePosition());
    if (!copy) return;
    // A copy without an IProjectile still appears in the scene, but is given no damage or
    // direction.
    if (IProjectile* projectile = copy->GetComponent<IProjectile>()) {
        projectile->Fire(a.damageAmount, a.damageType, ProjectileDirection(), character);
        projectile->Finish();
    }
}

// Covers the settings only. The current attack, timers, names and found components are run-time
// state that PostInit sets up again.
void BasicAttacks::Describe(Engine::TypeBuilder<BasicAttacks>& t) {
    t.Field("attacks", &BasicAttacks::attacks)
        .Field("attackSystemWantsMovementControl", &BasicAttacks::attackSystemWantsMovementControl)
        .Field("attackSystemWantsAnimationStateOverride", &BasicAttacks::attackSystemWantsAnimationStateOverride)
        .Field("deferredAttackIndex", &BasicAttacks::deferredAttackIndex);
}

}  // namespace Stridekit
