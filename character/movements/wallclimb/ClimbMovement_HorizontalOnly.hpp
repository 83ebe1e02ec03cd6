#pragma once
#include "character/movements/wallclimb/ClimbMovement_FourWay.hpp"

namespace Stridekit {

/// Climbs sideways only (hanging from bars): the height stays where the climber grabbed, and
/// down lets go when TOP_BOTTOM is allowed.
class ClimbMovement_HorizontalOnly : public ClimbMovement_FourWay {
public:
    static const MovementInfo& Info();

    bool ForceMaintainControl() override;

protected:
    int VerticalInput() const override { return 0; }
    bool KeepsFeetInside() const override { return false; }
};

}  // namespace Stridekit
