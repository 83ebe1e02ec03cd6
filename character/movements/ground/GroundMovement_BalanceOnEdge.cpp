/*
 * Decides each frame whether the character stands on an edge, and holds it still while it does.
 * WantsGroundControl counts the grounded feet and weighs the input against the side that has
 * support; DoMove then stops sideways motion, and PostCollisionDoMove settles the character on the
 * ground.
 */
#include "character/movements/ground/GroundMovement_BalanceOnEdge.hpp"

#include "character/core/AirMovement.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_BalanceOnEdge::Info() {
    static const MovementInfo info("Balance on Edge", "Balances on the edge of a platform.");
    return info;
}

Movement* GroundMovement_BalanceOnEdge::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

bool GroundMovement_BalanceOnEdge::WantsGroundControl() {
    if (!Enabled() || !character) return false;
    // A wanted jump comes first: claiming control here would keep the air movement from starting
    // it.
    if (auto* air = dynamic_cast<AirMovement*>(character->DefaultAirMovement()); air && air->WantsJump()) return false;
    const int grounded = character->GroundedFootCount();
    if (grounded < 1 || grounded > numberOfColliders) return false;
    Input* input = character->GetInput();
    const int h = input ? input->HorizontalAxisDigital() : 0;
    if (!haltMovement) return character->Velocity().x == 0 && h == 0;
    // The supported side is where the grounded feet are: the sum of their offsets points to it.
    float sum = 0;
    const auto& rays = character->Colliders();
    for (size_t i = 0; i < rays.size(); ++i) {
        if (rays[i]->GetRaycastType() != RaycastType::FOOT) continue;
        if (character->GetClosestCollision(static_cast<int>(i)).Collider()) sum += rays[i]->Extent().x;
    }
    // No side can be told when the offsets cancel, as with grounded feet at -0.5 and 0.5, so
    // control is taken whatever the input.
    if (sum == 0) {
        Engine::Console::Warning(
            "If you want to use halt on movement with your balance on edge movment then you need to set an odd number of "
            "colliders");
        return true;
    }
    // With only a foot at 0.5 grounded, sum is positive: input 1 walks back onto the platform and
    // frees the character, while 0 or -1 keeps it balancing.
    return !((sum > 0 && h == 1) || (sum < 0 && h == -1));
}

void GroundMovement_BalanceOnEdge::DoMove() {
    // Standing on the edge: nothing carries the character over it.
    if (character) character->SetVelocityX(0);
}

void GroundMovement_BalanceOnEdge::PostCollisionDoMove() {
    if (Enabled() && character && !character->rotateToSlopes) SnapToGround();
}

}  // namespace Stridekit
