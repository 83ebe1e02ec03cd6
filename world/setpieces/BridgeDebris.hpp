#pragma once
#include <random>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"

namespace Brem {

/// One falling piece of a broken bridge: it hops, tumbles and drifts aside, shrinks away as it
/// falls and is removed when its flight is done.
class BridgeDebris : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BridgeDebris>&) {}

    /// The length of the flight, decided when the piece starts (0 before).
    double FlightTime() const { return flight_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float Random(float min, float max);

    Engine::Sequence sequence_;
    std::mt19937 random_;
    double flight_ = 0;
};

}  // namespace Brem
