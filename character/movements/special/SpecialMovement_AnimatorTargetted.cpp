/*
 * Moves a character from a platform to that platform's target position in step with an animation.
 * WantsSpecialMove checks the platform's offer, DoSpecialMove copies what the move needs from it,
 * and DoMove then follows the animator's normalised time until Finish ends the move. The
 * moveStarted flag ties these steps together, and LosingControl clears it and puts the animator's
 * root motion setting back.
 */
#include "character/movements/special/SpecialMovement_AnimatorTargetted.hpp"

#include <cmath>

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/special/SpecialMovementPlatform.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"

namespace Stridekit {

void SpecialMovement_AnimatorTargetted::FindAnimator() {
    animator = character ? character->Owner().GetComponentInChildren<Engine::Animator>() : nullptr;
}

Movement* SpecialMovement_AnimatorTargetted::Init(Character& c) {
    AssignReferences(c);
    FindAnimator();
    return this;
}

Movement* SpecialMovement_AnimatorTargetted::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    FindAnimator();
    return this;
}

// The platform stood on wins over the parent platform; a platform of another type casts to null
// and so counts as no offer.
SpecialMovementPlatform* SpecialMovement_AnimatorTargetted::OfferingPlatform() const {
    if (!character) return nullptr;
    auto* platform = dynamic_cast<SpecialMovementPlatform*>(character->StoodOnPlatform());
    if (!platform) platform = dynamic_cast<SpecialMovementPlatform*>(character->ParentPlatform());
    return platform;
}

bool SpecialMovement_AnimatorTargetted::WantsSpecialMove() {
    // A started move no longer needs the platform, since the character is carried away from it.
    if (moveStarted) return true;
    SpecialMovementPlatform* platform = OfferingPlatform();
    if (!platform) return false;
    if (std::fabs(character->Velocity().x) < requiredSpeed) return false;
    if (requiresJumpButton) {
        Input* input = character->GetInput();
        if (!input || input->JumpButton() != ButtonState::DOWN) return false;
    }
    if (platform->movement != animationState) return false;
    return character->LastFacedDirection() == platform->requiredFacingDirection;
}

void SpecialMovement_AnimatorTargetted::DoSpecialMove() {
    SpecialMovementPlatform* platform = OfferingPlatform();
    if (!platform) return;
    targetPosition = platform->targetPosition;
    facingDirection = platform->requiredFacingDirection;
    startPosition = character->GetTransform().Position();
    moveStarted = true;
    character->SetVelocity({0, 0});
    // The old setting is kept for LosingControl to restore.
    if (Engine::Animator* a = animator.Get()) {
        rememberedRootMotion = a->applyRootMotion;
        a->applyRootMotion = true;
    }
}

void SpecialMovement_AnimatorTargetted::Finish() {
    character->GetTransform().SetPosition(targetPosition);
    moveStarted = false;
}

void SpecialMovement_AnimatorTargetted::DoMove() {
    if (!moveStarted || !character) return;
    const Engine::Animator* a = animator.Get();
    // Without an animator there is no time to follow, so the character goes straight to the
    // target.
    if (!a) {
        Finish();
        return;
    }
    const Engine::AnimatorStateInfo info = a->GetCurrentStateInfo(0);
    if (!info.IsName(AsString(animationState))) return;  // not showing yet
    const float t = info.normalizedTime;
    if (t >= targetStartTime) {
        const float span = targetEndTime - targetStartTime;
        // With start 0.2, end 0.6 and t = 0.3, k is 0.25, a quarter of the way. An empty span
        // gives 1, which avoids dividing by zero.
        const float k = span > 0 ? std::min(1.0f, (t - targetStartTime) / span) : 1.0f;
        character->GetTransform().SetPosition(startPosition + (targetPosition - startPosition) * k);
    }
    // Finish sets the exact target, even when targetEndTime lies beyond the animation's end.
    if (t >= 1) Finish();
}

void SpecialMovement_AnimatorTargetted::LosingControl() {
    moveStarted = false;
    if (Engine::Animator* a = animator.Get()) a->applyRootMotion = rememberedRootMotion;
}

}  // namespace Stridekit
