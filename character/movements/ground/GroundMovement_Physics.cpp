/*
 * Moves a character along the ground with momentum kept in the character's own x velocity. DoMove
 * runs in a fixed order: drag, input acceleration, the clamp to maxSpeed, the stop at low speed,
 * then the translation. Slope force is added by a separate call, ApplySlopeForce. Both kinds of
 * force set hasAppliedForce, which keeps Quiesce from stopping a character that is being pushed,
 * and the end of the move clears it. The steps are separate methods so that derived movements can
 * recombine them.
 */
#include "character/movements/ground/GroundMovement_Physics.hpp"

#include <cmath>
#include <numbers>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_Physics::Info() {
    static const MovementInfo info("Physics/Standard",
                                   "Ground movement with acceleration, friction, slopes that pull downhill and a "
                                   "speed below which the character comes to rest.");
    return info;
}

Movement* GroundMovement_Physics::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

Input* GroundMovement_Physics::CharacterInput() const { return character ? character->GetInput() : nullptr; }

int GroundMovement_Physics::DigitalInput() const {
    Input* input = CharacterInput();
    return input ? input->HorizontalAxisDigital() : 0;
}

float GroundMovement_Physics::AnalogueInput() const {
    Input* input = CharacterInput();
    return input ? input->HorizontalAxis() : 0.0f;
}

float GroundMovement_Physics::DragFactor() const {
    const float ground = character ? character->Friction() : -1.0f;
    // A ground friction of exactly -1 means none was reported. A ground friction of 0 is a real
    // value and gives no drag at all.
    return ground == -1.0f ? friction : ground;
}

void GroundMovement_Physics::Drag(float factor) {
    const float vx = character->Velocity().x;
    const float t = TimeManager::FrameTime();
    if (vx > 0) {
        // The loss is proportional to speed: at 8 with factor 5 and a frame of 0.02 s, 8 - 0.02 *
        // 5 * 8 = 7.2. When t * factor exceeds 1 the result would change sign, so it is held at 0
        // instead of pushing the character backwards.
        const float slowed = vx - t * factor * vx;
        character->SetVelocityX(slowed < 0 ? 0.0f : slowed);
    } else if (vx < 0) {
        const float slowed = vx - t * factor * vx;
        character->SetVelocityX(slowed > 0 ? 0.0f : slowed);
    }
}

void GroundMovement_Physics::AccelerateByInput(bool analogue) {
    const int digital = DigitalInput();
    // The threshold uses the digital axis even in analogue mode, so a stick deflection that reads
    // as digital 0 gives no acceleration, while a slight one that reads as 1 passes and is then
    // scaled by the analogue value.
    if (!(std::fabs(acceleration * static_cast<float>(digital)) > ignoreForce)) return;
    const float input = analogue ? AnalogueInput() : static_cast<float>(digital);
    character->SetVelocityX(character->Velocity().x + input * acceleration * TimeManager::FrameTime());
    hasAppliedForce = true;
}

void GroundMovement_Physics::ClampToMaxSpeed() {
    const float vx = character->Velocity().x;
    if (vx > maxSpeed) character->SetVelocityX(maxSpeed);
    else if (vx < -maxSpeed) character->SetVelocityX(-maxSpeed);
}

void GroundMovement_Physics::Quiesce() {
    const float speed = std::fabs(character->Velocity().x);
    // Without the flag, a character starting from rest could have its first small gain in speed
    // removed every frame and never get going.
    if (!hasAppliedForce && speed > 0 && speed < quiesceSpeed) character->SetVelocityX(0);
}

void GroundMovement_Physics::TranslateAlongGround() {
    character->Translate(character->Velocity().x * TimeManager::FrameTime(), 0, false);
    // Cleared only after Quiesce has read it; a slope force added between two moves therefore
    // counts for the later one.
    hasAppliedForce = false;
}

void GroundMovement_Physics::AccelerateClampAndQuiesce(bool translate) {
    AccelerateByInput(useAnalogueInput);
    ClampToMaxSpeed();
    Quiesce();
    if (translate) TranslateAlongGround();
    else hasAppliedForce = false;
}

void GroundMovement_Physics::DoMove() {
    if (!character) return;
    Drag(DragFactor());
    AccelerateClampAndQuiesce(true);
}

void GroundMovement_Physics::AddSlopeForce(float force) {
    if (!(std::fabs(force) > ignoreForce)) return;
    character->AddVelocity(force * TimeManager::FrameTime(), 0, false);
    hasAppliedForce = true;
}

void GroundMovement_Physics::ApplySlopeForce() {
    if (!character) return;
    constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
    float s = 0;
    if (character->rotateToSlopes && character->SlopeActualRotation() != 0) {
        s = std::sin(character->SlopeActualRotation() * toRadians);
    } else if (!character->rotateToSlopes && character->calculateSlopes && character->SlopeTargetRotation() != 0) {
        // The target rotation enters with the opposite sign to the actual rotation used above.
        s = std::sin(-character->SlopeTargetRotation() * toRadians);
    } else {
        // Level ground, or slopes that are neither calculated nor rotated to, add no force.
        return;
    }
    // With gravity -20, an actual rotation of 30 degrees and a factor of 0.5, the force is -20 *
    // 0.5 * 0.5 = -5; AddSlopeForce drops it if its size doesn't exceed ignoreForce.
    AddSlopeForce(character->Gravity() * s * slopeAccelerationFactor);
}

void GroundMovement_Physics::PostCollisionDoMove() {
    if (Enabled() && stickToGround) SnapToGround();
}

AnimationState GroundMovement_Physics::StateFor(AnimationState moving) const {
    if (!character) return AnimationState::IDLE;
    const float vx = character->Velocity().x;
    // Speed is tested before input, so a character just starting to move still reports IDLE until
    // it reaches quiesceSpeed.
    if (std::fabs(vx) < quiesceSpeed) return AnimationState::IDLE;
    const int input = DigitalInput();
    if (input == 0) return AnimationState::SLIDE;
    if ((input == 1 && vx < 0) || (input == -1 && vx > 0)) return AnimationState::SLIDE_DIR_CHANGE;
    return moving;
}

AnimationState GroundMovement_Physics::GetAnimationState() const { return StateFor(AnimationState::WALK); }

int GroundMovement_Physics::FacingDirection() const { return DigitalInput(); }

}  // namespace Stridekit
