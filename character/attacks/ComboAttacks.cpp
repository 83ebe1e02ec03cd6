/*
 * Chains attacks by polling: WantsAttack() tests the combo records against the character's running
 * attack, and a match sets queuedAttack, the one value that carries the choice into Attack().
 * Queued and post-hit combos wait there until the running attack has ended, while a cancelling
 * combo interrupts it and can start at once. Attack() does nothing while no combo is queued.
 */
#include "character/attacks/ComboAttacks.hpp"

#include "character/core/Character.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void ComboAttacks::PostInit() {
    // The guard keeps a repeated start-up from appending the records twice. Only the
    // BasicAttackData part of a record is copied, so its window and type are still read from
    // comboAttacks. With two inherited attacks comboOffset is 2, and combo 1 becomes attack 3.
    if (!combosAppended) {
        comboOffset = static_cast<int>(attacks.size());
        attacks.insert(attacks.end(), comboAttacks.begin(), comboAttacks.end());
        combosAppended = true;
    }
    queuedAttack = -1;
    BasicAttacks::PostInit();
}

bool ComboAttacks::WantsAttack() {
    if (!Enabled()) return false;
    // A queued combo waits for the attack it follows to end.
    if (queuedAttack >= 0 && !(character && character->AttackName())) return true;
    for (size_t k = 0; k < comboAttacks.size(); ++k) {
        const int index = AttackIndexOf(static_cast<int>(k));
        if (!cooldownTimers.empty() && cooldownTimers[static_cast<size_t>(index)] > 0) return false;
        const ComboAttackData& combo = comboAttacks[k];
        if (CheckLocation(combo) && CheckInput(combo) && CheckComboConditions(combo, static_cast<int>(k))) return true;
    }
    return false;
}

bool ComboAttacks::CheckComboConditions(const ComboAttackData& attack, int index) {
    if (queuedAttack >= 0 || !character) return false;
    if (!attack.initialAttack.empty()) {
        const std::string* running = character->AttackName();
        if (!running || *running != attack.initialAttack) return false;
    }
    const float t = character->AttackNormalisedTime();
    // Both ends belong to the window: 0.5 to 0.8 accepts 0.5 and 0.8, but not the -1 of an idle
    // character.
    if (t < attack.minWindowTime || t > attack.maxWindowTime) return false;
    switch (attack.comboType) {
        // False lets the running attack finish; WantsAttack() reports the queued combo on a later
        // call.
        case ComboType::QUEUED: queuedAttack = AttackIndexOf(index); return false;
        case ComboType::POST_HIT:
            if (character->AttackHasHit()) queuedAttack = AttackIndexOf(index);
            return false;
        case ComboType::CANCEL: {
            // The character's running attack is the one cut short, whether it holds movement
            // control or runs beside another movement.
            AttackMovement* running = character->ActiveAttack();
            if (running && running != this) running->InterruptAttack();
            else InterruptAttack();
            // Set after the interruption, because InterruptAttack() on this object clears
            // queuedAttack.
            queuedAttack = AttackIndexOf(index);
            return true;
        }
    }
    return false;
}

void ComboAttacks::InterruptAttack() {
    BasicAttacks::InterruptAttack();
    // A combo queued behind an attack that was cut short (by damage, death or a cancel) does not
    // follow it.
    queuedAttack = -1;
}

bool ComboAttacks::Attack() {
    if (queuedAttack < 0) return false;
    StartAttack(queuedAttack);
    queuedAttack = -1;
    return attackSystemWantsMovementControl;
}

void ComboAttackData::Describe(Engine::TypeBuilder<ComboAttackData>& t) {
    t.Field("comboType", &ComboAttackData::comboType)
        .Field("initialAttack", &ComboAttackData::initialAttack)
        .Field("minWindowTime", &ComboAttackData::minWindowTime)
        .Field("maxWindowTime", &ComboAttackData::maxWindowTime);
}

void ComboAttacks::Describe(Engine::TypeBuilder<ComboAttacks>& t) {
    t.Field("comboAttacks", &ComboAttacks::comboAttacks);
}

}  // namespace Stridekit
