/*
 * Answers a hit by drawing one state from the list that fits it, and keeps that state until the
 * next hit draws again.
 */
#include "character/movements/damage/DamageMovement_RandomAnimation.hpp"
#include "engine/Repeatable.hpp"
#include "engine/serialization/TypeRegistry.hpp"

#include <random>

namespace Stridekit {

namespace {

std::minstd_rand& Generator() {
    // The generator is built on the first draw and then shared by every instance, so one
    // instance's draws shift what the others get.
    static std::minstd_rand generator(Engine::Repeatable::Seed());
    return generator;
}

}  // namespace

const MovementInfo& DamageMovement_RandomAnimation::Info() {
    static const MovementInfo info("Random Animation", "Plays a hurt or death animation picked at random from a list.");
    return info;
}

void DamageMovement_RandomAnimation::Damage(DamageInfo* info, bool death) {
    DamageMovement_AnimationOnly::Damage(info, death);
    const std::vector<AnimationState>& states = death ? deathStates : damagedStates;
    if (states.empty()) {
        currentAnimation = death ? AnimationState::DEATH : AnimationState::HURT_NORMAL;
        return;
    }
    // Both bounds are inclusive, hence size() - 1; on an empty list that would wrap around, which
    // the early return above prevents.
    std::uniform_int_distribution<size_t> pick(0, states.size() - 1);
    currentAnimation = states[pick(Generator())];
}

void DamageMovement_RandomAnimation::Describe(Engine::TypeBuilder<DamageMovement_RandomAnimation>& t) {
    t.Field("damagedStates", &DamageMovement_RandomAnimation::damagedStates)
        .Field("deathStates", &DamageMovement_RandomAnimation::deathStates);
}

}  // namespace Stridekit
