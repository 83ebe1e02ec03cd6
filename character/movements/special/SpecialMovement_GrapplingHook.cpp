/*
 * Fires a hook, lets the character swing from it and lets go again, as a state machine kept in
 * state. Launch casts a ray to fix where the hook will end, DoMove flies it there, and Latch or
 * Release follows depending on whether the ray hit. While swinging, Swing does its own gravity,
 * drag, rope length and velocity, then moves the character. PostCollisionDoMove places the hook
 * and rope objects afterwards, and each way of letting go passes through Release, which returns
 * the state to NONE and hides them.
 */
#include "character/movements/special/SpecialMovement_GrapplingHook.hpp"

#include <cmath>
#include <exception>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/serialization/ObjectTemplate.hpp"

namespace Stridekit {

namespace {
int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

/// A hidden copy of a template object, or none (reported) when it cannot be copied.
Engine::SceneObject* CopyOf(Engine::SceneObject* original) {
    if (!original) return nullptr;
    // A failed copy costs only the visuals: the users of the hook and rope handles check for null,
    // so the swing works without them.
    try {
        Engine::SceneObject* copy = Engine::Templates::Instantiate(*original);
        if (copy) copy->SetActive(false);
        return copy;
    } catch (const std::exception& e) {
        Engine::Console::Error(std::string("Grappling hook could not copy ") + original->Name() + ": " + e.what());
        return nullptr;
    }
}
}  // namespace

Movement* SpecialMovement_GrapplingHook::Init(Character& c) {
    AssignReferences(c);
    Setup();
    return this;
}

Movement* SpecialMovement_GrapplingHook::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    // Must follow ReadMovementData, which fills in the templates that Setup copies.
    Setup();
    return this;
}

void SpecialMovement_GrapplingHook::Setup() {
    aimer = character ? dynamic_cast<Engine::Component*>(character->Owner().GetComponentInChildren<IProjectileAimer>())
                      : nullptr;
    // The hook and rope are copied once here, so that firing makes nothing.
    if (!hook.Get()) hook = CopyOf(hookTemplate.Get());
    if (!rope.Get()) rope = CopyOf(ropeTemplate.Get());
}

// The handle stores a plain component, so the aimer interface is recovered by a cast; the result
// is null when there is none.
IProjectileAimer* SpecialMovement_GrapplingHook::Aimer() const { return dynamic_cast<IProjectileAimer*>(aimer.Get()); }

Engine::Vec2 SpecialMovement_GrapplingHook::HandPosition() const {
    if (!character) return {};
    const float facing = static_cast<float>(character->LastFacedDirection());
    // The offset is written for facing right and mirrored otherwise: (0.4, 0.9) becomes (-0.4,
    // 0.9) when facing left.
    return character->GetTransform().Position2D() + Engine::Vec2{handOffset.x * facing, handOffset.y};
}

bool SpecialMovement_GrapplingHook::Swinging() const {
    return state == GrapplingHookState::CLINGING || state == GrapplingHookState::AUTO_RETRACTING ||
           state == GrapplingHookState::SLINGSHOT;
}

bool SpecialMovement_GrapplingHook::WantsSpecialMove() {
    if (!character) return false;
    // A hook that is out keeps the movement wanted without any button; the press and the grounded
    // check matter only for a new launch.
    if (state != GrapplingHookState::NONE) return true;
    Input* input = character->GetInput();
    if (!input || input->ActionButton() != ButtonState::DOWN) return false;
    return canLaunchWhenGrounded || !character->Grounded();
}

void SpecialMovement_GrapplingHook::DoSpecialMove() {
    // The guard keeps a hook already in flight or holding from being fired again.
    if (state == GrapplingHookState::NONE) Launch();
}

void SpecialMovement_GrapplingHook::Launch() {
    const float facing = static_cast<float>(character->LastFacedDirection());
    Engine::Vec2 aim = Engine::Vec2{facing, 1};
    if (IProjectileAimer* a = Aimer()) aim = a->GetAimDirection(*character);
    aimDirection = aim.Normalized();
    // An aimer may return a zero direction, which a ray cannot use, so the forward and up diagonal
    // takes over.
    if (aimDirection.SqrLength() == 0) aimDirection = Engine::Vec2{facing, 1}.Normalized();
    const Engine::Vec2 origin = HandPosition();
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(origin, aimDirection, maxDistance, character->geometryLayerMask);
    willHold = static_cast<bool>(hit);
    // On a miss the hook still flies the full distance before it is released. With maxDistance 5
    // and HookSpeed 40 that takes about 0.125 seconds.
    hookTarget = willHold ? hit.point : origin + aimDirection * maxDistance;
    hookPosition = origin;
    state = GrapplingHookState::LAUNCHING;
    fireHeldTimer = 0;
    fireReleasedSinceLatch = false;
    ShowRope(true);
}

