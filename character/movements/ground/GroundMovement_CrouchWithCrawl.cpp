/*
 * Passes its speed to the shared Crawl helper each frame and keeps the input that comes back, from
 * which the animation and the facing are chosen.
 */
#include "character/movements/ground/GroundMovement_CrouchWithCrawl.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_CrouchWithCrawl::Info() {
    static const MovementInfo info("Crouch/Digital", "Crouch that crawls with the horizontal input.");
    return info;
}

Movement* GroundMovement_CrouchWithCrawl::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    if (ReadMovementData<GroundMovement_Crouch>(*this, data)) ReadMovementData(*this, data);
    BindParts();
    return this;
}

void GroundMovement_CrouchWithCrawl::DoMove() {
    if (character) Crawl(speed, horizontal);
}

bool GroundMovement_CrouchWithCrawl::ForceMaintainControl() {
    // Leaving the ground releases the crouch even under a low ceiling, because Grounded is tested
    // before the headroom.
    return Enabled() && character && character->Grounded() && HeadBlocked();
}

AnimationState GroundMovement_CrouchWithCrawl::GetAnimationState() const {
    return horizontal == 0 || speed == 0 ? AnimationState::CROUCH : AnimationState::CROUCH_WALK;
}

int GroundMovement_CrouchWithCrawl::FacingDirection() const {
    if (!character) return horizontal;
    // Crawl reverses the velocity under flipped gravity but returns the raw input, so the sign is
    // turned here to match.
    return character->IsGravityFlipped() ? -horizontal : horizontal;
}

}  // namespace Stridekit
