/*
 * Lets a character latch onto an object beside it and drag it by walking away. WantsGroundControl
 * acts as the state machine: pressing towards an object makes Search latch it, pressing away turns
 * the latch into a pull, and pressing towards it again lets go. DoMove then sets the walking speed
 * and hands each frame's movement to the object once pullDelayTimer has run out. The pullable
 * reference, latched, pullDirection and the timers carry the state between calls, and
 * LosingControl is also used to reset it.
 */
#include "character/movements/ground/GroundMovement_Pull.hpp"

#include <cmath>
#include <limits>

#include "character/common/TimeManager.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_Pull::Info() {
    static const MovementInfo info("Special/Simple Pull", "Pulls an object the character latched onto.");
    return info;
}

Movement* GroundMovement_Pull::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

// The interface pointer is raw and can't show that its object is gone, so it is handed out only
// while the component reference still resolves.
IPullable* GroundMovement_Pull::Pullable() const { return pullable.Get() ? pullableInterface : nullptr; }

void GroundMovement_Pull::Update() {
    const float dt = TimeManager::FrameTime();
    if (pullDelayTimer > 0) pullDelayTimer -= dt;
    if (latchTimer > 0) latchTimer -= dt;
}

bool GroundMovement_Pull::WantsGroundControl() {
    if (!Enabled() || !character) return false;
    // FacingDirection relies on a different default ground movement, which this one can't supply
    // itself.
    if (character->DefaultGroundMovement() == this) {
        Engine::Console::Error("The Pull movement can't be the default ground movement. Disabling movement.");
        SetEnabled(false);
        return false;
    }
    Input* in = character->GetInput();
    const int input = in ? in->HorizontalAxisDigital() : 0;
    // pullDirection points away from the object, so its negative is a press towards it. With
    // nothing latched or pulled both sides are 0 when idle, and the state is simply reset.
    if (!character->Grounded() || (!latched && input == -pullDirection)) {
        LosingControl();
        return false;
    }
    if (Pullable()) {
        // A pull in progress goes on only while the direction is held and the character actually
        // moves.
        if (!latched && input == pullDirection && character->Velocity().x != 0) return true;
        if (latched && (input == 0 || input == -pullDirection)) {
            // A latch outlives neutral input or a press towards the object until latchTimer runs
            // out, leaving time to reverse direction.
            if (latchTimer <= 0) LosingControl();
            return false;
        }
        if (latched && input == pullDirection) {
            latched = false;
            // The object stays put until this delay has passed.
            pullDelayTimer = PullDelayTime;
            return true;
        }
    }
    // Without a direction there is no side to latch onto.
    if (input != 0) Search(input);
    return false;
}

void GroundMovement_Pull::Search(int input) {
    const RaycastType facing = input == 1 ? RaycastType::SIDE_RIGHT : RaycastType::SIDE_LEFT;
    const auto& rays = character->Colliders();
    float nearestPullable = std::numeric_limits<float>::infinity();
    float nearestObstacle = std::numeric_limits<float>::infinity();
    Engine::Component* candidate = nullptr;
    IPullable* candidateInterface = nullptr;
    float offset = 0;
    for (size_t i = 0; i < rays.size(); ++i) {
        if (rays[i]->GetRaycastType() != facing) continue;
        const Engine::RaycastHit2D hit = character->GetClosestCollision(static_cast<int>(i));
        Engine::Collider2D* collider = hit.Collider();
        if (!collider) continue;
        IPullable* found = collider->Owner().GetComponent<IPullable>();
        // A maxWeight of 0 or less means no limit. An object that is too heavy is treated as an
        // obstacle below.
        if (found && maxWeight > 0 && found->Mass() > maxWeight) found = nullptr;
        if (found) {
            if (hit.fraction < nearestPullable) {
                nearestPullable = hit.fraction;
                candidate = dynamic_cast<Engine::Component*>(found);
                candidateInterface = found;
                const float reach = rays[i]->Length() + rays[i]->LookAhead();
                // The hit's distance from the end of the ray, negative when it falls short. For a
                // length of 0.5, a look-ahead of 0.25 and a fraction of 0.6, it is 0.45 - 0.75 =
                // -0.3.
                offset = hit.fraction * reach - rays[i]->Length() - rays[i]->LookAhead();
            }
        } else if (hit.fraction < nearestObstacle) {
            nearestObstacle = hit.fraction;
        }
    }
    // An obstacle at the same distance or nearer blocks the latch.
    if (candidate && nearestPullable < nearestObstacle && offset < 0) {
        pullable = candidate;
        pullableInterface = candidateInterface;
        // The sign follows the side: an offset of -0.3 becomes 0.3 for an object on the right and
        // stays -0.3 on the left.
        initialPullOffset = offset * static_cast<float>(-input);
        latched = true;
        pullDirection = -input;
        latchTimer = LatchTime;
    }
}

void GroundMovement_Pull::DoMove() {
    if (!Enabled() || !character) return;
    Input* in = character->GetInput();
    const int input = in ? in->HorizontalAxisDigital() : 0;
    float s = speed;
    // Friction up to 2, including a negative value, changes nothing; friction 4 halves the speed.
    if (const float friction = character->Friction(); friction > 2) s = s * 2 / friction;
    IPullable* target = Pullable();
    if (weightAffectsSpeed && target) {
        // Weight only slows: below a unit of mass the logarithm is under 1 (0 or less from a
        // tenth down), and dividing by it would make a light object faster than none at all.
        const float slowing = std::log10(target->Mass() * 10);
        // A mass of 10 gives log10(100) = 2 and halves the speed; a mass of 1 gives 1 and leaves
        // it.
        if (slowing > 1) s /= slowing;
    }
    float vx = input == 0 ? 0.0f : (input > 0 ? s : -s);
    if (character->IsGravityFlipped()) vx = -vx;
    character->SetVelocityX(vx);
    if (target && pullDelayTimer <= 0) target->Pull(*character, {vx * TimeManager::FrameTime(), 0});
}

void GroundMovement_Pull::PostCollisionDoMove() {
    if (Enabled() && character && !character->rotateToSlopes) SnapToGround();
}

void GroundMovement_Pull::LosingControl() {
    // latchTimer needs no reset, since it matters only while latched and Search sets it with each
    // latch.
    pullDirection = 0;
    pullable = nullptr;
    pullableInterface = nullptr;
    latched = false;
    pullDelayTimer = 0;
}

AnimationState GroundMovement_Pull::GetAnimationState() const {
    return pullDelayTimer <= 0 ? AnimationState::PULL : AnimationState::IDLE;
}

int GroundMovement_Pull::FacingDirection() const {
    if (!character) return 0;
    const Movement* walk = character->DefaultGroundMovement();
    if (!walk || walk == this) return 0;
    // The character walks backwards while pulling, so it faces opposite to its default walk. The
    // test above also keeps this from calling itself.
    return -walk->FacingDirection();
}

}  // namespace Stridekit
