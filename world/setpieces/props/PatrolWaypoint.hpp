#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// A waypoint of a patrol with its stop settings (data only).
class PatrolWaypoint : public Engine::Component {
public:
    float StopProbability = 0.5f;
    float StopDuration = 3;
    float StopDurationVariation = 2;

    static void Describe(Engine::TypeBuilder<PatrolWaypoint>& t) {
        t.Field("StopProbability", &PatrolWaypoint::StopProbability)
            .Field("StopDuration", &PatrolWaypoint::StopDuration)
            .Field("StopDurationVariation", &PatrolWaypoint::StopDurationVariation);
    }
};

}  // namespace Brem
