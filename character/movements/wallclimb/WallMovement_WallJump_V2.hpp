#pragma once
#include "character/movements/wallclimb/WallMovement_WallJump.hpp"

namespace Stridekit {

/// The standard wall jump whose cling only starts while the player holds towards the wall.
class WallMovement_WallJump_V2 : public WallMovement_WallJump {
public:
    static const MovementInfo& Info();

    bool WantsCling() override;
};

}  // namespace Stridekit
