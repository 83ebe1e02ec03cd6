/*
 * Turns a mob's state and input into a shot direction and a muzzle offset. GetAimDirection
 * dispatches on the aim type. The eight-way aim is the base for the six-way and four-way ones,
 * which reshape its result, so they share its crouch rule and its fallback to the facing. Digital
 * aims may come back unnormalized; Projectile::Arm normalizes what it is given.
 */
#include "kit/projectiles/ProjectileAimer.hpp"

#include <cmath>

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/Input.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace Stridekit {

Engine::Vec2 ProjectileAimer::Ahead(const IMob& mob) { return {static_cast<float>(mob.LastFacedDirection()), 0}; }

bool ProjectileAimer::CrouchBlocksAim(const IMob& mob) const {
    return mob.GetAnimationState() == AnimationState::CROUCH && !canAimWhenCrouched;
}

// Facing left, (0, 1) becomes (-1, 1) and (0, -1) becomes (-1, -1); directions with a horizontal
// part pass through unchanged.
Engine::Vec2 ProjectileAimer::SixWay(Engine::Vec2 d, const IMob& mob) {
    const float faced = static_cast<float>(mob.LastFacedDirection());
    if (d.x == 0 && d.y > 0) return {faced, 1};
    if (d.x == 0 && d.y < 0) return {faced, -1};
    return d;
}

// A tie goes to the horizontal: (1, 1) gives (1, 0), while (0, -1) stays vertical. The zero check
// keeps a zero input from turning into an aim to the left.
Engine::Vec2 ProjectileAimer::FourWay(Engine::Vec2 d) {
    if (std::fabs(d.y) > std::fabs(d.x)) return {0, d.y > 0 ? 1.0f : -1.0f};
    if (d.x == 0) return {0, 0};
    return {d.x > 0 ? 1.0f : -1.0f, 0};
}

Engine::Vec2 ProjectileAimer::GetAimDirection(IMob& character) {
    switch (aimType) {
        case ProjectileAimingTypes::NONE: return Ahead(character);
        case ProjectileAimingTypes::MOUSE: return MouseAimDirection(character);
        case ProjectileAimingTypes::EIGHT_WAY: return EightWayAimDirection(character);
        case ProjectileAimingTypes::SIX_WAY: return SixWayAimDirection(character);
        case ProjectileAimingTypes::FOUR_WAY: return FourWayAimDirection(character);
        case ProjectileAimingTypes::ANGLED:
            // Only x follows the facing: an angle of (1, 1) facing left aims along about (-0.71,
            // 0.71).
            return Engine::Vec2{angle.x * static_cast<float>(character.LastFacedDirection()), angle.y}.Normalized();
    }
    return {0, 0};
}

Engine::Vec2 ProjectileAimer::GetAimOffset(IMob& mob) {
    Engine::Vec2 result = mob.GetAnimationState() == AnimationState::CROUCH ? crouchOffset : offset;
    // Offsets are set up for facing right, so the left side mirrors x and keeps the height.
    if (mob.LastFacedDirection() == -1) result.x = -result.x;
    return result;
}

Engine::Vec2 ProjectileAimer::EightWayAimDirection(IMob& mob) {
    auto* character = dynamic_cast<Character*>(&mob);
    if (!character) {
        Engine::Console::Error("Tried to get eight-way input but provided component was not a Character!");
        return {0, 0};
    }
    // Comes before the input is read, so a crouching character that may not aim shoots ahead
    // whatever is held.
    if (CrouchBlocksAim(mob)) return Ahead(mob);
    Input* input = character->GetInput();
    const Engine::Vec2 d = input ? Engine::Vec2{static_cast<float>(input->HorizontalAxisDigital()),
                                                static_cast<float>(input->VerticalAxisDigital())}
                                 : Engine::Vec2{};
    // A missing input reads as (0, 0) and, like a released stick, falls back to the facing.
    return d.x == 0 && d.y == 0 ? Ahead(mob) : d;
}

Engine::Vec2 ProjectileAimer::SixWayAimDirection(IMob& mob) {
    if (!dynamic_cast<Character*>(&mob)) {
        Engine::Console::Error("Tried to get six-way input but provided component was not a Character!");
        return {0, 0};
    }
    return SixWay(EightWayAimDirection(mob), mob);
}

Engine::Vec2 ProjectileAimer::FourWayAimDirection(IMob& mob) {
    if (!dynamic_cast<Character*>(&mob)) {
        Engine::Console::Error("Tried to get four-way input but provided component was not a Character!");
        return {0, 0};
    }
    return FourWay(EightWayAimDirection(mob));
}

Engine::Vec2 ProjectileAimer::MouseAimDirection(IMob& mob) {
    auto* character = dynamic_cast<Character*>(&mob);
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!character || !camera) return {0, 0};
    // The mouse position is in screen space, so the character is projected there before
    // subtracting. No crouch or facing rule applies to this aim.
    const Engine::Vec3 screen = camera->WorldToScreenPoint(character->GetTransform().Position());
    return (Engine::Input::MousePosition() - screen.xy()).Normalized();
}

}  // namespace Stridekit
