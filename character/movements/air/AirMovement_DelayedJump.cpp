/*
 * Puts a pause between the jump press and the wrapped movement's jump. DoJump only starts a timer,
 * and DoMove counts it down while holding the character still, then triggers the real jump. During
 * the pause gravity is off, further jumps are refused and control is kept.
 */
#include "character/movements/air/AirMovement_DelayedJump.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& AirMovement_DelayedJump::Info() {
    static const MovementInfo info("Special/Delayed Jump", "Holds the character for a moment before the jump.");
    return info;
}

Movement* AirMovement_DelayedJump::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

bool AirMovement_DelayedJump::ShouldApplyGravity() const {
    return delaying ? false : AirMovement_Wrapper::ShouldApplyGravity();
}

bool AirMovement_DelayedJump::WantsJump() { return !delaying && AirMovement_Wrapper::WantsJump(); }

void AirMovement_DelayedJump::DoJump() {
    if (!Wrapped()) return;
    // Without a positive delay the jump is passed on at once and the delaying state is never
    // entered.
    if (jumpDelay <= 0) {
        Wrapped()->DoJump();
        return;
    }
    delaying = true;
    delayTimer = jumpDelay;
}

void AirMovement_DelayedJump::DoMove() {
    AirMovement* wrapped = Wrapped();
    if (!character || !wrapped) return;
    if (delaying) {
        character->SetVelocity({0, 0});
        delayTimer -= TimeManager::FrameTime();
        // With a delay of 0.05 and frames of 0.02 seconds the timer goes 0.03, 0.01, -0.01, so the
        // jump starts in the third move. That frame falls through to the wrapped DoMove and
        // already moves.
        if (delayTimer > 0) return;
        delaying = false;
        wrapped->DoJump();
    }
    wrapped->DoMove();
}

bool AirMovement_DelayedJump::ForceMaintainControl() { return delaying || AirMovement_Wrapper::ForceMaintainControl(); }

void AirMovement_DelayedJump::LosingControl() {
    // Drops a pending jump, so that it cannot go off when control returns later.
    delaying = false;
    delayTimer = 0;
    AirMovement_Wrapper::LosingControl();
}

AnimationState AirMovement_DelayedJump::GetAnimationState() const {
    if (delaying && useJumpAnimationOnly) return AnimationState::JUMP;
    return AirMovement_Wrapper::GetAnimationState();
}

}  // namespace Stridekit
