/*
 * Picks a grapple shot's direction and muzzle offset from digital input, velocity and facing. The
 * two use different tests: sideways motion alone can angle the direction, while the angled offset
 * needs horizontal input held.
 */
#include "kit/projectiles/GrappleAimer.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"

namespace Stridekit {

bool GrappleAimer::HorizontalHeld(IMob& mob) {
    auto* character = dynamic_cast<Character*>(&mob);
    Input* input = character ? character->GetInput() : nullptr;
    return input && input->HorizontalAxisDigital() != 0;
}

Engine::Vec2 GrappleAimer::GetAimDirection(IMob& mob) {
    auto* character = dynamic_cast<Character*>(&mob);
    Input* input = character ? character->GetInput() : nullptr;
    const bool horizontal = input && input->HorizontalAxisDigital() != 0;
    const bool up = input && input->VerticalAxisDigital() > 0;
    const bool moving = mob.Velocity().x != 0;
    if (horizontal || (!up && moving)) {
        // Facing right in the air at 4 units/s with a factor of 0.1, (1.4, 1) is normalized, a
        // flatter aim than 45 degrees.
        const float bend = mob.Grounded() ? 0.0f : mob.Velocity().x * speedAffectsAngleFactor;
        return Engine::Vec2{static_cast<float>(mob.LastFacedDirection()) + bend, 1}.Normalized();
    }
    return {0, 1};
}

Engine::Vec2 GrappleAimer::GetAimOffset(IMob& mob) {
    Engine::Vec2 result = HorizontalHeld(mob) ? offsetFortyFive : offset;
    if (mob.LastFacedDirection() == -1) result.x = -result.x;
    return result;
}

}  // namespace Stridekit
