#pragma once
#include "character/movements/air/AirMovement_Digital.hpp"

namespace Stridekit {

/// The fixed-height jump that shows its jumps in the air with their own animation.
class AirMovement_Digital_V2 : public AirMovement_Digital {
public:
    static const MovementInfo& Info();
    AnimationState GetAnimationState() const override;

protected:
    const char* ClassName() const override { return "AirMovement_Digital_V2"; }
};

}  // namespace Stridekit
