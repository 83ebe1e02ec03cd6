/*
 * Holds the stateless calculations behind the jumps. Callers keep the state, such as the held
 * timer and the starting height, and pass it in; the functions read the character's input and
 * gravity and write its velocity. None of them moves the character, so the caller must translate
 * it afterwards.
 */
#include "character/movements/air/AirMovement_JumpHelpers.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Transform.hpp"

namespace Stridekit::JumpHelpers {

float TakeOffSpeed(float gravity, float factor, float height) {
    // This is v² = 2gh with downward gravity negative: gravity -20, factor 1 and height 2.5 give
    // 100, so the speed is 10.
    const float product = -2.0f * gravity * factor * height;
    return product > 0 ? std::sqrt(product) : 0.0f;
}

bool Pressed(ButtonState state) { return state == ButtonState::DOWN || state == ButtonState::HELD; }

ButtonState JumpButton(const Character& c) {
    Input* input = c.GetInput();
    return input ? input->JumpButton() : ButtonState::NONE;
}

int HorizontalDigital(const Character& c) {
    Input* input = c.GetInput();
    return input ? input->HorizontalAxisDigital() : 0;
}

void ApplyJumpGravity(Character& c, float risingFactor) {
    if (c.Grounded() && c.Velocity().y <= 0) return;
    const float t = TimeManager::FrameTime();
    const float g = c.DefaultGravity();
    // A velocity of exactly 0 still uses the rising factor.
    c.AddVelocity(0, c.Velocity().y < 0 ? t * g : t * g * risingFactor, false);
}

void HoldVariableHeight(Character& c, ButtonState jump, float& heldTimer, float accelerationTime, float minHeight,
                        float maxHeight, float startY, float risingFactor) {
    if (!Pressed(jump)) {
        heldTimer = 0;
        return;
    }
    // The caller must set heldTimer above 0 at take-off. Once it runs out or the rise ends, the
    // jump is left to gravity.
    if (!(heldTimer > 0) || !(c.Velocity().y > 0)) return;
    heldTimer -= TimeManager::FrameTime();
    // k is the share of the hold already used: with accelerationTime 0.4 and 0.3 left, k is 0.25,
    // and heights 1 to 3 give a target of 1.5.
    const float k =
        accelerationTime > 0 ? std::clamp((accelerationTime - heldTimer) / accelerationTime, 0.0f, 1.0f) : 1.0f;
    const float target = minHeight + (maxHeight - minHeight) * k;
    const float remaining = target - (c.GetTransform().Position().y - startY);
    if (remaining < 0) c.SetVelocityY(0);
    else c.SetVelocityY(std::sqrt(std::max(0.0f, remaining * -2.0f * c.DefaultGravity() * risingFactor)));
}

float Approach(float velocity, float target, float acceleration, float deceleration, float dt) {
    // Turning round counts as slowing down: from 3 towards -5 the deceleration applies until the
    // velocity reaches 0 or changes sign, then the acceleration.
    const bool speedingUp =
        target != 0 && (velocity == 0 || (velocity > 0) == (target > 0)) && std::fabs(velocity) < std::fabs(target);
    const float step = (speedingUp ? acceleration : deceleration) * dt;
    if (velocity < target) return std::min(velocity + step, target);
    if (velocity > target) return std::max(velocity - step, target);
    return velocity;
}

}  // namespace Stridekit::JumpHelpers
