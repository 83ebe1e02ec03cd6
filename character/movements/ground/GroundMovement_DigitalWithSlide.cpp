/*
 * Walks like the digital movement while there is input and lets the remaining velocity decay once
 * it stops. The slide has no state of its own: it continues from the character's velocity x, which
 * the walk left behind, and the animation shows a slide until that reaches zero.
 */
#include "character/movements/ground/GroundMovement_DigitalWithSlide.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_DigitalWithSlide::Info() {
    static const MovementInfo info("Digital/With Slide", "Digital walk that slides to a halt without input.");
    return info;
}

Movement* GroundMovement_DigitalWithSlide::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

void GroundMovement_DigitalWithSlide::DoMove() {
    if (!character) return;
    if (HorizontalInput() != 0) {
        GroundMovement_Digital::DoMove();
        return;
    }
    const float dt = TimeManager::FrameTime();
    const float ground = character->Friction();
    // A ground friction of -1 stands for none reported; a friction of 0 is used as it is and gives
    // no drag.
    const float f = ground == -1 ? friction : ground;
    float vx = character->Velocity().x;
    const float slowed = vx - vx * f * dt;
    // Drag slows the slide down but never turns it round.
    vx = (slowed > 0) == (vx > 0) ? slowed : 0.0f;
    // Proportional drag shrinks with the speed (4 at friction 5 and a 0.02 frame becomes 3.6), so
    // this cut-off ends the slide.
    if (std::fabs(vx) < quiesceSpeed) vx = 0;
    character->SetVelocityX(vx);
    character->Translate(vx * dt, 0, false);
}

AnimationState GroundMovement_DigitalWithSlide::GetAnimationState() const {
    if (HorizontalInput() != 0) return AnimationState::WALK;
    return character && character->Velocity().x != 0 ? AnimationState::SLIDE : AnimationState::IDLE;
}

}  // namespace Stridekit
