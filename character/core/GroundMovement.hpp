#pragma once
#include "character/core/BaseMovement.hpp"

namespace Stridekit {

/// The ground family: movements that move a character standing on something. The default
/// ground movement gets control whenever the character is grounded and not rising and no other
/// movement asks; the others ask through WantsGroundControl.
class GroundMovement : public BaseMovement<GroundMovement> {
public:
    static const MovementInfo& Info();

    /// True asks for control; the base only gets control as the default ground movement.
    virtual bool WantsGroundControl() { return false; }
    /// True makes the character call ApplySlopeForce after its collision passes.
    virtual bool SupportsSlidingOnSlopes() const { return false; }
    virtual void ApplySlopeForce() {}
    /// Pulls the character down onto the ground its feet found this frame: by the smallest gap
    /// of a foot above its hit, within the character's grounded look-ahead; not at all when a
    /// foot is already below its hit.
    virtual void SnapToGround();
};

}  // namespace Stridekit
