#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Put on a ladder: the climber faces this way while climbing it (1 right, -1 left).
class LadderFacingDirectionOverride : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LadderFacingDirectionOverride>& t) {
        t.Field("facingDirection", &LadderFacingDirectionOverride::facingDirection);
    }

    int facingDirection = 1;
};

}  // namespace Stridekit