// The character can move while the hook flies, so the length is measured now rather than taken
// from the ray. It is kept between MinimumRopeLength and maxDistance: a hand 5.3 away with a
// maximum of 5 gets a rope of 5, and the next Swing pulls the character in.
void SpecialMovement_GrapplingHook::Latch() {
    anchor = hookPosition;
    ropeLength = Engine::Vec2::Distance(HandPosition(), anchor);
    if (ropeLength < MinimumRopeLength) ropeLength = MinimumRopeLength;
    if (ropeLength > maxDistance) ropeLength = maxDistance;
    state = controlType == GrapplingHookControlType::AUTO_RETRACT ? GrapplingHookState::AUTO_RETRACTING
                                                                  : GrapplingHookState::CLINGING;
}

void SpecialMovement_GrapplingHook::DoMove() {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    if (state == GrapplingHookState::LAUNCHING) {
        // The character carries on as it was moving while the hook flies.
        character->Translate(character->Velocity().x * dt, 0, true);
        const Engine::Vec2 toTarget = hookTarget - hookPosition;
        const float step = HookSpeed * dt;
        // The last step lands exactly on the target, so the hook cannot overshoot and turn back.
        if (toTarget.Length() <= step) {
            hookPosition = hookTarget;
            if (willHold) Latch();
            else Release(false);
        } else {
            hookPosition = hookPosition + toTarget.Normalized() * step;
        }
        // A hook that latched this frame starts swinging on the next one.
        return;
    }
    if (Swinging()) Swing(dt);
}

void SpecialMovement_GrapplingHook::Swing(float dt) {
    Input* input = character->GetInput();
    const ButtonState fire = input ? input->ActionButton() : ButtonState::NONE;
    if (!fireReleasedSinceLatch) {
        // The press that fired the hook does not count.
        if (fire == ButtonState::NONE || fire == ButtonState::UP) fireReleasedSinceLatch = true;
    } else {
        if (fire == ButtonState::DOWN) fireHeldTimer = 0;
        if (fire == ButtonState::DOWN || fire == ButtonState::HELD) {
            // The time also builds up while the rope retracts by itself, so a button held
            // throughout starts the slingshot as soon as the state becomes CLINGING.
            fireHeldTimer += dt;
            if (fireHeldTimer >= HeldTime && state == GrapplingHookState::CLINGING)
                state = GrapplingHookState::SLINGSHOT;
        } else if (fire == ButtonState::UP && fireHeldTimer < HeldTime) {
            Release(true);
            return;
        }
    }
    if (input && input->JumpButton() == ButtonState::DOWN) {
        Release(true);
        return;
    }

    Engine::Vec2 v = character->Velocity();
    v.y += gravity * dt;
    if (slowDownType == GrapplingHookSlowDownType::DRAG) {
        const float keep = 1 - drag * dt;
        // Drag 2 with dt 0.02 keeps 0.96 of the velocity. A factor of zero or less stops the swing
        // instead of reversing it.
        v = keep > 0 ? v * keep : Engine::Vec2{};
    }
    const Engine::Vec2 hand = HandPosition();
    switch (state) {
        case GrapplingHookState::AUTO_RETRACTING:
            // Reeling changes only the rope length; the circle correction below is what actually
            // draws the character in.
            ropeLength -= retractSpeed * dt;
            if (ropeLength <= MinimumRopeLength) {
                ropeLength = MinimumRopeLength;
                state = GrapplingHookState::CLINGING;
            }
            break;
        case GrapplingHookState::CLINGING: {
            const int vertical = input ? input->VerticalAxisDigital() : 0;
            if (controlType != GrapplingHookControlType::AUTO_RETRACT && vertical > 0) {
                ropeLength -= retractSpeed * dt;
                if (ropeLength < MinimumRopeLength) ropeLength = MinimumRopeLength;
            } else if (controlType == GrapplingHookControlType::UP_AND_DOWN && vertical < 0) {
                ropeLength += retractSpeed * dt;
                if (ropeLength > maxDistance) ropeLength = maxDistance;
            }
            break;
        }
        case GrapplingHookState::SLINGSHOT:
            ropeLength -= slingshotRetractSpeed * dt;
            if (ropeLength <= SlingshotRopeLimit) {
                // The fling replaces the swing velocity and points from the hand to the anchor.
                // Release gets false so that the launch multiplier and boost are not added on top,
                // and returning here keeps the swing velocity from overwriting it.
                const Engine::Vec2 fling = (anchor - hand).Normalized() * slingshotLaunchVelocity;
                character->SetVelocityX(fling.x);
                character->SetVelocityY(fling.y);
                Release(false);
                return;
            }
            break;
        default: break;
    }

    // Move freely, then pull back onto the rope's circle and drop the outward speed.
    Engine::Vec2 next = hand + v * dt;
    const Engine::Vec2 offset = next - anchor;
    const float distance = offset.Length();
    // Inside the circle the rope is slack and does nothing. With the anchor at (0, 0), length 3
    // and next at (0, -3.2), the hand is put back at (0, -3), and a velocity of (4, -2) loses its
    // outward 2 and becomes (4, 0).
    if (distance > ropeLength && distance > 0) {
        const Engine::Vec2 n = offset * (1 / distance);
        next = anchor + n * ropeLength;
        const float outward = Engine::Vec2::Dot(v, n);
        if (outward > 0) v = v - n * outward;
    }
    // The correction was worked out for the hand, but the same offset moves the whole character.
    const Engine::Vec2 move = next - hand;
    character->Translate(move.x, move.y, true);
    character->SetVelocityX(v.x);
    character->SetVelocityY(v.y);
}

