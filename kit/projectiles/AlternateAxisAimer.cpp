/*
 * Reads the character's alternate axes and turns them into an aim direction for the configured
 * aiming type. A crouch that blocks aiming is checked first and gives the straight-ahead direction
 * whatever the stick says. Mobs that are not characters, and other aiming types, log an error and
 * get a zero vector.
 */
#include "kit/projectiles/AlternateAxisAimer.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

Engine::Vec2 AlternateAxisAimer::EightWayAimDirectionAlt(Character& character) {
    Input* input = character.GetInput();
    const Engine::Vec2 d = input ? Engine::Vec2{static_cast<float>(input->AltHorizontalAxisDigital()),
                                                static_cast<float>(input->AltVerticalAxisDigital())}
                                 : Engine::Vec2{};
    // A centred stick or a missing input aims ahead; right and up together give (1, 1), which is
    // not scaled to unit length.
    return d.x == 0 && d.y == 0 ? Ahead(character) : d;
}

Engine::Vec2 AlternateAxisAimer::GetAimDirection(IMob& mob) {
    auto* character = dynamic_cast<Character*>(&mob);
    if (!character) {
        Engine::Console::Error("The AlternateAxisAimer can only be attached to characters.");
        return {0, 0};
    }
    if (CrouchBlocksAim(mob)) return Ahead(mob);
    switch (aimType) {
        case ProjectileAimingTypes::EIGHT_WAY: return EightWayAimDirectionAlt(*character);
        case ProjectileAimingTypes::SIX_WAY: return SixWay(EightWayAimDirectionAlt(*character), mob);
        case ProjectileAimingTypes::ANGLED: {
            Input* input = character->GetInput();
            if (!input) return {0, 0};
            // Axes of 0.3 and 0.4 become (0.6, 0.8). This case has no straight-ahead fallback for
            // a centred stick.
            return Engine::Vec2{input->AltHorizontalAxis(), input->AltVerticalAxis()}.Normalized();
        }
        default: break;
    }
    Engine::Console::Error("The AlternateAxisAimer only supports ANGLED, EIGHT_WAY or SIX_WAY aiming.");
    return {0, 0};
}

}  // namespace Stridekit
