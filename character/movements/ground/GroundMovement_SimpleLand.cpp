/*
 * Holds the character in a landing for a set time after a fall. WantsGroundControl starts the
 * timer at touch-down, and Update runs it down or clears it on an attack. Meanwhile DoMove stops
 * the character, or lets the default ground movement walk it if allowWalk is set.
 */
#include "character/movements/ground/GroundMovement_SimpleLand.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_SimpleLand::Info() {
    static const MovementInfo info("Special/Land", "Plays a landing animation after a fall.");
    return info;
}

Movement* GroundMovement_SimpleLand::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

bool GroundMovement_SimpleLand::TouchingGround() const {
    return character && character->Grounded() && character->GroundedFootCount() > 0;
}

bool GroundMovement_SimpleLand::WantsGroundControl() {
    if (!Enabled() || !character) return false;
    // A running landing skips the speed test, so the timer isn't restarted. Leaving the ground
    // gives up control even with time left.
    if (landTimer > 0 && character->Grounded()) return true;
    const float previousY = character->PreviousVelocity().y;
    if (TouchingGround() && previousY <= MinSpeedForLand) {
        // The timer is set before Landed and read after it, so an override can still change it.
        // With a landTime of 0, Landed runs but control is declined.
        landTimer = landTime;
        Landed(previousY);
        return landTimer > 0;
    }
    return false;
}

void GroundMovement_SimpleLand::Update() {
    if (!character) return;
    if (character->IsAttacking()) landTimer = 0;
    else if (landTimer > 0) landTimer -= TimeManager::FrameTime();
}

void GroundMovement_SimpleLand::DoMove() {
    if (!character) return;
    if (allowWalk) {
        if (Movement* walk = character->DefaultGroundMovement(); walk && walk != this) walk->DoMove();
        return;
    }
    character->SetVelocityX(0);
}

int GroundMovement_SimpleLand::FacingDirection() const {
    if (allowWalk && character)
        if (const Movement* walk = character->DefaultGroundMovement(); walk && walk != this)
            return walk->FacingDirection();
    return 0;
}

void GroundMovement_SimpleLand::LosingControl() {
    landTimer = 0;
    // DoMove may have been driving the walk, so it is told of the loss too.
    if (allowWalk && character)
        if (Movement* walk = character->DefaultGroundMovement(); walk && walk != this) walk->LosingControl();
}

}  // namespace Stridekit