void SpecialMovement_GrapplingHook::Release(bool launch) {
    if (launch && character) {
        const Engine::Vec2 v = character->Velocity();
        character->SetVelocityX(v.x * launchVelocityMultiplier);
        // The boost is added after scaling: velocity (6, -2) with multiplier 1.5 and boost 4
        // leaves at (9, 1).
        character->SetVelocityY(v.y * launchVelocityMultiplier + launchVelocityBoost);
    }
    state = GrapplingHookState::NONE;
    ShowRope(false);
}

void SpecialMovement_GrapplingHook::ShowRope(bool shown) {
    if (Engine::SceneObject* h = hook.Get()) h->SetActive(shown);
    if (Engine::SceneObject* r = rope.Get()) r->SetActive(shown);
}

void SpecialMovement_GrapplingHook::PostCollisionDoMove() {
    if (state == GrapplingHookState::NONE || !character) return;
    // While swinging the hook stays at the anchor; before that it is drawn where it has flown to.
    const Engine::Vec2 end = Swinging() ? anchor : hookPosition;
    const Engine::Vec2 hand = HandPosition();
    if (Engine::SceneObject* h = hook.Get()) h->GetTransform().SetPosition(Engine::Vec3(end));
    if (Engine::SceneObject* r = rope.Get()) {
        const Engine::Vec2 along = end - hand;
        Engine::Transform& t = r->GetTransform();
        // The rope is centred between hand and hook, turned along them and scaled in x to their
        // distance. From (0, 0) to (3, 4) that is centre (1.5, 2), about 53 degrees and scale 5.
        t.SetPosition(Engine::Vec3((hand + end) * 0.5f));
        t.SetRotation(std::atan2(along.y, along.x) * Engine::Rad2Deg);
        t.SetLocalScale({along.Length(), 1, 1});
    }
}

void SpecialMovement_GrapplingHook::LosingControl() {
    // Losing control drops the rope without the launch boost, leaving the velocity as it was.
    if (state != GrapplingHookState::NONE) Release(false);
}

// Swing adds gravity itself, so applying it outside as well would count it twice.
bool SpecialMovement_GrapplingHook::ShouldApplyGravity() const { return !Swinging(); }

AnimationState SpecialMovement_GrapplingHook::GetAnimationState() const {
    if (state == GrapplingHookState::LAUNCHING) {
        // The aim has length 1, so an x below 0.38 means within about 22 degrees of vertical. This
        // is tested first because a steep upward aim would also pass the y test below.
        if (std::fabs(aimDirection.x) < 0.38f) return AnimationState::GRAPPLE_THROW_90;
        if (aimDirection.y > 0.38f) return AnimationState::GRAPPLE_THROW_45;
        return AnimationState::GRAPPLE_THROW;
    }
    if (character && character->Velocity().Length() > 1) return AnimationState::GRAPPLE_SWING;
    return AnimationState::GRAPPLE_HANG;
}

int SpecialMovement_GrapplingHook::FacingDirection() const {
    if (state == GrapplingHookState::LAUNCHING) return Sign(aimDirection.x);
    // Follows the swing's sideways speed, so it is 0 when that speed is exactly zero.
    if (Swinging() && character) return Sign(character->Velocity().x);
    return 0;
}

VelocityType SpecialMovement_GrapplingHook::GetVelocityType() const {
    // Swing works out its velocity along the world axes, so both parts must be taken as world
    // values while it runs.
    return Swinging() ? VelocityType::WORLD : VelocityType::RELATIVE_X_WORLD_Y;
}

}  // namespace Stridekit
