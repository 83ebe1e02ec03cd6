/*
 * Adds an optional condition on starting to the base crouch, whose DoMove already keeps the
 * character in place.
 */
#include "character/movements/ground/GroundMovement_CrouchNoCrawl.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_CrouchNoCrawl::Info() {
    static const MovementInfo info("Crouch/Digital No Crawl", "Crouch without moving.");
    return info;
}

Movement* GroundMovement_CrouchNoCrawl::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    if (ReadMovementData<GroundMovement_Crouch>(*this, data)) ReadMovementData(*this, data);
    BindParts();
    return this;
}

bool GroundMovement_CrouchNoCrawl::WantsGroundControl() {
    if (!GroundMovement_Crouch::WantsGroundControl()) return false;
    // Once this movement is active, holding the input is enough; asking for a fresh press each
    // frame would end the crouch after one.
    if (!crouchStartMustBeDown || character->ActiveMovement() == this) return true;
    return CrouchInputStarted();
}

}  // namespace Stridekit
