#pragma once
#include "character/input/ButtonState.hpp"

namespace Stridekit {

class Character;

/// Arithmetic the jumping air movements share: take-off speeds, the jump gravity, the held part
/// of a variable-height jump and the horizontal inertia of the physics-like variants.
namespace JumpHelpers {

/// The speed that just rises `height` under `gravity` (negative) times `factor`; 0 when that is
/// impossible (gravity not downwards, a negative factor or height).
float TakeOffSpeed(float gravity, float factor, float height);
bool Pressed(ButtonState state);
/// The character's jump button, NONE without an input source.
ButtonState JumpButton(const Character& character);
/// The digital horizontal input, 0 without an input source.
int HorizontalDigital(const Character& character);
/// The character's default gravity (times `risingFactor` while rising) added over the frame,
/// unless the character stands on the ground and is not rising.
void ApplyJumpGravity(Character& character, float risingFactor);
/// The variable part of a jump while the button is held: the vertical velocity that just
/// reaches a target height growing from minHeight to maxHeight over accelerationTime. A
/// released button ends it for good (heldTimer 0).
void HoldVariableHeight(Character& character, ButtonState jump, float& heldTimer, float accelerationTime,
                        float minHeight, float maxHeight, float startY, float risingFactor);
/// Moves `velocity` towards `target` by `acceleration` per second while speeding up in the
/// target's direction, by `deceleration` per second otherwise, never past the target.
float Approach(float velocity, float target, float acceleration, float deceleration, float dt);

}  // namespace JumpHelpers
}  // namespace Stridekit
