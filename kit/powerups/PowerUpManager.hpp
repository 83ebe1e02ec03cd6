#pragma once
#include <string>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/Character.hpp"
#include "character/core/CharacterCompanions.hpp"
#include "character/core/Damage.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/items/ItemTypes.hpp"
#include "kit/responders/EventResponse.hpp"
#include "kit/responders/GenericResponder.hpp"

namespace Stridekit {

class Character;
class CharacterHealth;
class PowerUp;

/// One power-up a manager knows: what collecting it does, and when and how it ends.
struct PowerUpResponse {
    std::string type;
    /// Seconds of scaled game time after which the power-up ends; 0 or less: no time limit.
    int32_t time = 0;
    /// The power-up ends when the character is damaged.
    bool resetOnDamage = false;
    std::vector<EventResponse> actions;
    /// The type of the response(s) whose actions undo this power-up.
    std::string powerUpReset;
    /// Marks a response that only serves as a reset (the manager does not read it).
    bool isReset = false;
    /// The subscription to the health's Damaged event while resetOnDamage waits (0: none).
    HandlerList<DamageInfoEventArgs>::Id damageResetListener = 0;

    static void Describe(Engine::TypeBuilder<PowerUpResponse>& t) {
        t.Field("powerUpType", &PowerUpResponse::type)
            .Field("time", &PowerUpResponse::time)
            .Field("resetOnDamage", &PowerUpResponse::resetOnDamage)
            .Field("actions", &PowerUpResponse::actions)
            .Field("powerUpReset", &PowerUpResponse::powerUpReset)
            .Field("isReset", &PowerUpResponse::isReset);
    }
};

/// Under a character: grants named power-ups by running their responder actions, ends them
/// after their time, on damage or through a reset, and undoes everything when the character
/// dies. Only one power-up timer runs at a time: a timed power-up replaces the running timer.
///
/// For HUDs: IsActive(type), ActivePowerUps(), and the PowerUp event (sender: the manager;
/// ItemEventArgs of class POWER_UP with the type and the character) raised on every grant.
class PowerUpManager : public GenericResponder, public ICharacterReference {
public:
    PowerUpResponse resetResponse;
    std::vector<PowerUpResponse> responses;
    std::vector<std::string> activePowerUps;
    Engine::Handle<Character> character;
    Engine::Handle<CharacterHealth> characterHealth;

    HandlerList<ItemEventArgs> PowerUp;

    using GenericResponder::GetCharacter;
    Character* GetCharacter() const override { return character.Get(); }

    /// Grants the first response of that type; false when none is configured.
    bool Collect(const std::string& type);
    bool Collect(const Stridekit::PowerUp& powerUp);
    virtual bool IsActive(const std::string& type) const;
    const std::vector<std::string>& ActivePowerUps() const { return activePowerUps; }
    /// Runs the reset response's actions and forgets every active power-up (running timers and
    /// damage subscriptions are left as they are).
    void HardReset();
    /// Ends one power-up: forgets one occurrence and runs the actions of its reset responses.
    virtual void ResetPowerUp(PowerUpResponse& response);

    virtual void OnPowerUp(const std::string& type, Character* c);
    virtual void Init();
    virtual void SetTimer(float time, PowerUpResponse& response);
    virtual Engine::Routine DoResetAfterTime(float time, size_t responseIndex);

    static void Describe(Engine::TypeBuilder<PowerUpManager>& t) {
        t.Field("resetResponse", &PowerUpManager::resetResponse).Field("responses", &PowerUpManager::responses);
    }

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    void DropDamageListener(PowerUpResponse& response);
    /// The character died: ends every power-up once, timers and damage subscriptions included.
    void EndAllOnDeath();

    /// The running power-up timer (0: none).
    Engine::RoutineId timerRoutine_ = 0;

    HandlerList<DamageInfoEventArgs>::Id diedId_ = 0;
    /// The health the damage listeners were added to.
    Engine::Handle<CharacterHealth> damageHealth_;
};

}  // namespace Stridekit
