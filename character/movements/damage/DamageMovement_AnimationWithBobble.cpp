/*
 * Moves a hurt character through a small hop by integrating its vertical speed by hand. Init turns
 * the bobble height into a launch speed, Damage launches, and DoMove advances the motion and
 * records its progress in three flags. ForceMaintainControl reads those flags to decide when the
 * hop is over; a death never releases control.
 */
#include "character/movements/damage/DamageMovement_AnimationWithBobble.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

const MovementInfo& DamageMovement_AnimationWithBobble::Info() {
    static const MovementInfo info("Animation with Bobbble",
                                   "Hops up and falls back when hurt; falls through on death.");
    return info;
}

// Uses v = sqrt(2gh): gravity -9.8 and height 2 give sqrt(39.2), about 6.26. It must run again if
// the height or gravity changes.
void DamageMovement_AnimationWithBobble::ComputeInitialVelocity() {
    const float g = character ? character->DefaultGravity() : -9.8f;
    // Gravity points down, so the root is real; a gravity or height of the wrong sign gives no
    // hop rather than an invalid speed.
    initialVelocity = std::sqrt(std::max(0.0f, -2.0f * g * bobbleHeight));
}

Movement* DamageMovement_AnimationWithBobble::Init(Character& c) {
    if (Movement* made = DamageMovement::Init(c); made != this) return made;
    ComputeInitialVelocity();
    return this;
}

Movement* DamageMovement_AnimationWithBobble::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    ComputeInitialVelocity();
    return this;
}

void DamageMovement_AnimationWithBobble::Damage(DamageInfo*, bool death) {
    // The flag of this reaction is stored before the hop starts: the hop asks whether this hit
    // is a death (to leave the platform), not whether the previous one was.
    isDeath = death;
    StartBobble();
}

void DamageMovement_AnimationWithBobble::StartBobble() {
    if (!character) return;
    // Starting off a platform counts as having left one, so gaining any platform later can end the
    // hop. Starting on one, the flag waits until DoMove sees no parent.
    hasLeftPlatform = character->ParentPlatform() == nullptr ? true : isDeath;
    originalHeight = character->GetTransform().Position().y;
    character->SetVelocityY(initialVelocity);
    hasAppliedVelocity = false;
    hasReachedPeak = false;
    if (isDeath) character->SetParentPlatform(nullptr);
}

void DamageMovement_AnimationWithBobble::DoMove() {
    if (!character) return;
    const float frameTime = TimeManager::FrameTime();
    // Speed is updated before position, so the first step already moves at slightly less than the
    // launch speed.
    character->SetVelocityY(character->Velocity().y + character->DefaultGravity() * frameTime);
    character->Translate(0, character->Velocity().y * frameTime, true);
    // A hurt character is held at its starting height if a step overshoots: from 1.0, a fall to
    // 0.9 is put back to 1.0. A dying one keeps falling.
    if (!isDeath) {
        Engine::Transform& t = character->GetTransform();
        Engine::Vec3 p = t.Position();
        if (p.y < originalHeight) {
            p.y = originalHeight;
            t.SetPosition(p);
        }
    }
    hasAppliedVelocity = true;
    if (character->Velocity().y <= 0) hasReachedPeak = true;
    if (character->ParentPlatform() == nullptr) hasLeftPlatform = true;
}

AnimationState DamageMovement_AnimationWithBobble::GetAnimationState() const {
    return isDeath ? AnimationState::DEATH : AnimationState::HURT_NORMAL;
}

bool DamageMovement_AnimationWithBobble::ForceMaintainControl() {
    // Before the first DoMove the character still stands at its starting height, so without the
    // hasAppliedVelocity test the next check would end the hop before it began.
    if (isDeath || !hasAppliedVelocity || !character) return true;
    if (character->GetTransform().Position().y <= originalHeight) return false;
    if (hasLeftPlatform && character->ParentPlatform() != nullptr) return false;
    // Past the peak the speed should be negative; zero or more means the fall was halted, so
    // control is released above the starting height.
    if (hasReachedPeak && character->Velocity().y >= 0) return false;
    return true;
}

}  // namespace Stridekit
