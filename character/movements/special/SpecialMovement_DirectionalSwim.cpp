/*
 * Drives a swimmer in any direction of the analog input, by strokes, by gentle swimming or by
 * both. Update runs two timers down while a swim is on: swimStrokeTimer spaces the strokes, and
 * limitVelocityTimer holds back the gentle push and its speed cap after a stroke. DoMove adds the
 * pushes, sinking and bottom walking to the character's velocity, then limits it and moves the
 * character. WantsToSwim decides whether the swim goes on, and LosingControl either pauses it for
 * a hit or ends it with an exit jump.
 */
#include "character/movements/special/SpecialMovement_DirectionalSwim.hpp"

#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

namespace {
// Speed 4 with rate 2 and dt 0.1 becomes 3.2. When rate × dt exceeds 1 the result would change
// sign, so it stops at 0 instead of reversing the swimmer.
float DragTowardsZero(float speed, float rate, float dt) {
    const float dragged = speed - speed * rate * dt;
    if ((speed > 0 && dragged < 0) || (speed < 0 && dragged > 0)) return 0;
    return dragged;
}
}  // namespace

const char* GetDescription(DirectionalSwimType type) {
    switch (type) {
        case DirectionalSwimType::AUTO_STROKE: return "Use strokes to swim automatically. No need to press a button.";
        case DirectionalSwimType::JUMP_TO_STROKE: return "Hover in place, use JUMP to stroke and thus swim.";
        case DirectionalSwimType::SWIM_PLUS_STROKE:
            return "Gently swim in any direction, press JUMP to stroke and swim faster.";
    }
    // Reached only by a value outside the enum.
    return "No information available.";
}

const MovementInfo& SpecialMovement_DirectionalSwim::Info() {
    static const MovementInfo info("Swim/Directional", "Swimming in any direction, with a surface mode.");
    return info;
}

Movement* SpecialMovement_DirectionalSwim::Init(Character& c) {
    SpecialMovement_Swim::Init(c);
    limitVelocityTimer = strokeSpeed * 0.5f;
    return this;
}

Movement* SpecialMovement_DirectionalSwim::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    // Set after the data is read, because strokeSpeed comes from it. A strokeSpeed of 1 delays the
    // first stroke by 0.5 seconds of swimming.
    swimStrokeTimer = strokeSpeed * 0.5f;
    limitVelocityTimer = strokeSpeed * 0.5f;
    return this;
}

void SpecialMovement_DirectionalSwim::Update() {
    if (!swimStarted) return;
    const float dt = TimeManager::FrameTime();
    if (swimStrokeTimer > 0) swimStrokeTimer -= dt;
    if (limitVelocityTimer > 0) limitVelocityTimer -= dt;
}

Engine::Vec2 SpecialMovement_DirectionalSwim::SwimDirection() const {
    Input* input = character ? character->GetInput() : nullptr;
    if (!input) return {};
    // Normalising makes a half-tilted stick push as hard as a full one, and a diagonal no harder
    // than a straight direction.
    return Engine::Vec2{input->HorizontalAxis(), input->VerticalAxis()}.Normalized();
}

bool SpecialMovement_DirectionalSwim::IsStroking() const {
    Input* input = character ? character->GetInput() : nullptr;
    switch (swimType) {
        case DirectionalSwimType::AUTO_STROKE: return true;
        // Holding jump repeats the stroke whenever the timer has run out, whereas the next type
        // needs a fresh press, and one made while the timer still runs gives no stroke.
        case DirectionalSwimType::JUMP_TO_STROKE: return input && input->JumpButton() == ButtonState::HELD;
        case DirectionalSwimType::SWIM_PLUS_STROKE: return input && input->JumpButton() == ButtonState::DOWN;
    }
    return false;
}

// Answers both WantsSpecialMove and ForceMaintainControl, so a jump press on the surface ends the
// two together.
bool SpecialMovement_DirectionalSwim::WantsToSwim() const {
    if (!swimStarted) return false;
    if (!isOnSurface) return true;
    Input* input = character ? character->GetInput() : nullptr;
    return !(input && input->JumpButton() == ButtonState::DOWN);
}

