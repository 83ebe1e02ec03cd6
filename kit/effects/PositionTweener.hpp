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

/// Moves one transform to a destination over a time (or at a speed), on game time or real
/// time. Starting a new tween stops the running one; the callback runs once at the end.
class PositionTweener : public Engine::Component {
public:
    using Callback = std::function<void(Engine::Transform& target, Engine::Vec3 position)>;

    Engine::Vec3 destination;
    float speed = 0;
    float time = 0;
    Engine::Handle<Engine::SceneObject> target;
    /// The unit direction of the running move.
    Engine::Vec3 direction;
    Callback callback;
    EasingFunction easingFunction = Easing::Linear;
    bool Active = false;
    /// Advance by the kit's frame time (frozen while the kit is paused); else by real time.
    bool UseGameTime = true;

    void TweenWithTime(TweenMode mode, Engine::Transform& target, Engine::Vec3 destination, float time,
                       Callback callback = {});
    /// The time is the distance over `speed`.
    void TweenWithRate(TweenMode mode, Engine::Transform& target, Engine::Vec3 destination, float speed,
                       Callback callback = {});
    void Stop();

    static void Describe(Engine::TypeBuilder<PositionTweener>& t) {
        t.Field("UseGameTime", &PositionTweener::UseGameTime);
    }

protected:
    void OnDisable() override;

private:
    void Start(TweenMode mode, Engine::Transform& target, Engine::Vec3 destination, float time, Callback callback);
    Engine::Routine Move();
    void Finish(Engine::SceneObject* object);

    Engine::RoutineId routine_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace Stridekit
