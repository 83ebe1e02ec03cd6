#pragma once
#include <cstdint>

#include "character/core/Damage.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

class Character;
class ICharacterHealth;
class Movement;
class SpecialMovement_Swim;

/// An air meter: it drains while a chosen movement (normally a swim) is the character's active
/// movement, refills otherwise, and hurts the character every damageRate seconds while empty.
class Breath : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Breath>& t);

    /// While its implementation is the active movement, breath is lost; none loses it always.
    Engine::Handle<Movement> loseBreathMovement;
    float maxBreath = 1;
    /// Per second.
    float loseRate = 0;
    float gainRate = 0;
    DamageType damageType = DamageType::NONE;
    /// Seconds of scaled engine time between out-of-breath hits.
    float damageRate = 0;
    int32_t damageAmount = 0;

    float CurrentBreath() const { return breathAmount; }
    /// 0 when empty, else the share of the full meter, at most 1.
    float CurrentBreathAsPercentage() const;
    /// Refills by `amount`; any breath above 0 ends the out-of-breath state.
    void GainBreath(float amount);
    bool OutOfBreath() const { return outOfBreath; }

    virtual void Init();
    virtual void DoBreath();
    virtual bool HoldingBreath();
    virtual void DoOutOfBreathDamage();
    virtual Engine::Routine OutOfBreathRoutine();

protected:
    void Start() override { Init(); }
    void Update() override { DoBreath(); }
    /// A meter switched off stops hurting; switched on again while empty, it hurts again.
    void OnDisable() override { EndOutOfBreath(); }
    void EndOutOfBreath();

    float breathAmount = 0;
    Engine::Handle<Character> character;
    ICharacterHealth* characterHealth = nullptr;
    Engine::Handle<Engine::Component> characterHealthComponent;
    bool outOfBreath = false;
    DamageInfo damageInfo;
    Engine::Handle<Engine::Component> swimMovement;
    bool checkForSwimMovement = true;
    Engine::RoutineId outOfBreathRoutine = 0;
};

}  // namespace Stridekit