void SpecialMovement_DirectionalSwim::DoMove() {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    Input* input = character->GetInput();
    const Engine::Vec2 direction = SwimDirection();
    const float directionLength = direction.Length();
    const bool stroking = IsStroking();
    const bool gentle = swimType == DirectionalSwimType::SWIM_PLUS_STROKE;
    // On the surface a push never lifts the swimmer further.
    auto push = [&](Engine::Vec2 d) {
        if (isOnSurface && d.y > 0) d.y = 0;
        character->AddVelocity(d.x, d.y, true);
    };

    // Falling below the gentle speed ends the stroke's grace period early, so the gentle push can
    // start again.
    if (character->Velocity().Length() < swimSpeed) limitVelocityTimer = 0;

    // Only the x part of strokeAcceleration counts; it scales both axes of the direction.
    const Engine::Vec2 d = direction * strokeAcceleration.x;
    if (swimStrokeTimer <= 0 && stroking) {
        swimStrokeTimer = strokeSpeed;
        limitVelocityTimer = strokeSpeed * 25.0f;
        push(d);
    } else if (gentle && limitVelocityTimer <= 0 && directionLength > 0.01f) {
        push(d * 0.5f);
    }

    // Sinking while not swimming anywhere.
    if (!character->Grounded() && (directionLength < 0.01f || (!stroking && !gentle)) &&
        (swimStrokeTimer <= strokeSpeed / 2.5f || !character->WouldHitHeadThisFrame())) {
        // With a strokeSpeed of 1, sinking is held off for the first 0.6 seconds after a stroke
        // only if the head would hit something.
        character->AddVelocity(0, swimGravity * dt, false);
        const float vy = character->Velocity().y;
        // Velocities here are negative downwards: past a terminal velocity of -3, a vy of -4 with
        // drag 2 and dt 0.1 gets 0.8 back and becomes -3.2.
        if (vy < swimTerminalVelocity) character->AddVelocity(0, -(vy * drag * dt), false);
        if (character->Velocity().y > 0) character->SetVelocityY(0);
    }

    // Walking on the bottom.
    if (character->Grounded() || (swimGravity < 0 && swimStrokeTimer <= 0 && !stroking))
        character->AddVelocity(xAcceleration * static_cast<float>(input ? input->HorizontalAxisDigital() : 0) * dt, 0,
                               false);

    Engine::Vec2 v = character->Velocity();
    // The cap applies only to gentle swimming outside the grace period; a stroke's extra speed is
    // worn down by drag instead.
    if (gentle && directionLength > 0.01f && limitVelocityTimer <= 0 && v.Length() > swimSpeed) {
        v = v.Normalized() * swimSpeed;
    } else {
        v.x = DragTowardsZero(v.x, drag, dt);
        v.y = DragTowardsZero(v.y, drag, dt);
    }
    // Pushes are already kept level on the surface, but upward speed from before reaching it must
    // go too.
    if (isOnSurface && v.y > 0) v.y = 0;
    // The limit holds for the whole speed, so a diagonal keeps its direction.
    if (v.Length() > maxSpeedInX) v = v.Normalized() * maxSpeedInX;
    character->SetVelocityX(v.x);
    character->SetVelocityY(v.y);
    v = character->Velocity();
    character->Translate(v.x * dt, v.y * dt, true);
}

void SpecialMovement_DirectionalSwim::LosingControl() {
    // A hit or a death in the water interrupts the swim without leaving it: no exit jump, and
    // the swim takes control again when the hurt reaction is over.
    if (character && character->HandingControlToHit()) {
        swimStrokeTimer = strokeSpeed * 0.5f;
        limitVelocityTimer = strokeSpeed * 0.5f;
        return;
    }
    swimStarted = false;
    if (character) {
        // Cleared before the exit jump, so that the jump does not start with the swim's speed.
        character->SetVelocityX(0);
        character->SetVelocityY(0);
    }
    swimStrokeTimer = strokeSpeed * 0.5f;
    limitVelocityTimer = strokeSpeed * 0.5f;
    if (auto* air = character ? dynamic_cast<AirMovement*>(character->DefaultAirMovement()) : nullptr)
        air->DoOverridenJump(ExitJumpHeight, 2);
}

Engine::Vec2 SpecialMovement_DirectionalSwim::SwimFacingDirection() const {
    if (character && (swimType == DirectionalSwimType::SWIM_PLUS_STROKE || IsStroking())) {
        if (faceInHeldDirection) {
            Input* input = character->GetInput();
            const Engine::Vec2 held =
                input ? Engine::Vec2{input->HorizontalAxis(), input->VerticalAxis()} : Engine::Vec2{};
            if (held.x != 0 || held.y != 0) return held.Normalized();
        } else {
            // A slow drift gives no dependable direction, so below the minimum speed the sprite
            // falls through to upright.
            const Engine::Vec2 v = character->Velocity();
            if (v.Length() >= MinSpeedForRotate) return v.Normalized();
        }
    }
    return {0, 1};
}

}  // namespace Stridekit
