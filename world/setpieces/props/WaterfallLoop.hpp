#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// Slides by `speed` per second and jumps back by `loopDistance` along it once it has travelled
/// further than that from where it started, so that a striped picture seems to pour on.
class WaterfallLoop : public Engine::Component {
public:
    float loopDistance = 5;
    Engine::Vec3 speed{0, -5, 0};
    Engine::Vec3 startPosition{};

    static void Describe(Engine::TypeBuilder<WaterfallLoop>& t) {
        t.Field("loopDistance", &WaterfallLoop::loopDistance).Field("speed", &WaterfallLoop::speed);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Brem
