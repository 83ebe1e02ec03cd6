/*
 * Turns the speed the character already has into a slide that drag wears down. ApplySlopeForce can
 * add speed on a slope and sets hasAppliedForce; the next Slide reads that flag to decide whether
 * a very slow slide may be stopped, then clears it.
 */
#include "character/movements/ground/GroundMovement_CrouchWithSlide.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/Math.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_CrouchWithSlide::Info() {
    static const MovementInfo info("Crouch/With Slide", "Crouch that slides when taken at speed.");
    return info;
}

Movement* GroundMovement_CrouchWithSlide::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    // The slide's own values are read first, and the base crouch's only if that read returns true.
    if (ReadMovementData(*this, data)) ReadMovementData<GroundMovement_Crouch>(*this, data);
    BindParts();
    return this;
}

bool GroundMovement_CrouchWithSlide::WantsGroundControl() {
    if (!GroundMovement_Crouch::WantsGroundControl()) return false;
    // The minimum speed matters only for starting; an active slide may slow below it and remain a
    // crouch.
    return character->ActiveMovement() == this || std::fabs(character->Velocity().x) >= minimumSpeedForSlide;
}

bool GroundMovement_CrouchWithSlide::ForceMaintainControl() {
    return Enabled() && character && character->Grounded() && HeadBlocked();
}

void GroundMovement_CrouchWithSlide::Slide() {
    const float dt = TimeManager::FrameTime();
    float vx = character->Velocity().x;
    const float f = DragFactor(friction);
    // Speed 4 with drag 5 and a frame of 0.02 drops to 3.6. The limit at 0 keeps a long frame from
    // reversing the slide.
    if (vx > 0) vx = std::max(0.0f, vx - dt * f * vx);
    else if (vx < 0) vx = std::min(0.0f, vx - dt * f * vx);
    vx = std::clamp(vx, -maxSpeed, maxSpeed);
    // A slope push can be smaller than quiesceSpeed in one frame, so stopping here would keep the
    // character from ever starting to slide down.
    if (!hasAppliedForce && vx != 0 && std::fabs(vx) < quiesceSpeed) vx = 0;
    character->SetVelocityX(vx);
    character->Translate(vx * dt, 0, false);
    hasAppliedForce = false;
}

void GroundMovement_CrouchWithSlide::DoMove() {
    if (character) Slide();
}

void GroundMovement_CrouchWithSlide::ApplySlopeForce() {
    if (!character) return;
    float s = 0;
    if (character->rotateToSlopes && character->SlopeActualRotation() != 0)
        s = std::sin(character->SlopeActualRotation() * Engine::Deg2Rad);
    else if (!character->rotateToSlopes && character->calculateSlopes && character->SlopeTargetRotation() != 0)
        s = std::sin(-character->SlopeTargetRotation() * Engine::Deg2Rad);
    else return;
    const float force = character->Gravity() * s * slopeAccelerationFactor;
    // Pushes no stronger than ignoreForce are dropped without setting the flag, so a gentle slope
    // lets the slide come to rest.
    if (std::fabs(force) > ignoreForce) {
        character->AddVelocity(force * TimeManager::FrameTime(), 0, false);
        hasAppliedForce = true;
    }
}

AnimationState GroundMovement_CrouchWithSlide::GetAnimationState() const {
    return character && character->Velocity().x != 0 ? AnimationState::CROUCH_SLIDE : AnimationState::CROUCH;
}

}  // namespace Stridekit
