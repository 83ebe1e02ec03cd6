/*
 * Turns hits, kills and changes of lives into health loss, events, death and game over. An
 * accepted hit lowers health, raises Damaged and goes through AfterDamage, which either starts
 * invulnerability or enters DoDeath. DoDeath takes a life, tells the character and starts the
 * configured actions as routines, with game over once no life is left. The dying flag blocks
 * further hits and deaths until a respawn action or Init clears it. Damage, death and game-over
 * events share one record, so a raise from inside a handler changes what the remaining handlers
 * read.
 */
#include "character/health/CharacterHealth.hpp"

#include "character/persistence/PersistableTypes.hpp"

#include <algorithm>
#include <limits>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/health/DeathActions.hpp"
#include "character/persistence/XmlSerializer.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {

/// How the refusal of saved data names what it got.
std::string DataTypeName(const std::any& data) {
    // Asked first because an empty any reports the type void, which names nothing useful.
    if (!data.has_value()) return "none";
    if (XmlSerializer::CanSerialize(data.type())) return XmlSerializer::NameOf(data.type());
    return Engine::DemangledName(data.type());
}

}  // namespace

// --- Persistable ---

Character* CharacterHealth::GetCharacter() {
    // Asked before start-up (another component's start ran first): set up now. Init runs once
    // this way, so a health without a character does not set itself up again on every call.
    if (!character && !initialised_) Init();
    return character.Get();
}

void CharacterHealth::Init() {
    // Set before OnLoaded, so that a GetCharacter call made from there cannot start Init again.
    initialised_ = true;
    // Only unset values take the starting ones; health or lives applied before start-up are kept.
    if (health == 0) health = startingHealth;
    if (lives <= 0) lives = startingLives;
    OnLoaded();
    dying = false;
    character = Owner().GetComponent<Character>();
    if (!character)
        Engine::Console::Error(
            "The CharacterHealth script expected to be on the same SceneObject as the Character script");
    Persistable::Init();
}

std::any CharacterHealth::SaveData() { return std::vector<int32_t>{lives, health}; }

// The pointer form of any_cast gives null for another type or an empty any instead of throwing, so
// bad data leaves lives and health as they were. The order must match SaveData. Saved health is
// always present in the data but is used only with saveHealthBetweenLevels, and neither value is
// clipped to its maximum here.
void CharacterHealth::ApplySaveData(const std::any& data) {
    const auto* values = std::any_cast<std::vector<int32_t>>(&data);
    if (!values || values->size() != 2) {
        Engine::Console::Error("Tried to apply unexpected data: " + DataTypeName(data));
        return;
    }
    lives = (*values)[0];
    if (saveHealthBetweenLevels) health = (*values)[1];
    OnLoaded();
}

// Changes the values in memory without raising an event.
void CharacterHealth::ResetSaveData() {
    lives = startingLives;
    if (saveHealthBetweenLevels) health = startingHealth;
}

// --- raisers ---

void CharacterHealth::OnHealed(int32_t amount) {
    if (!Healed.HasHandlers()) return;
    const HealedEventArgs args(amount);
    Healed.Raise(*this, args);
}

void CharacterHealth::OnDamaged(DamageInfo* info) {
    if (!Damaged.HasHandlers()) return;
    // If a Damaged handler calls Kill, OnDied refills this same record before the remaining
    // Damaged handlers run.
    damageEventArgs.UpdateDamageInfoEventArgs(info);
    Damaged.Raise(*this, damageEventArgs);
}

void CharacterHealth::OnDied(DamageInfo* info) {
    if (!Died.HasHandlers()) return;
    damageEventArgs.UpdateDamageInfoEventArgs(info);
    Died.Raise(*this, damageEventArgs);
}

void CharacterHealth::OnGameOver(DamageInfo* info) {
    if (!GameOver.HasHandlers()) return;
    damageEventArgs.UpdateDamageInfoEventArgs(info);
    GameOver.Raise(*this, damageEventArgs);
}

void CharacterHealth::OnGainLives(int32_t amount) {
    if (!GainLives.HasHandlers()) return;
    const HealedEventArgs args(amount);
    GainLives.Raise(*this, args);
}

