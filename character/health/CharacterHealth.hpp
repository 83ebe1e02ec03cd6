#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/Damage.hpp"
#include "character/core/ICharacterHealth.hpp"
#include "character/persistence/Persistable.hpp"
#include "character/persistence/PersistableLinks.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class SceneObject;
}  // namespace Engine

namespace Stridekit {

class Character;

/// One row of a health's immunities: the fraction of damage of that kind that is removed
/// (1 removes all of it).
struct DamageImmunity {
    static void Describe(Engine::TypeBuilder<DamageImmunity>& t);

    DamageType damageType = DamageType::NONE;
    float immunity = 0;
};

/// What a death or game-over action does. Powers of two, but every action carries exactly one.
PIXELRUN_ENUM(DeathActionType, int32_t,
    RESPAWN = 1,
    RELOAD_SCENE = 2,
    LOAD_ANOTHER_SCENE = 4,
    SEND_MESSAGE = 8,
    CLEAR_RESPAWN_POINTS = 16,
    DESTROY_CHARACTER = 32,
    RESET_DATA = 64,
    RESET_SCORE = 128
)

/// One action run when the character dies or loses its last life, after an optional delay.
struct DeathAction {
    static void Describe(Engine::TypeBuilder<DeathAction>& t);

    DeathActionType actionType{};
    /// Seconds of scaled engine time; 0 or less runs the action at once.
    float delay = 0;
    /// A scene name, a message name or a score type, as the action needs.
    std::string supportingData;
    /// The receiver of a message, or the holder of the saved components to reset.
    Engine::Handle<Engine::SceneObject> supportingSceneObject;
};

/// A character's health, lives and invulnerability. Hits become health loss, death and game
/// over; accepted hits go to the character (its damage movement), deaths to Character::Kill (its
/// death movement); the death and game-over actions run as routines of this component. Every
/// change is reported through the events below, each raised only when somebody listens. Lives,
/// and with saveHealthBetweenLevels the health, are saved as [lives, health] under
/// "SK.Persistent.CharacterHealth.Lives".
///
/// The damage, death and game-over events reuse one record, refilled for every raise: a
/// handler that keeps it sees the next hit's values.
class CharacterHealth : public Persistable, public ICharacterHealth, public ICharacterHealthEvents {
public:
    static void Describe(Engine::TypeBuilder<CharacterHealth>& t);

    static constexpr const char* UniqueDataIdentifier = "CharacterHealth.Lives";

    // --- configuration (no defaults of its own: the scene sets them) ---
    int32_t startingHealth = 0;
    int32_t maxHealth = 0;
    int32_t startingLives = 0;
    int32_t maxLives = 0;
    /// Seconds of invulnerability after a hit that does not kill.
    float invulnerableTime = 0;
    std::vector<DamageImmunity> damageImmunity;
    std::vector<DeathAction> deathActions;
    std::vector<DeathAction> gameOverActions;
    /// A killing hit does not first play the damage movement.
    bool skipDamageAnimationOnDeath = false;
    /// On the last death only the game-over actions run.
    bool skipDeathActionsOnGameOver = false;
    /// A hit reduced to 0 by immunity still counts (event, damage movement, invulnerability).
    bool sendEventsOnZeroDamage = false;
    /// The saved and reset data include health, not only lives.
    bool saveHealthBetweenLevels = false;

    // --- events (the health is the sender) ---
    /// The amount asked for, also when the maximum clipped it.
    HandlerList<HealedEventArgs> Healed;
    /// The hit as it came, with its unreduced amount.
    HandlerList<DamageInfoEventArgs> Damaged;
    HandlerList<DamageInfoEventArgs> Died;
    HandlerList<DamageInfoEventArgs> GameOver;
    /// The change in lives (negative when lives were lowered).
    HandlerList<HealedEventArgs> GainLives;
    /// Raised with 0 when the maximum health or lives change.
    HandlerList<HealedEventArgs> MaxValuesUpdated;

