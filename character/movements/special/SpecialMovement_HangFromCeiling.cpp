/*
 * Runs a ceiling hang as a state machine over the shared `state` field. WantsSpecialMove decides
 * whether to take or keep control and moves the hang on to a drop or a climb, DoSpecialMove
 * performs the grab once, and PostCollisionDoMove steps through the climb in time with the
 * animator. A finished climb (DONE) and a drop (DROP) both make WantsSpecialMove return false, and
 * LosingControl then puts the state back to NONE so that a later hang can begin. The head collider
 * found by the ray test is remembered for the layer checks.
 */
#include "character/movements/special/SpecialMovement_HangFromCeiling.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/special/SpecialMovement_GrapplingHook.hpp"
#include "engine/Console.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"

namespace Stridekit {

const MovementInfo& SpecialMovement_HangFromCeiling::Info() {
    static const MovementInfo info("Ceiling Hang", "Hang from a ceiling, drop with down and optionally climb over it.");
    return info;
}

void SpecialMovement_HangFromCeiling::FindAnimator() {
    animator = character ? character->Owner().GetComponentInChildren<Engine::Animator>() : nullptr;
}

Movement* SpecialMovement_HangFromCeiling::Init(Character& c) {
    AssignReferences(c);
    FindAnimator();
    return this;
}

Movement* SpecialMovement_HangFromCeiling::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    FindAnimator();
    return this;
}

Engine::Collider2D* SpecialMovement_HangFromCeiling::CurrentHeadCollider() const { return currentHeadCollider.Get(); }

void SpecialMovement_HangFromCeiling::Update() {
    // Counts down the pause after a drop. With a fallTime of 0.1 and frames of 0.02 seconds, a new
    // hang is refused for about five frames.
    if (fallTimer > 0) fallTimer -= TimeManager::FrameTime();
}

bool SpecialMovement_HangFromCeiling::InLayers(int32_t mask, const Engine::Collider2D* collider) {
    // A mask of 0 accepts even a null collider, so a ceiling whose handle has become empty still
    // passes; with any other mask it fails.
    if (mask == 0) return true;
    return collider && Engine::LayerMask::Contains(mask, collider->Layer());
}

bool SpecialMovement_HangFromCeiling::HeadRaysOnCeiling() {
    // Cast now: what the head touches at this moment, whatever passes the last frame ran.
    character->DoBaseCollisionsForRaycastType(RaycastType::HEAD);
    const auto& rays = character->Colliders();
    int hits = 0;
    Engine::Collider2D* last = nullptr;
    for (size_t i = 0; i < rays.size(); ++i) {
        // The index i must stay the position in the full ray list, because GetClosestCollision is
        // asked by that same index; other ray types are skipped, not filtered out beforehand.
        if (rays[i]->GetRaycastType() != RaycastType::HEAD) continue;
        const Engine::RaycastHit2D hit = character->GetClosestCollision(static_cast<int>(i));
        if (Engine::Collider2D* collider = hit.Collider()) {
            ++hits;
            last = collider;
        }
    }
    // Rays are counted, not colliders: two rays on two adjoining ceilings make a valid hang. If
    // head rays 0 and 2 hit, hits is 2 and ray 2's collider is the one kept for the layer checks.
    // On failure the collider remembered earlier stays as it was.
    if (hits < RequiredHeadHits) return false;
    currentHeadCollider = last;
    return true;
}

bool SpecialMovement_HangFromCeiling::WantsSpecialMove() {
    if (!character) return false;
    // A drop hands control away at once and lets go of the ceiling for fallTime.
    if (fallTimer > 0 || state == CeilingHangState::DONE || state == CeilingHangState::DROP) return false;
    if (state == CeilingHangState::HANG) {
        Input* input = character->GetInput();
        // Without an input there is nothing to end the hang, so it simply goes on.
        if (!input) return true;
        if (input->VerticalAxisDigital() == -1) {
            // Down is tested before the climb. Returning false gives up control in this same call,
            // and the timer outlasts the reset of the state, which keeps the ceiling overhead from
            // being grabbed again at once.
            state = CeilingHangState::DROP;
            fallTimer = fallTime;
            return false;
        }
        // The axis must report DOWN as well as 1, so an up direction whose state is already HELD
        // does not start a climb. A ceiling outside climbableLayers leaves the hang unchanged.
        if (canClimb && input->VerticalAxisState() == ButtonState::DOWN && input->VerticalAxisDigital() == 1) {
            if (!InLayers(climbableLayers, currentHeadCollider.Get())) return true;
            state = CeilingHangState::CLIMB_START;
        }
        return true;
    }
    // The climb and launch states keep control whatever the input, until PostCollisionDoMove
    // reaches DONE.
    if (state != CeilingHangState::NONE) return true;

    // Falling fast, only a grappling hook's swing may end in a hang.
    const bool falling = character->PreviousVelocity().y < -1 && character->Velocity().y < 1;
    // Both velocities count: going from -3 to 0 still blocks a hang, while a previous speed of
    // -0.5 does not.
    if (falling && !dynamic_cast<SpecialMovement_GrapplingHook*>(character->ActiveMovement())) return false;
    if (!HeadRaysOnCeiling()) return false;
    return InLayers(hangableLayers, currentHeadCollider.Get());
}