void CharacterHealth::OnMaxValuesUpdated() {
    if (!MaxValuesUpdated.HasHandlers()) return;
    const HealedEventArgs args(0);
    MaxValuesUpdated.Raise(*this, args);
}

// --- state ---

bool CharacterHealth::IsInvulnerable() const { return health <= 0 || invulnerableTimer > 0; }

void CharacterHealth::SetCurrentHealth(int32_t value) {
    if (value <= 0) {
        Engine::Console::Error(
            "Cannot set character health to zero or less. Use Kill() if that is what you are trying to do.");
        return;
    }
    health = std::min(value, maxHealth);
}

// The health is lowered before the event, so handlers see values that already fit together.
void CharacterHealth::SetMaxHealth(int32_t value) {
    maxHealth = value;
    if (health > maxHealth) health = maxHealth;
    OnMaxValuesUpdated();
}

void CharacterHealth::SetMaxLives(int32_t value) {
    maxLives = value;
    if (lives > maxLives) lives = maxLives;
    OnMaxValuesUpdated();
}

float CharacterHealth::CurrentHealthAsPercentage() const {
    // Without a positive maximum there is no fraction to give (and no division by zero).
    if (maxHealth <= 0) return 0.0f;
    // A fraction rather than a number up to 100: 3 of 4 gives 0.75.
    return static_cast<float>(health) / static_cast<float>(maxHealth);
}

// The event carries the change after clipping: from 3 lives with a maximum of 5, asking for 9
// stores 5 and reports 2. At 0 or less, Kill goes through DoDeath, which takes one more life, so 0
// becomes -1 and the game is over.
void CharacterHealth::SetCurrentLives(int32_t value) {
    if (value == lives) return;
    const int32_t old = lives;
    lives = std::min(value, maxLives);
    if (lives <= 0) Kill();
    else OnGainLives(lives - old);
}

// --- operations ---

void CharacterHealth::Heal(int32_t amount) {
    // Healing does not end a death under way, since dying stays as it is.
    health = std::min(health + amount, maxHealth);
    OnHealed(amount);
}

// Replaces the running time even when the new one is shorter.
void CharacterHealth::SetInvulnerable(float time) { invulnerableTimer = time; }

// Update's subtraction does not wear this down: a frame time is far below the spacing of floats of
// this size, so the result rounds back to the same value.
void CharacterHealth::SetInvulnerable() { invulnerableTimer = std::numeric_limits<float>::max(); }

void CharacterHealth::SetVulnerable() { invulnerableTimer = 0; }

// The first row of the matching kind decides; later rows for it are not added. With immunity 0.5 a
// hit of 5 gives 2.5 + 0.5 = 3; with 0.75 a hit of 1 gives 0.75, cut to 0.
int32_t CharacterHealth::ReducedAmount(const DamageInfo& info) const {
    for (const DamageImmunity& row : damageImmunity) {
        if (row.damageType != info.GetDamageType()) continue;
        // Rounded half up, then truncated towards zero, as the immunity rows are tuned.
        return static_cast<int32_t>((1.0f - row.immunity) * static_cast<float>(info.Amount()) + 0.5f);
    }
    return info.Amount();
}

void CharacterHealth::AfterDamage(DamageInfo* info, bool timerBeforeCharacter) {
    Character* c = character.Get();
    // Read after the Damaged handlers have run, so a handler that heals above 0 averts the death.
    if (health <= 0) {
        if (!skipDamageAnimationOnDeath && c) c->Damage(info);
        DoDeath(info);
        return;
    }
    // The order decides whether the character, while being told of the hit, sees this health as
    // already invulnerable: yes for a plain hit with a positive invulnerableTime, no for a hit
    // with a record.
    if (timerBeforeCharacter) invulnerableTimer = invulnerableTime;
    if (c) c->Damage(info);
    if (!timerBeforeCharacter) invulnerableTimer = invulnerableTime;
}

