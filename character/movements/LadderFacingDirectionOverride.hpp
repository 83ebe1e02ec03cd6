#pragma once
#include "engine/Component.hpp"

namespace Stridekit {

/// Put on a ladder: the climber faces this way while climbing it (1 right, -1 left).
class LadderFacingDirectionOverride : public Engine::Component {
public:
    int facingDirection = 1;
};

}  // namespace Stridekit
