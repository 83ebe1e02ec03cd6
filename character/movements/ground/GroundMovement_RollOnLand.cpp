/*
 * Keeps a character rolling along the ground after a fast fall. WantsGroundControl spots the
 * landing, fixes the direction and starts a timer that Update counts down. While it runs, DoMove
 * sets the roll speed and moves the character by it.
 */
#include "character/movements/ground/GroundMovement_RollOnLand.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_RollOnLand::Info() {
    static const MovementInfo info("Special/Roll on Land", "Rolls on after a hard landing.");
    return info;
}

Movement* GroundMovement_RollOnLand::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

bool GroundMovement_RollOnLand::WantsGroundControl() {
    if (!Enabled() || !character) return false;
    Input* input = character->GetInput();
    // The roll direction is along the character's own x axis, which points left on screen while
    // gravity is flipped.
    int h = input ? input->HorizontalAxisDigital() : 0;
    if (character->IsGravityFlipped()) h = -h;
    // No input lets the roll go on; only steering against it falls through to the landing test.
    if (rollTimer > 0 && (h == 0 || h == rollDirection)) return true;
    const bool touching = character->Grounded() && character->GroundedFootCount() > 0;
    // With a limit of -10, a previous velocity of -12 starts a roll and -8 doesn't.
    if (touching && character->PreviousVelocity().y <= yVelocityForRoll) {
        const float vx = character->Velocity().x;
        // A straight drop has no direction of its own, so the last faced one is used.
        rollDirection = vx > 0 ? 1 : (vx < 0 ? -1 : character->LastFacedDirection());
        rollTimer = rollTime;
        // A rollTime of 0 or less declines control.
        return rollTimer > 0;
    }
    return false;
}

void GroundMovement_RollOnLand::Update() {
    if (rollTimer > 0) rollTimer -= TimeManager::FrameTime();
}

void GroundMovement_RollOnLand::DoMove() {
    if (!character) return;
    // Once time is up this writes 0, so the roll speed doesn't stay on the character.
    const float vx = rollTimer > 0 ? speed * static_cast<float>(rollDirection) : 0.0f;
    character->SetVelocityX(vx);
    character->Translate(vx * TimeManager::FrameTime(), 0, false);
}

void GroundMovement_RollOnLand::LosingControl() { rollTimer = 0; }

AnimationState GroundMovement_RollOnLand::GetAnimationState() const {
    return rollTimer > 0 ? AnimationState::ROLL : AnimationState::IDLE;
}

int GroundMovement_RollOnLand::FacingDirection() const { return rollDirection; }

}  // namespace Stridekit