void CharacterHealth::Damage(DamageInfo* info) {
    if (!info || dying || IsInvulnerable()) return;
    const int32_t amount = ReducedAmount(*info);
    // Leaves before any change, so a fully absorbed hit starts no invulnerability either.
    if (amount == 0 && !sendEventsOnZeroDamage) return;
    // Not clamped at 0: health 3 and a loss of 5 leave -2, which AfterDamage treats as death.
    health -= amount;
    OnDamaged(info);
    AfterDamage(info, false);
}

void CharacterHealth::Damage(int32_t amount) {
    if (dying || IsInvulnerable()) return;
    health -= amount;
    plainHit_ = DamageInfo(amount, DamageType::NONE, Engine::Vec2{}, character.Get());
    OnDamaged(&plainHit_);
    AfterDamage(&plainHit_, true);
}

void CharacterHealth::Kill() {
    // A death already under way is not repeated: it would cost another life and tell every
    // listener of a second death.
    if (dying) return;
    health = 0;
    emptyKill_ = DamageInfo();
    DoDeath(&emptyKill_);
}

// Like the short form, it does not ask IsInvulnerable, so a kill also works during
// invulnerability.
void CharacterHealth::Kill(DamageInfo* info) {
    if (!info) {
        Kill();
        return;
    }
    if (dying) return;
    health = 0;
    DoDeath(info);
}

void CharacterHealth::DoDeath(DamageInfo* info) {
    if (dying) return;
    lives -= 1;
    OnDied(info);
    // Died handlers run with the life already taken and IsDying() still false; Character::Kill
    // sees it true. It must be set before the actions start, because a respawn without delay
    // clears it at once, and setting it later would leave the respawned character dying.
    dying = true;
    if (Character* c = character.Get()) c->Kill(info);
    if (lives <= 0) {
        // Death actions start before the GameOver event; those with a delay are then still waiting
        // while the game-over actions start.
        if (!skipDeathActionsOnGameOver) StartActions(deathActions, info);
        DoGameOver(info);
    } else {
        StartActions(deathActions, info);
    }
}

void CharacterHealth::DoGameOver(DamageInfo* info) {
    OnGameOver(info);
    StartActions(gameOverActions, info);
}

void CharacterHealth::StartActions(const std::vector<DeathAction>& actions, DamageInfo* info) {
    // An action may change the list (a reset, a destroyed object); each is copied as it starts.
    for (size_t i = 0; i < actions.size(); ++i) {
        DeathAction action = actions[i];
        StartRoutine(DoDeathAction(std::move(action), info));
    }
}

// The action is taken by value so that the routine owns its copy across the wait, even if the
// configured list changes meanwhile.
Engine::Routine CharacterHealth::DoDeathAction(DeathAction action, DamageInfo* /*info*/) {
    if (action.delay > 0) co_await Engine::WaitSeconds{action.delay};
    // Handled here because it resets this component's own state. Health and dying are restored
    // before the level manager is called, and also when there is none; lives stay as the death
    // left them.
    if (action.actionType == DeathActionType::RESPAWN) {
        health = startingHealth;
        dying = false;
        if (Character* c = character.Get())
            if (ILevelManager* manager = ILevelManager::Instance()) manager->Respawn(*c);
        co_return;
    }
    // World and character are looked up after the wait, not when the death began.
    RunDeathAction(action, GetWorld(), character.Get());
}

void CharacterHealth::Update() {
    // The last step may end below 0, which IsInvulnerable treats like 0.
    if (invulnerableTimer > 0) invulnerableTimer -= TimeManager::FrameTime();
}

void DamageImmunity::Describe(Engine::TypeBuilder<DamageImmunity>& t) {
    t.Field("damageType", &DamageImmunity::damageType).Field("immunity", &DamageImmunity::immunity);
}

void DeathAction::Describe(Engine::TypeBuilder<DeathAction>& t) {
    t.Field("actionType", &DeathAction::actionType)
        .Field("delay", &DeathAction::delay)
        .Field("supportingData", &DeathAction::supportingData)
        .Field("supportingSceneObject", &DeathAction::supportingSceneObject);
}

// Current health and lives are not listed: they travel through SaveData and ApplySaveData, while
// these fields are configuration.
void CharacterHealth::Describe(Engine::TypeBuilder<CharacterHealth>& t) {
    AddPersistableFields(t)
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
}

}  // namespace Stridekit