void SpecialMovement_HangFromCeiling::DoSpecialMove() {
    // Only the first call of a hang gets past this, so the lift by yOffset is applied once and
    // does not add up over the frames.
    if (!character || state != CeilingHangState::NONE) return;
    state = CeilingHangState::HANG;
    character->SetVelocity({0, 0});
    character->Translate(0, yOffset, true);
    const auto& rays = character->Colliders();
    for (size_t i = 0; i < rays.size(); ++i) {
        if (rays[i]->GetRaycastType() != RaycastType::HEAD) continue;
        // The head rays are not cast again after the lift; these are the hits of the last head
        // pass, which WantsSpecialMove ran to approve the hang.
        const Engine::RaycastHit2D hit = character->GetClosestCollision(static_cast<int>(i));
        Engine::Collider2D* collider = hit.Collider();
        if (!collider) continue;
        Platform* platform = collider->Owner().GetComponent<Platform>();
        if (!platform || platform->IgnoreCollision(*character, *rays[i])) continue;
        platformArgs.Character = character;
        platformArgs.RaycastCollider = rays[i];
        platformArgs.Penetration = 0;
        if (platform->Collide(platformArgs)) {
            // When several rays report platforms that accept the collision, the last one in ray
            // order ends up as the parent.
            character->SetParentPlatform(platform);
            character->SetParentRaycastType(RaycastType::HEAD);
        }
    }
}

bool SpecialMovement_HangFromCeiling::AnimatorIn(const char* stateName) const {
    const Engine::Animator* a = animator.Get();
    return !a || a->GetCurrentStateInfo(0).IsName(stateName);
}

bool SpecialMovement_HangFromCeiling::AnimatorDone(const char* stateName) const {
    const Engine::Animator* a = animator.Get();
    if (!a) return true;
    const Engine::AnimatorStateInfo info = a->GetCurrentStateInfo(0);
    // A normalizedTime of 1 means one full pass. Having left the named state also counts as done,
    // otherwise a transition before the end would leave the climb waiting.
    return info.normalizedTime >= 1 || !info.IsName(stateName);
}

void SpecialMovement_HangFromCeiling::PostCollisionDoMove() {
    if (!character) return;
    switch (state) {
        case CeilingHangState::CLIMB_START:
            // The START states wait until the animator really shows the requested animation.
            // Without that wait AnimatorDone would see a different state name and end the phase
            // immediately. Each call advances one state at most, so without an animator the climb
            // takes four calls from CLIMB_START to DONE.
            if (AnimatorIn("CEILING_CLIMB")) {
                character->Translate(climbStartOffset.x, climbStartOffset.y, true);
                state = CeilingHangState::CLIMBING;
            }
            break;
        case CeilingHangState::CLIMBING:
            if (AnimatorDone("CEILING_CLIMB")) state = CeilingHangState::LAUNCH_START;
            break;
        case CeilingHangState::LAUNCH_START:
            if (AnimatorIn("CEILING_CLIMB_LAUNCH")) {
                character->Translate(climbEndOffset.x, climbEndOffset.y, true);
                state = CeilingHangState::LAUNCH;
            }
            break;
        case CeilingHangState::LAUNCH:
            if (AnimatorDone("CEILING_CLIMB_LAUNCH")) state = CeilingHangState::DONE;
            break;
        default: break;
    }
}

AnimationState SpecialMovement_HangFromCeiling::GetAnimationState() const {
    switch (state) {
        case CeilingHangState::CLIMB_START:
        case CeilingHangState::CLIMBING: return AnimationState::CEILING_CLIMB;
        case CeilingHangState::LAUNCH_START:
        case CeilingHangState::LAUNCH: return AnimationState::CEILING_CLIMB_LAUNCH;
        default: return AnimationState::CEILING_HANG;
    }
}

int SpecialMovement_HangFromCeiling::FacingDirection() const {
    if (facingDirection != 0) return facingDirection;
    if (!character) return 0;
    const float vx = character->Velocity().x;
    // The grab zeroes the velocity, so a motionless hang with no fixed facing reports 0.
    return vx > 0 ? 1 : (vx < 0 ? -1 : 0);
}

}  // namespace Stridekit
