/*
 * Replaces the jump with a straight warp: WantsJump accepts a press, DoJump fixes a direction and
 * a distance, and DoMove spends that distance frame by frame. The `warping` flag ties the methods
 * together, since it holds control, switches gravity off and refuses a further press. A warp ends
 * through EndWarp, whether it ran its full distance, met a side collision or lost control. Update
 * runs the cooldown down and gives the warps back on the ground.
 */
#include "character/movements/air/AirMovement_TeleportJump.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/core/ICharacterHealth.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

const MovementInfo& AirMovement_TeleportJump::Info() {
    static const MovementInfo info("Special/Teleport Jump", "Short warps in the aimed direction instead of a jump.");
    return info;
}

// Looks for a health component only when isInvincible is already set, so switching the flag on
// later has no effect until Init runs again.
void AirMovement_TeleportJump::BindHealth() {
    health = nullptr;
    if (!isInvincible || !character) return;
    health = dynamic_cast<Engine::Component*>(character->Owner().GetComponent<ICharacterHealth>());
    if (!health.Get())
        Engine::Console::Warning("Teleport Jump couldn't find a character health and thus can't set invincibility.");
}

ICharacterHealth* AirMovement_TeleportJump::Health() const { return dynamic_cast<ICharacterHealth*>(health.Get()); }

Movement* AirMovement_TeleportJump::Init(Character& c) {
    AssignReferences(c);
    BindHealth();
    return this;
}

Movement* AirMovement_TeleportJump::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    // Must follow ReadMovementData, because BindHealth decides by the isInvincible value just
    // read.
    BindHealth();
    return this;
}

void AirMovement_TeleportJump::Update() {
    if (cooldown > 0) cooldown -= TimeManager::FrameTime();
    // A warp that starts on the ground is still grounded in its first frames; without the
    // `warping` test its count would be wiped at once.
    if (character && !warping && character->Grounded()) warpCount = 0;
}

bool AirMovement_TeleportJump::WantsJump() {
    if (!Enabled() || !character || warping || warpCount >= maxWarpCount || cooldown > 0) return false;
    Input* input = character->GetInput();
    if (!input) return false;
    const ButtonState trigger = controlType == TeleportJumpControlType::ACTION_BUTTON
                                    ? input->GetActionButtonState(actionButton)
                                    : input->JumpButton();
    return trigger == ButtonState::DOWN;
}

void AirMovement_TeleportJump::DoJump() {
    if (!character) return;
    Input* input = character->GetInput();
    Engine::Vec2 aim = input ? Engine::Vec2{static_cast<float>(input->HorizontalAxisDigital()),
                                            static_cast<float>(input->VerticalAxisDigital())}
                             : Engine::Vec2{};
    if (aim.x == 0 && aim.y == 0) aim = {static_cast<float>(character->LastFacedDirection()), 0};
    const float length = std::sqrt(aim.x * aim.x + aim.y * aim.y);
    // Scaled to length 1 so that a diagonal warp goes no further than a straight one: an aim of
    // (1, 1) has length 1.414 and becomes (0.707, 0.707).
    direction = {aim.x / length, aim.y / length};
    warping = true;
    remaining = warpDistance;
    ++warpCount;
    // Counted from the start of the warp: with 0.5 here, a warp of distance 4 at speed 20 lasts
    // 0.2 s and leaves 0.3 s to wait.
    cooldown = timeToNextWarp;
    if (isInvincible)
        if (ICharacterHealth* h = Health()) h->SetInvulnerable();
    StartTeleport.Raise(*this, eventArgs);
}

// The state is cleared and the velocity zeroed before the event is raised, so handlers find the
// warp over and can start from a standing character.
void AirMovement_TeleportJump::EndWarp(HandlerList<EventArgs>& event) {
    warping = false;
    remaining = 0;
    if (character) character->SetVelocity({0, 0});
    if (isInvincible)
        if (ICharacterHealth* h = Health()) h->SetVulnerable();
    event.Raise(*this, eventArgs);
}

void AirMovement_TeleportJump::DoMove() {
    if (!character || !warping) return;
    // The last step is cut to what is left: a distance of 3 at speed 20 with frames of 0.1 s moves
    // 2, then 1.
    const float step = std::min(warpSpeed * TimeManager::FrameTime(), remaining);
    character->SetVelocity(direction * warpSpeed);
    character->Translate(direction.x * step, direction.y * step, true);
    remaining -= step;
    // What the frame steps leave over from rounding is no reason for one more frame.
    if (remaining <= warpDistance * 1e-5f) EndWarp(EndTeleport);
}

void AirMovement_TeleportJump::PostCollisionDoMove() {
    // A purely vertical warp has no side to test, so it isn't interrupted here.
    if (!character || !warping || direction.x == 0) return;
    const RaycastType ahead = direction.x > 0 ? RaycastType::SIDE_RIGHT : RaycastType::SIDE_LEFT;
    if (CheckSideCollisions(*character, 1, ahead)) EndWarp(InterruptTeleport);
}

void AirMovement_TeleportJump::LosingControl() {
    if (warping) EndWarp(InterruptTeleport);
}

AnimationState AirMovement_TeleportJump::GetAnimationState() const {
    if (warping) return AnimationState::TELEPORT_JUMP;
    return character && character->Velocity().y < 0 ? AnimationState::FALL : AnimationState::AIRBORNE;
}

int AirMovement_TeleportJump::FacingDirection() const {
    // `direction` keeps its value after a warp, so `warping` has to be tested as well.
    if (!warping || direction.x == 0) return 0;
    return direction.x > 0 ? 1 : -1;
}

}  // namespace Stridekit