    // --- Persistable ---
    /// The character on this scene object; asked before start-up, it runs Init first.
    Character* GetCharacter() override;
    /// Sets up health and lives, finds the character and hooks the saved-state moments.
    void Init() override;
    /// [lives, health].
    std::any SaveData() override;
    std::string Identifier() override { return UniqueDataIdentifier; }
    /// Takes exactly two integers: lives, and (with saveHealthBetweenLevels) health.
    void ApplySaveData(const std::any& data) override;
    std::type_index SavedObjectType() override { return typeid(std::vector<int32_t>); }
    void ResetSaveData() override;

    // --- ICharacterHealthEvents ---
    HandlerList<DamageInfoEventArgs>& DiedHandlers() override { return Died; }
    HandlerList<DamageInfoEventArgs>& GameOverHandlers() override { return GameOver; }

    // --- raisers ---
    virtual void OnHealed(int32_t amount);
    virtual void OnDamaged(DamageInfo* info);
    virtual void OnDied(DamageInfo* info);
    virtual void OnGameOver(DamageInfo* info);
    virtual void OnGainLives(int32_t amount);
    virtual void OnMaxValuesUpdated();

    // --- state ---
    /// While health is 0 or less, or the invulnerability timer runs.
    virtual bool IsInvulnerable() const;
    virtual int32_t CurrentHealth() const { return health; }
    /// Refuses 0 or less (Kill is the way to that); clipped to the maximum; no event.
    virtual void SetCurrentHealth(int32_t value);
    virtual int32_t MaxHealth() const { return maxHealth; }
    /// Lowers the health to the new maximum when it is higher.
    virtual void SetMaxHealth(int32_t value);
    virtual int32_t MaxLives() const { return maxLives; }
    /// Lowers the lives to the new maximum when they are higher.
    virtual void SetMaxLives(int32_t value);
    /// Health over maximum health; 0 while there is no positive maximum.
    virtual float CurrentHealthAsPercentage() const;
    virtual int32_t CurrentLives() const { return lives; }
    /// Clipped to the maximum; 0 or less kills the character, anything else raises GainLives.
    virtual void SetCurrentLives(int32_t value);
    /// Whether a death is under way (left by a respawn action or a new Init).
    bool IsDying() const { return dying; }

    // --- operations ---
    virtual void Heal(int32_t amount);
    virtual void SetInvulnerable(float time);
    /// Invulnerable until SetVulnerable.
    void SetInvulnerable() override;
    void SetVulnerable() override;
    /// A plain hit of that many points: no immunity, no zero test, the character as causer.
    virtual void Damage(int32_t amount);
    void Damage(DamageInfo* info) override;
    /// Kills with an empty record (no amount, no kind, no causer).
    virtual void Kill();
    virtual void Kill(DamageInfo* info);
    virtual void DoDeath(DamageInfo* info);
    virtual void DoGameOver(DamageInfo* info);
    /// One action, after its delay; an action without delay runs before this call returns.
    /// `info` is not read once the routine has waited.
    virtual Engine::Routine DoDeathAction(DeathAction action, DamageInfo* info);

protected:
    /// Counts the invulnerability timer down by the character engine's frame time.
    void Update() override;

    int32_t health = 0;
    int32_t lives = 0;
    float invulnerableTimer = 0;
    Engine::Handle<Character> character;
    bool dying = false;
    DamageInfoEventArgs damageEventArgs;

private:
    void StartActions(const std::vector<DeathAction>& actions, DamageInfo* info);
    /// The health loss after the immunity rows.
    int32_t ReducedAmount(const DamageInfo& info) const;
    /// Hands an accepted hit on: to the character, then death or invulnerability.
    void AfterDamage(DamageInfo* info, bool timerBeforeCharacter);

    bool initialised_ = false;
    // The records of the short damage form and of Kill(), refilled for every use so that a hit
    // allocates nothing and no one holds a record that is gone.
    DamageInfo plainHit_;
    DamageInfo emptyKill_;
};

}  // namespace Stridekit
