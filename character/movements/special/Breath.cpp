#include "character/movements/special/Breath.hpp"

#include <algorithm>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/core/ICharacterHealth.hpp"
#include "character/core/Movement.hpp"
#include "character/movements/special/SpecialMovement_Swim.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

float Breath::CurrentBreathAsPercentage() const {
    if (breathAmount <= 0) return 0;
    return std::min(1.0f, (breathAmount + 0.00001f) / maxBreath);
}

void Breath::GainBreath(float amount) {
    breathAmount = std::min(maxBreath, breathAmount + amount);
    if (breathAmount > 0) EndOutOfBreath();
}

void Breath::Init() {
    character = GetComponentInParent<Character>();
    if (!character.Get()) {
        Engine::Console::Warning("Breath could not find Character. Disabling.");
        SetEnabled(false);
        return;
    }
    characterHealth = character->Owner().GetComponentInChildren<ICharacterHealth>();
    characterHealthComponent = dynamic_cast<Engine::Component*>(characterHealth);
    if (!characterHealth) {
        Engine::Console::Warning("Breath could not find Characterhealth. Disabling.");
        SetEnabled(false);
        return;
    }
    if (maxBreath <= 0) {
        Engine::Console::Warning("Max breath is smaller than or equal to 0. Disabling.");
        SetEnabled(false);
        return;
    }
    breathAmount = maxBreath;
    damageInfo = DamageInfo(damageAmount, damageType, Engine::Vec2{}, nullptr);
}

void Breath::DoBreath() {
    if (!character.Get()) return;
    const float dt = TimeManager::FrameTime();
    if (HoldingBreath()) {
        breathAmount = std::max(0.0f, breathAmount - loseRate * dt);
        if (breathAmount == 0) DoOutOfBreathDamage();
    } else {
        breathAmount = std::min(maxBreath, breathAmount + gainRate * dt);
        if (breathAmount > 0) EndOutOfBreath();
    }
}

bool Breath::HoldingBreath() {
    Movement* movement = loseBreathMovement.Get();
    if (checkForSwimMovement) {
        checkForSwimMovement = false;
        swimMovement = movement ? dynamic_cast<SpecialMovement_Swim*>(movement->Implementation()) : nullptr;
    }
    if (!movement) return true;
    // A swimmer holds its breath while it is under water, whatever movement has control: the
    // hurt reaction of an out-of-breath hit must not let it breathe.
    if (const auto* swim = dynamic_cast<const SpecialMovement_Swim*>(swimMovement.Get()))
        return swim->SwimStarted() && !swim->OnSurface();
    Character* c = character.Get();
    return c && c->ActiveMovement() && c->ActiveMovement() == movement->Implementation();
}

void Breath::DoOutOfBreathDamage() {
    if (outOfBreath) return;
    outOfBreathRoutine = StartRoutine(OutOfBreathRoutine());
}

Engine::Routine Breath::OutOfBreathRoutine() {
    outOfBreath = true;
    while (outOfBreath) {
        // The health may be gone with its scene object; then there is nobody left to hurt.
        if (!characterHealthComponent.Get()) co_return;
        characterHealth->Damage(&damageInfo);
        co_await Engine::WaitSeconds{damageRate};
    }
}

void Breath::EndOutOfBreath() {
    outOfBreath = false;
    // A routine still waiting for its next hit would otherwise hurt once more, or twice as often
    // when the meter empties again before its wait is over.
    if (outOfBreathRoutine != 0) {
        StopRoutine(outOfBreathRoutine);
        outOfBreathRoutine = 0;
    }
}

void Breath::Describe(Engine::TypeBuilder<Breath>& t) {
    t.Field("loseBreathMovement", &Breath::loseBreathMovement)
        .Field("maxBreath", &Breath::maxBreath)
        .Field("loseRate", &Breath::loseRate)
        .Field("gainRate", &Breath::gainRate)
        .Field("damageType", &Breath::damageType)
        .Field("damageRate", &Breath::damageRate)
        .Field("damageAmount", &Breath::damageAmount);
}

}  // namespace Stridekit
