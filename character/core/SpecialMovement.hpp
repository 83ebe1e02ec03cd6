#pragma once
#include "character/core/BaseMovement.hpp"

namespace Stridekit {

/// The special family (swimming, grappling, rails, ...): it asks first of all families.
class SpecialMovement : public BaseMovement<SpecialMovement> {
public:
    static const MovementInfo& Info() {
        static const MovementInfo info("Special Movement", "");
        return info;
    }

    virtual bool WantsSpecialMove() { return false; }
    /// Called once when the selection gives it control, before the old movement loses control.
    virtual void DoSpecialMove() {}
};

/// What a killed character asks of its swimming movement (the first found on it or its
/// children).
class ISwimMovement {
public:
    virtual ~ISwimMovement() = default;
    virtual void StopSwim() = 0;
};

}  // namespace Stridekit
