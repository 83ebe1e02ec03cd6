#pragma once
#include "character/movements/wallclimb/WallMovement_WallJump.hpp"

namespace Stridekit {

/// The standard wall jump that jumps only while sliding down faster than minSpeedForWallJump.
class WallMovement_WallJump_V3 : public WallMovement_WallJump {
public:
    static const MovementInfo& Info();

    void DoMove() override;
};

}  // namespace Stridekit
