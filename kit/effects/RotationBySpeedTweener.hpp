#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/effects/TweenMode.hpp"

namespace Engine {
class Transform;
}

namespace Stridekit {

/// Spins one transform at given rates (degrees per second per axis) for a time, the rates
/// shaped by the easing. Objects turn about z only, so the x and y rates have no effect.
class RotationBySpeedTweener : public Engine::Component {
public:
    using Callback = std::function<void(Engine::Transform& target, Engine::Vec3 rates)>;

    Engine::Vec3 destination;
    float speed = 0;
    float time = 0;
    Engine::Handle<Engine::SceneObject> target;
    Engine::Vec3 rotationRates;
    Callback callback;
    EasingFunction easingFunction = Easing::Linear;
    bool Active = false;
    bool UseGameTime = true;

    void TweenWithTime(TweenMode mode, Engine::Transform& target, Engine::Vec3 rates, float time,
                       Callback callback = {});
    /// Not supported: logs an error.
    void TweenWithRate(TweenMode mode, Engine::Transform& target, Engine::Vec3 rates, float speed,
                       Callback callback = {});
    void Stop();

    static void Describe(Engine::TypeBuilder<RotationBySpeedTweener>& t) {
        t.Field("rotationRates", &RotationBySpeedTweener::rotationRates)
            .Field("UseGameTime", &RotationBySpeedTweener::UseGameTime);
    }

protected:
    void OnDisable() override;

private:
    Engine::Routine Spin();

    Engine::RoutineId routine_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace Stridekit
