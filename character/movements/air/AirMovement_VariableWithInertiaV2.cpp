/*
 * Gives the inertia jump a separate slowing rate; the inherited MoveInX picks it up through the
 * virtual Deceleration().
 */
#include "character/movements/air/AirMovement_VariableWithInertiaV2.hpp"

#include "character/core/Character.hpp"

namespace Stridekit {

const MovementInfo& AirMovement_VariableWithInertiaV2::Info() {
    static const MovementInfo info("Physics/Variable Height Jump v2",
                                   "Variable-height jump with horizontal inertia and its own deceleration.");
    return info;
}

Movement* AirMovement_VariableWithInertiaV2::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    // The parent's Init is not called, so the entries of both ancestor levels are read here,
    // nearest first.
    if (ReadMovementData(*this, data)) {
        ReadMovementData<AirMovement_VariableWithInertia>(*this, data);
        ReadMovementData<AirMovement_Variable>(*this, data);
    }
    DeriveInitialVelocity();
    return this;
}

}  // namespace Stridekit
