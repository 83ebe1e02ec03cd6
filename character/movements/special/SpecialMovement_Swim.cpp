/*
 * Moves a swimming character with its own drag, acceleration and gravity, plus strokes on the jump
 * button. DoMove first tries a stroke, then MoveInX and MoveInY update the velocity and translate
 * the character by it. The stroke timer is shared: Update runs it down while swimming is started,
 * DoMove allows a stroke when it has run out, and the gravity step reads it to see how recent the
 * stroke is.
 */
#include "character/movements/special/SpecialMovement_Swim.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

namespace {
/// Moves a speed towards 0 by speed * rate * dt without passing 0.
float DragTowardsZero(float speed, float rate, float dt) {
    // Speed 4 with rate 2 and dt 0.1 gives 3.2. With rate 20 the result would be -4, past zero, so
    // 0 is returned and drag cannot reverse the motion.
    const float dragged = speed - speed * rate * dt;
    if ((speed > 0 && dragged < 0) || (speed < 0 && dragged > 0)) return 0;
    return dragged;
}
}  // namespace

const MovementInfo& SpecialMovement_Swim::Info() {
    static const MovementInfo info("Swim/Basic", "Side-on swimming with strokes on the jump button.");
    return info;
}

Movement* SpecialMovement_Swim::Init(Character& c) {
    AssignReferences(c);
    // Starting at half an interval delays the first stroke: with a strokeSpeed of 1 it comes after
    // 0.5 seconds of swimming.
    swimStrokeTimer = strokeSpeed * 0.5f;
    return this;
}

Movement* SpecialMovement_Swim::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    swimStrokeTimer = strokeSpeed * 0.5f;
    return this;
}

void SpecialMovement_Swim::Update() {
    if (!swimStarted) return;
    const float dt = TimeManager::FrameTime();
    if (swimStrokeTimer > 0) swimStrokeTimer -= dt;
}

void SpecialMovement_Swim::DoMove() {
    if (!character) return;
    Input* input = character->GetInput();
    // HELD makes strokes repeat for as long as the button is down, one per strokeSpeed seconds.
    if (swimStrokeTimer <= 0 && input && input->JumpButton() == ButtonState::HELD) {
        swimStrokeTimer = strokeSpeed;
        character->AddVelocity(strokeAcceleration.x * static_cast<float>(character->LastFacedDirection()), 0, true);
        // The vertical speed is replaced, not added to, so a stroke lifts equally well out of a
        // fast sinking motion.
        character->SetVelocityY(strokeAcceleration.y);
    }
    MoveInX();
    MoveInY();
}

void SpecialMovement_Swim::MoveInX() {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    Input* input = character->GetInput();
    float vx = DragTowardsZero(character->Velocity().x, drag, dt);
    vx += xAcceleration * static_cast<float>(input ? input->HorizontalAxisDigital() : 0) * dt;
    // The limit comes after drag and input, so it also trims the sideways push of a stroke.
    // maxSpeedInX must not be negative, or the clamp bounds would be reversed.
    vx = std::clamp(vx, -maxSpeedInX, maxSpeedInX);
    character->SetVelocityX(vx);
    character->Translate(vx * dt, 0, true);
}

void SpecialMovement_Swim::MoveInY() {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    if (!character->Grounded()) {
        // A stroke that is still rising into a ceiling is not pulled back down.
        const bool risingIntoCeiling = swimStrokeTimer > strokeSpeed / 2.5f && character->WouldHitHeadThisFrame();
        // With a strokeSpeed of 1, the exception holds while the timer is above 0.4, roughly the
        // first 0.6 seconds of a stroke.
        if (!risingIntoCeiling) character->AddVelocity(0, swimGravity * dt, false);
    }
    // The terminal velocity is a lower bound: at -4, a speed of -5 is raised to -4.
    if (character->Velocity().y < swimTerminalVelocity) character->SetVelocityY(swimTerminalVelocity);
    character->Translate(0, character->Velocity().y * dt, true);
}

void SpecialMovement_Swim::LosingControl() {
    // A hit or a death in the water interrupts the swim: no exit jump out of it.
    if (character && character->HandingControlToHit()) {
        swimStrokeTimer = strokeSpeed * 0.5f;
        return;
    }
    if (character) {
        // Clearing the speed first means the exit jump does not start with leftover swimming
        // velocity. The interrupted case above returns before this and keeps its velocity.
        character->SetVelocityX(0);
        character->SetVelocityY(0);
    }
    swimStrokeTimer = strokeSpeed * 0.5f;
    if (auto* air = character ? dynamic_cast<AirMovement*>(character->DefaultAirMovement()) : nullptr)
        air->DoOverridenJump(ExitJumpHeight, 2);
}

void SpecialMovement_Swim::StartSwim() {
    swimStarted = true;
    isOnSurface = false;
}

void SpecialMovement_Swim::StopSwim() {
    swimStarted = false;
    isOnSurface = false;
}

void SpecialMovement_Swim::SurfaceSwim() {
    Engine::Console::Warning("Basic swim doesn't support 'swimming on surface', use Swim/Directional.");
}

int SpecialMovement_Swim::FacingDirection() const {
    Input* input = character ? character->GetInput() : nullptr;
    return input ? input->HorizontalAxisDigital() : 0;
}

bool SpecialMovement_Swim::UsesGroundAnimation() const {
    // Checking both pointers here lets the two animation methods below dereference them without
    // further tests.
    return useGroundMovementWhenGrounded && character && character->Grounded() && character->DefaultGroundMovement();
}

AnimationState SpecialMovement_Swim::GetAnimationState() const {
    if (UsesGroundAnimation()) return character->DefaultGroundMovement()->GetAnimationState();
    // Slow sideways motion, such as 1.4 either way, shows this state even during a stroke.
    if (!character || std::fabs(character->Velocity().x) < 1.5f) return AnimationState::SWIM_ALT_0;
    if (InFirstHalfOfStroke()) return isOnSurface ? AnimationState::SWIM_SURFACE_STROKE : AnimationState::SWIM_STROKE;
    return isOnSurface ? AnimationState::SWIM_SURFACE : AnimationState::SWIM;
}

int SpecialMovement_Swim::AnimationPriority() const {
    if (UsesGroundAnimation()) return character->DefaultGroundMovement()->AnimationPriority();
    // The first half of a stroke gets the higher number, 5 instead of 1.
    return InFirstHalfOfStroke() ? 5 : 1;
}

}  // namespace Stridekit
