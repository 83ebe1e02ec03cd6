/*
 * Lets a grounded character shove along an object it walks into. WantsGroundControl looks along
 * the side rays facing the input and keeps the nearest hit if it can be pushed. DoMove then walks
 * by the default ground movement and passes the object an amount taken from the character's
 * velocity. LosingControl drops the target, so a later push has to find one again.
 */
#include "character/movements/ground/GroundMovement_Push.hpp"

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

const MovementInfo& GroundMovement_Push::Info() {
    static const MovementInfo info("Special/Simple Push", "Pushes an object the character walks into.");
    return info;
}

Movement* GroundMovement_Push::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

// The interface pointer can't tell that its object is gone, so it is handed out only while the
// handle beside it still resolves.
IPushable* GroundMovement_Push::Pushable() const { return pushable.Get() ? pushableInterface : nullptr; }

void GroundMovement_Push::Forget() {
    pushable = nullptr;
    pushableInterface = nullptr;
    pushDirection = 0;
    pushOffset = 0;
}

bool GroundMovement_Push::WantsGroundControl() {
    if (!Enabled() || !character) return false;
    // DoMove borrows its walking from the default ground movement; as the default itself it would
    // have nothing to walk with.
    if (character->DefaultGroundMovement() == this) {
        Engine::Console::Error("The Push movement can't be the default ground movement. Disabling movement.");
        SetEnabled(false);
        return false;
    }
    Input* in = character->GetInput();
    const int input = in ? in->HorizontalAxisDigital() : 0;
    if (!character->Grounded() || input == 0 || std::fabs(character->Velocity().y) > MaxYVelocity) return false;

    const RaycastType facing = input == 1 ? RaycastType::SIDE_RIGHT : RaycastType::SIDE_LEFT;
    const auto& rays = character->Colliders();
    // Infinity lets the first hit win. Hits at 0.6 and then 0.4 leave the second in place, and an
    // equal fraction keeps the earlier ray.
    float nearest = std::numeric_limits<float>::infinity();
    Engine::Component* found = nullptr;
    IPushable* foundInterface = nullptr;
    float offset = 0;
    for (size_t i = 0; i < rays.size(); ++i) {
        if (rays[i]->GetRaycastType() != facing) continue;
        const Engine::RaycastHit2D hit = character->GetClosestCollision(static_cast<int>(i));
        Engine::Collider2D* collider = hit.Collider();
        if (!collider || !(hit.fraction < nearest)) continue;
        nearest = hit.fraction;
        IPushable* p = collider->Owner().GetComponent<IPushable>();
        // An object over the limit turns into a plain obstacle: its fraction is already in
        // nearest, so a lighter one behind it isn't picked.
        if (p && maxWeight > 0 && p->Mass() > maxWeight) p = nullptr;
        // The nearest thing in the way decides: an obstacle nearer than the object blocks it.
        found = p ? dynamic_cast<Engine::Component*>(p) : nullptr;
        foundInterface = p;
        offset = rays[i]->PenetrationAt(hit.fraction);
    }
    if (!found) return false;
    pushable = found;
    pushableInterface = foundInterface;
    pushDirection = input;
    pushOffset = offset;
    return true;
}

void GroundMovement_Push::DoMove() {
    if (!character) return;
    // The walk goes first so that the velocity read further down includes what it did this frame.
    if (Movement* walk = character->DefaultGroundMovement(); walk && walk != this) walk->DoMove();
    IPushable* target = Pushable();
    if (!target) return;
    float s = speedAdjustment;
    if (weightAffectsSpeed) {
        // Weight only slows: below a unit of mass the logarithm is under 1 (0 or less from a
        // tenth down), and dividing by it would make a light object faster than none at all.
        const float slowing = std::log10(target->Mass() * 10);
        // A mass of 10 gives log10(100) = 2 and halves the speed; a mass of 1 gives 1 and changes
        // nothing.
        if (slowing > 1) s /= slowing;
    }
    const float vx = character->Velocity().x;
    if (vx == 0) return;
    // A move is a distance for this frame: velocity 3, factor 0.5 and a frame of 0.02 s give 0.03.
    // A force is passed on without the frame time.
    Engine::Vec2 amount{vx * s * TimeManager::FrameTime(), 0};
    if (pushAsForce) amount = {vx * s, 0};
    target->Push(*character, amount, pushAsForce);
}

void GroundMovement_Push::PostCollisionDoMove() {
    if (!character) return;
    if (Movement* walk = character->DefaultGroundMovement(); walk && walk != this) walk->PostCollisionDoMove();
}

void GroundMovement_Push::LosingControl() {
    Forget();
    if (Enabled() && character)
        if (Movement* walk = character->DefaultGroundMovement(); walk && walk != this) walk->LosingControl();
}

}  // namespace Stridekit
