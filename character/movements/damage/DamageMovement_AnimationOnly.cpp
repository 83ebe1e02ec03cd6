/*
 * Holds the character in a hurt or death state on a countdown. Damage starts the timer, Update
 * runs it down by the frame time, and ForceMaintainControl reads it.
 */
#include "character/movements/damage/DamageMovement_AnimationOnly.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& DamageMovement_AnimationOnly::Info() {
    static const MovementInfo info("Animation Only",
                                   "Plays the hurt or death animation for a set time without moving.");
    return info;
}

Movement* DamageMovement_AnimationOnly::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

// A new hit restarts the full time, even if an earlier one is still running.
void DamageMovement_AnimationOnly::Damage(DamageInfo*, bool death) {
    isDeath = death;
    animationTimer = animationLength;
}

AnimationState DamageMovement_AnimationOnly::GetAnimationState() const {
    return isDeath ? AnimationState::DEATH : AnimationState::HURT_NORMAL;
}

// With a length of 0 a hurt reaction releases control at once, while a death still holds it.
bool DamageMovement_AnimationOnly::ForceMaintainControl() { return isDeath || animationTimer > 0; }

void DamageMovement_AnimationOnly::Update() {
    if (animationTimer > 0) animationTimer -= TimeManager::FrameTime();
}

}  // namespace Stridekit
