/*
 * Splits a crouch into a slide and a crawl, with the sliding flag choosing between them.
 * GainControl sets the flag from the entry speed, DoMove clears it once Slide has brought velocity
 * x to zero, and animation and facing read it. Nothing here sets it again before the next
 * GainControl.
 */
#include "character/movements/ground/GroundMovement_CrouchWithSlideAndCrawl.hpp"

#include <cmath>

#include "character/core/Character.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_CrouchWithSlideAndCrawl::Info() {
    static const MovementInfo info("Crouch/With Slide and Crawl", "Crouch that slides at speed, then crawls.");
    return info;
}

Movement* GroundMovement_CrouchWithSlideAndCrawl::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    if (ReadMovementData(*this, data)) {
        // The inherited slide and crouch values are read after this class's own data was accepted;
        // otherwise they keep what they had.
        ReadMovementData<GroundMovement_CrouchWithSlide>(*this, data);
        ReadMovementData<GroundMovement_Crouch>(*this, data);
    }
    BindParts();
    return this;
}

void GroundMovement_CrouchWithSlideAndCrawl::GainControl() {
    GroundMovement_CrouchWithSlide::GainControl();
    // The absolute value lets a leftward entry slide too: with a minimum of 3, both -3 and 3
    // qualify.
    sliding = character && std::fabs(character->Velocity().x) >= minimumSpeedForSlide;
    horizontal = 0;
}

void GroundMovement_CrouchWithSlideAndCrawl::DoMove() {
    if (!character) return;
    if (sliding) {
        horizontal = 0;
        Slide();
        if (character->Velocity().x == 0) sliding = false;
        return;
    }
    Crawl(crawlSpeed, horizontal);
}

AnimationState GroundMovement_CrouchWithSlideAndCrawl::GetAnimationState() const {
    if (sliding) return AnimationState::CROUCH_SLIDE;
    return horizontal != 0 && crawlSpeed != 0 ? AnimationState::CROUCH_WALK : AnimationState::CROUCH;
}

int GroundMovement_CrouchWithSlideAndCrawl::FacingDirection() const {
    if (!character || sliding) return 0;
    return character->IsGravityFlipped() ? -horizontal : horizontal;
}

}  // namespace Stridekit
